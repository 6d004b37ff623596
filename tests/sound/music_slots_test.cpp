// Music tracks: decoding whole Ogg Vorbis files into slots, playing them.
#include "engine/sound/music_slots.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <cstring>
#include <map>

#include "engine/base/error.h"
#include "sound_env.h"
#include "sound_fixtures.h"

using testsupport::MakeOgg;

namespace {

// Returns the text of the error that Load throws, or an empty string when the track loads, so
// tests can compare success and failure in the same way.
std::string LoadError(MusicSlots& music, const std::string& path) {
    try {
        music.Load(path);
    } catch (const Error& e) {
        return e.text;
    }
    return "";
}

// The count includes the directory's own entries and the descriptor opened to read it. These are
// the same on every call, so only the difference between two counts means anything.
int OpenFiles() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}

// The same stream repeated as the links of one chained file, each with its
// own serial number, so that a long track costs one short encoding.
std::string Chain(const std::string& link, int times) {
    std::string out;
    for (int t = 0; t < times; ++t) {
        ogg_sync_state sync;
        ogg_sync_init(&sync);
        // libogg supplies the buffer, and ogg_sync_wrote must report how much was filled before
        // ogg_sync_pageout can find a page in it.
        char* buf = ogg_sync_buffer(&sync, static_cast<long>(link.size()));
        std::memcpy(buf, link.data(), link.size());
        ogg_sync_wrote(&sync, static_cast<long>(link.size()));
        ogg_page page;
        while (ogg_sync_pageout(&sync, &page) == 1) {
            // A chained stream needs a different serial number in each link. The number sits in
            // bytes 14 to 17 of the page header, lowest byte first, and every page of one link
            // must carry the same one.
            uint32_t serial = 1000u + static_cast<uint32_t>(t);
            for (int i = 0; i < 4; ++i)
                page.header[14 + i] = static_cast<unsigned char>(serial >> (8 * i));
            // The page checksum also covers the serial number, so without a new one a reader would
            // reject each edited page as damaged.
            ogg_page_checksum_set(&page);
            // The page points into the sync state's buffer, so its bytes are copied out before the
            // next page is requested and before the state is cleared.
            out.append(reinterpret_cast<char*>(page.header), static_cast<size_t>(page.header_len));
            out.append(reinterpret_cast<char*>(page.body), static_cast<size_t>(page.body_len));
        }
        ogg_sync_clear(&sync);
    }
    return out;
}

class MusicSlotsTest : public ::testing::Test {
  protected:
    MusicSlotsTest() {
        music.directSound = env.audio;
        music.enabled = true;
    }
    void LoadTone(double seconds = 1.0) { music.Load(env.Write("tone.ogg", Tone(seconds))); }
    // Encoding is slow, and gtest builds a new fixture for each test, so the finished tones are
    // kept in a static map by length. The returned reference stays valid when more tones are
    // added, because std::map does not move its elements.
    static const std::string& Tone(double seconds) {
        static std::map<double, std::string> made;
        auto it = made.find(seconds);
        if (it == made.end()) it = made.emplace(seconds, MakeOgg(seconds)).first;
        return it->second;
    }
    SoundEnv env;
    MusicSlots music;
};

TEST_F(MusicSlotsTest, DecodesWholeTracksIntoAscendingSlots) {
    LoadTone();
    EXPECT_TRUE(music.slots[0].loaded);
    EXPECT_EQ(music.slots[0].dataSize, 176400u);  // one second, 16-bit stereo
    EXPECT_FALSE(music.slots[0].looping);
    // Mono at 22050 Hz: its own bytes, one second of mix frames.
    music.Load(env.Write("mono.ogg", MakeOgg(1.0, 1, 22050)));
    // 22050 mono frames of 2 bytes make 44100 bytes. The slot keeps the size of the decoded
    // source, not that of the converted sound.
    EXPECT_EQ(music.slots[1].dataSize, 44100u);
    EXPECT_EQ(music.slots[1].buffer->Size(), 44100u);
    EXPECT_EQ(music.slots[1].buffer->Name(), "mono.ogg");
    EXPECT_FALSE(music.slots[2].loaded);
}

