// Sound effects: reading WAV files and choosing voices.
#include "engine/sound/sound.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/base/error.h"
#include "sound_env.h"
#include "sound_fixtures.h"

using platform::AudioEventKind;
using testsupport::ConstantPcm16;
using testsupport::MakeWav;
using testsupport::WavSpec;

namespace {

// Gives the text of the error that loading raises, or an empty string when the load succeeds. Only
// the successful path calls Release here, so after a failure the voice counts checked below show
// whether anything was left behind.
std::string LoadError(const std::string& path, int voices = 1) {
    Sound sound;
    try {
        sound.Load(path, voices);
    } catch (const Error& e) {
        return e.text;
    }
    sound.Release();
    return "";
}

// Mono 16-bit samples, all of one value: the default 100 frames make 200 bytes of data, and a
// constant level makes the mixed output easy to predict.
WavSpec Plain(int frames = 100, int16_t value = 1000) {
    WavSpec w;
    w.data = ConstantPcm16(frames, 1, value);
    return w;
}

// A copy would release the same voices a second time.
static_assert(!std::is_copy_constructible_v<Sound> && !std::is_copy_assignable_v<Sound>);

// Each variant holds the same sound in a different arrangement of chunks, so the checks are the
// same for all four. Every round writes over the same file and loads it into a new Sound.
TEST(SoundLoadTest, ReadsWaveFilesWhateverTheirChunkLayout) {
    SoundEnv env;
    WavSpec variants[4] = {Plain(), Plain(), Plain(), Plain()};
    variants[1].listChunkFirst = true;
    variants[2].dataFirst = true;
    // Two bytes longer than the 16 of a plain PCM format chunk, so the reader has to step by the
    // stated chunk size.
    variants[3].fmtSize = 18;
    for (int i = 0; i < 4; ++i) {
        Sound sound;
        sound.Load(env.Write("v.wav", MakeWav(variants[i])), 1);
        ASSERT_EQ(sound.voices.size(), 1u);
        EXPECT_EQ(sound.voices[0]->Size(), 200u) << i;
        sound.Play();
        // One frame more than the sound has. The output is interleaved stereo, so index 200 is the
        // left sample of frame 100, the first one after the end.
        std::vector<int16_t> s = env.Mix(101);
        EXPECT_EQ(s[0], 1000) << i;  // mono on both sides
        EXPECT_EQ(s[1], 1000) << i;
        EXPECT_EQ(s[2 * 100], 0) << i;  // and exactly 100 frames long
        sound.Release();
    }
}

// Files are turned down at two stages, and the messages tell them apart: "Could not load" when the
// file cannot be read as a wave, "Failed to load" when it can but no buffer can be made from its
// contents.
TEST(SoundLoadTest, BadFilesEndInAnErrorNeverInABuffer) {
    SoundEnv env;
    std::string full = MakeWav(Plain());
    WavSpec adpcm = Plain();
    adpcm.formatTag = 2;
    WavSpec noData = Plain();
    noData.withData = false;
    WavSpec longData = Plain();
    // The data chunk claims 100000 bytes while only 200 follow.
    longData.declaredDataSize = 100000;
    // From here on the files are well formed, and it is the format or length they state that the
    // buffer cannot be made with.
    WavSpec eightBits = Plain();
    eightBits.bitsPerSample = 24;
    WavSpec noChannels = Plain(), manyChannels = Plain(), noRate = Plain(), hugeRate = Plain();
    noChannels.channels = 0;
    manyChannels.channels = 300;
    noRate.rate = 0;
    hugeRate.rate = 400000000;
    // Has a data chunk of no length, which fails later and with another message than noData, where
    // the chunk itself is absent.
    WavSpec empty = Plain(0);

    const std::string notWave = ".\n\nFile is not a WAVE file.";
    const std::string noBuffer = ".\n\nCould not create sound buffer.";
    // The expected message is put together from lead, the quoted path and reason.
    struct Case {
        std::string bytes;
        std::string reason;
        const char* lead;
    } cases[] = {
        {"", notWave, "Could not load"},
        {"just some text, not a sound at all", notWave, "Could not load"},
        {full.substr(0, 30), notWave, "Could not load"},  // cut inside "fmt "
        {MakeWav(adpcm), notWave, "Could not load"},
        {MakeWav(noData), ".\n\nFile has no sound data.", "Could not load"},
        {MakeWav(longData), ".\n\nFile is truncated.", "Could not load"},
        {full.substr(0, full.size() - 10), ".\n\nFile is truncated.", "Could not load"},
        {MakeWav(eightBits), noBuffer, "Failed to load"},
        {MakeWav(noChannels), noBuffer, "Failed to load"},
        {MakeWav(manyChannels), noBuffer, "Failed to load"},
        {MakeWav(noRate), noBuffer, "Failed to load"},
        {MakeWav(hugeRate), noBuffer, "Failed to load"},
        {MakeWav(empty), noBuffer, "Failed to load"},
    };
    // Numbers the files, so the path in a failed comparison tells which case it was.
    int n = 0;
    for (const Case& c : cases) {
        std::string path = env.Write("bad" + std::to_string(n++) + ".wav", c.bytes);
        EXPECT_EQ(LoadError(path),
                  std::string(c.lead) + " sound effect \"" + path + "\"" + c.reason);
    }
    EXPECT_EQ(env.audio->VoiceCount(), 0);

    // Here, and in the duplicate error below, no full stop follows the quoted path, unlike in the
    // table's reasons.
    std::string missing = env.dir.Path() + "/missing.wav";
    EXPECT_EQ(LoadError(missing),
              "Could not load sound effect \"" + missing + "\"\n\nFile not found");
    std::string good = env.Write("good.wav", full);
    const std::string dup =
        "Failed to load sound effect \"" + good + "\"\n\nCould not duplicate sound buffer";
    // The file itself is good; only the number of voices is out of range, one case below zero and
    // one just above the limit.
    EXPECT_EQ(LoadError(good, -1), dup);
    EXPECT_EQ(LoadError(good, platform::AudioOutput::kMaxVoices + 1), dup);
    EXPECT_EQ(env.audio->VoiceCount(), 0);  // what was made before the failure is gone
}

// Shares one environment and one Sound among the voice tests. The Sound is released in TearDown,
// while the device and mixer its voices belong to still exist.
class SoundVoiceTest : public ::testing::Test {
  protected:
    // The name is fixed because the tests look up the mixer's events by it. With 1000 frames a
    // voice is still sounding after the few hundred that most tests mix.
    void Load(int voices, int frames = 1000) {
        sound.Load(env.Write("fx.wav", MakeWav(Plain(frames))), voices);
    }
    void TearDown() override { sound.Release(); }
    // Turns the voice in a mixer event into its index in the Sound, so that events can be compared
    // by number. A voice that is not among them gives -1, which matches no expected entry.
    int VoiceOf(const platform::AudioEvent& e) {
        for (size_t i = 0; i < sound.voices.size(); ++i) {
            if (sound.voices[i] == e.voice) return static_cast<int>(i);
        }
        return -1;
    }
    // Declared before the Sound, so it is destroyed after it.
    SoundEnv env;
    Sound sound;
};

// Positions count bytes: 300 mono frames of two bytes each are 600. A restart would have put the
// position back to 0 and logged more than the single Play.
TEST_F(SoundVoiceTest, OneVoiceDropsARequestWhileItSounds) {
    Load(1);
    sound.Play();
    env.Mix(300);
    sound.Play();
    EXPECT_EQ(sound.voices[0]->Position(), 600u);  // not cut
    EXPECT_EQ(env.Kinds("fx.wav"), std::vector<AudioEventKind>{AudioEventKind::Play});
}

// Mixing 100 frames after each request leaves all three voices sounding at the fourth, so the
// oldest is stopped, rewound and played again. Voice 1 started in the second round and has run for
// three, 300 frames or 600 bytes.
TEST_F(SoundVoiceTest, ThreeVoicesAskedFourTimesCutVoiceZeroAndRestartIt) {
    Load(3);
    for (int i = 0; i < 4; ++i) {
        sound.Play();
        env.Mix(100);
    }
    std::vector<std::pair<AudioEventKind, int>> seen;
    for (const auto& e : env.audio->EventsFor("fx.wav")) seen.push_back({e.kind, VoiceOf(e)});
    using K = AudioEventKind;
    std::vector<std::pair<AudioEventKind, int>> expected = {
        {K::Play, 0}, {K::Play, 1}, {K::Play, 2}, {K::Stop, 0}, {K::Position, 0}, {K::Play, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(sound.voices[0]->Position(), 200u);  // 100 frames in since its restart
    EXPECT_EQ(sound.voices[1]->Position(), 600u);
    EXPECT_EQ(sound.nextVoice, 0);
}

// The search begins at the voice used last: voice 1 has ended by the third request, so it is taken
// again and voice 2 stays unused.
TEST_F(SoundVoiceTest, AFinishedVoiceIsTakenAgain) {
    Load(3, 50);
    sound.Play();
    sound.Play();  // voice 0 sounds: voice 1
    env.Mix(60);   // both have ended
    sound.Play();
    EXPECT_EQ(sound.nextVoice, 1);
    EXPECT_TRUE(sound.voices[1]->Status() & platform::kVoicePlaying);
    EXPECT_FALSE(sound.voices[2]->Status() & platform::kVoicePlaying);
}

// The volume is set while both voices sound and must outlast the stop.
TEST_F(SoundVoiceTest, StopAllRewindsAndVolumeReachesEveryVoice) {
    Load(2);
    sound.Play();
    sound.Play();
    env.Mix(100);
    sound.SetVolume(-1500);
    sound.StopAll();
    for (platform::Voice* v : sound.voices) {
        EXPECT_EQ(v->Status(), 0u);
        EXPECT_EQ(v->Position(), 0u);
        EXPECT_EQ(v->Volume(), -1500);
    }
    sound.Play();
    // A volume of -1500 is 15 decibels down, a factor of 10^(-15/20) or about 0.178, so 1000 comes
    // out near 178. A second voice still sounding would double that.
    EXPECT_NEAR(env.Mix(1)[0], 1000 * 0.178, 1);  // from the start, at the new volume
}

// Zero voices is a valid load, unlike -1, and every later call must cope with the empty list.
TEST_F(SoundVoiceTest, NoVoicesNoSound) {
    Load(0);
    sound.Play();
    sound.StopAll();
    sound.SetVolume(-100);
    EXPECT_EQ(sound.NextVoice(), nullptr);
    EXPECT_TRUE(env.audio->log.empty());
    EXPECT_EQ(env.audio->VoiceCount(), 0);
}

TEST_F(SoundVoiceTest, ALostVoiceIsRestoredOrStaysSilent) {
    Load(1);
    env.audio->LoseVoice(sound.voices[0]);
    sound.Play();
    EXPECT_TRUE(sound.voices[0]->Status() & platform::kVoicePlaying);

    env.audio->LoseVoice(sound.voices[0]);
    env.audio->failRestore = true;
    // Drops the Play logged by the first half, so an empty log proves that the second request
    // started nothing.
    env.audio->log.clear();
    sound.Play();
    // Compared whole rather than by bit, so a playing flag beside the lost one would fail too.
    EXPECT_EQ(sound.voices[0]->Status(), platform::kVoiceLost);
    EXPECT_TRUE(env.audio->log.empty());
}

}  // namespace