TEST_F(MusicSlotsTest, FullSlotsAndMissingFilesAreErrors) {
    std::string path = env.Write("tone.ogg", Tone(0.1));
    for (int i = 0; i < MusicSlots::kSlotCount; ++i) music.Load(path);
    EXPECT_EQ(LoadError(music, path),
              "Could not open sound file \"" + path + "\"\n\nNo free buffer");
    // A second set with free slots is needed here, as the full one reports that it has no free
    // buffer.
    MusicSlots other;
    other.directSound = env.audio;
    std::string missing = env.dir.Path() + "/none.ogg";
    EXPECT_EQ(LoadError(other, missing),
              "Could not open sound file \"" + missing + "\"\n\nFile not found");
}

TEST_F(MusicSlotsTest, FilesThatAreNotOggVorbisEndInAnError) {
    const std::string& tone = Tone(10.0);
    const std::string notOgg = "Not a readable Ogg Vorbis file";
    struct Case {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"", notOgg},
        {"plain text, no music here", notOgg},
        {testsupport::MakeWav({}), notOgg},
        {tone.substr(0, 60), notOgg},                   // inside the headers
        {tone.substr(0, 4500), "File holds no sound"},  // the headers and no whole page of sound
        {tone.substr(0, tone.size() / 2), ""},          // a shorter track
    };
    int before = OpenFiles();
    int n = 0;
    for (const Case& c : cases) {
        // The counter goes up while the name is built, so the number printed on a failure is one
        // higher than the one in the file name: bad0.ogg is reported as 1.
        std::string path = env.Write("bad" + std::to_string(n++) + ".ogg", c.bytes);
        std::string expected =
            c.reason.empty() ? "" : "Could not open sound file \"" + path + "\"\n\n" + c.reason;
        EXPECT_EQ(LoadError(music, path), expected) << n;
    }
    EXPECT_EQ(OpenFiles(), before);  // every file closed, whoever owned it
    // Only the truncated track loaded, with less than the whole.
    EXPECT_TRUE(music.slots[0].loaded);
    // Five failed loads came before this one, so finding the track in slot 0 shows that a failed
    // load does not use up a slot.
    EXPECT_GT(music.slots[0].dataSize, 0u);
    EXPECT_LT(music.slots[0].dataSize, 10u * 176400u);
    EXPECT_EQ(music.slots[0].dataSize % 4, 0u);
    EXPECT_FALSE(music.slots[1].loaded);
}

TEST_F(MusicSlotsTest, ADamagedPageIsSkippedAndCountsNoBytes) {
    std::string tone = Tone(10.0);
    // Changing 64 bytes in the middle breaks the checksum of the page they fall in, so the decoder
    // meets a gap there while the headers and the later pages stay intact.
    for (size_t i = tone.size() / 2; i < tone.size() / 2 + 64; ++i) tone[i] ^= 0x5A;
    music.Load(env.Write("damaged.ogg", tone));
    // The sound after the hole is still there, and no error code was added in.
    EXPECT_GT(music.slots[0].dataSize, 5u * 176400u);
    EXPECT_LT(music.slots[0].dataSize, 10u * 176400u);
    // Stereo 16-bit frames are 4 bytes. A negative code such as -3 added to the byte count would
    // break this multiple.
    EXPECT_EQ(music.slots[0].dataSize % 4, 0u);
}

TEST_F(MusicSlotsTest, ALongTrackIsCutAtSixtyMebibytes) {
    // 360 seconds at 176400 bytes each are 63504000 bytes, a little more than the 62914560 bytes
    // of 60 MiB, so the limit is reached only near the end of the chain.
    std::string path = env.Write("long.ogg", Chain(MakeOgg(4.0), 90));  // 360 s
    music.Load(path);
    EXPECT_EQ(music.slots[0].dataSize, MusicSlots::kMaxTrackBytes);
    EXPECT_EQ(music.slots[0].buffer->Size(), MusicSlots::kMaxTrackBytes);
}

TEST_F(MusicSlotsTest, PlayDoesNotRewindAndSetsItsVolume) {
    LoadTone();
    platform::Voice* v = music.slots[0].buffer;
    music.Play(0, true, 50);
    // Volumes from 0 to 100 map onto -3000 to 0 in equal steps of 30, so 50 gives -3000 + 1500 =
    // -1500.
    EXPECT_EQ(v->Volume(), -1500);
    EXPECT_TRUE(music.slots[0].looping);
    env.Mix(11025);
    music.Stop(0);
    EXPECT_FALSE(music.slots[0].looping);
    EXPECT_EQ(v->Position(), 44100u);
    env.Mix(1000);
    // 11025 frames of 4 bytes had been played before the stop. The second Play continues from
    // there, and 100 more frames add 400 bytes.
    music.Play(0, false, 0);
    EXPECT_EQ(v->Volume(), -3000);  // quiet, not silent
    EXPECT_EQ(v->Position(), 44100u);
    env.Mix(100);
    EXPECT_EQ(v->Position(), 44500u);
    EXPECT_FALSE(music.slots[0].looping);
}

TEST_F(MusicSlotsTest, IsPlayingRestartsALoopAtFullVolume) {
    LoadTone();
    platform::Voice* v = music.slots[0].buffer;
    music.Play(0, true, 10);
    EXPECT_TRUE(music.IsPlaying(0));
    v->Stop();  // stopped behind the slots' back, as a lost device would
    // IsPlaying is more than a query: when a looping slot's voice has stopped, it starts the voice
    // again. The restart sets volume 0, full volume, and not the -2700 that Play derived from 10.
    EXPECT_TRUE(music.IsPlaying(0));
    EXPECT_TRUE(v->Status() & platform::kVoicePlaying);
    EXPECT_EQ(v->Volume(), 0);
    EXPECT_TRUE(music.slots[0].looping);
}

TEST_F(MusicSlotsTest, IsPlayingOfATrackPlayedOnce) {
    LoadTone(0.1);
    music.Play(0, false, 100);
    EXPECT_TRUE(music.IsPlaying(0));
    // The mix runs well past the 4410 frames of the track. This slot is not marked as looping, so
    // IsPlaying reports the end and does not start it again.
    env.Mix(44100);
    EXPECT_FALSE(music.IsPlaying(0));
    EXPECT_EQ(music.slots[0].buffer->Position(), 0u);
    // A negative index, an index past the loaded tracks and an empty slot all have to answer false
    // without reaching for a voice.
    for (int slot : {-1, 32, 5}) EXPECT_FALSE(music.IsPlaying(slot));
}

TEST_F(MusicSlotsTest, DisabledSlotsIgnorePlayStopAndVolume) {
    LoadTone();
    music.enabled = false;
    music.Play(0, true, 100);
    music.SetVolume(-5000);
    EXPECT_EQ(music.slots[0].buffer->Status(), 0u);
    EXPECT_EQ(music.slots[0].buffer->Volume(), 0);
    music.enabled = true;
    // The same call now takes effect, which shows that the flag alone held it back before.
    music.SetVolume(-5000);
    EXPECT_EQ(music.slots[0].buffer->Volume(), -5000);
}

TEST_F(MusicSlotsTest, ReleaseFreesEverySlot) {
    LoadTone();
    LoadTone();
    music.Play(0, true, 100);
    // Releasing also clears the loaded mark and the voice pointer, so later queries see an empty
    // slot and the next Load can take it again.
    music.ReleaseBuffers();
    EXPECT_EQ(env.audio->VoiceCount(), 0);
    EXPECT_FALSE(music.slots[0].loaded);
    EXPECT_EQ(music.slots[0].buffer, nullptr);
    EXPECT_FALSE(music.IsPlaying(0));
    LoadTone();  // the lowest slot again
    EXPECT_TRUE(music.slots[0].loaded);
}

}  // namespace
