// A bank's music by id and effects by name.
#include "engine/sound/sound_bank.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/sound/music_slots.h"
#include "engine/sound/sound.h"
#include "sound_env.h"
#include "sound_fixtures.h"

using platform::AudioEventKind;

namespace {

class SoundBankTest : public ::testing::Test {
  protected:
    SoundBankTest() {
        // Encoded once and shared, since the fixture is constructed anew for each test.
        static const std::string tone = testsupport::MakeOgg(1.0);
        env.Write("music/a.ogg", tone);
        env.Write("music/b.ogg", tone);
        testsupport::WavSpec w;
        w.data = testsupport::ConstantPcm16(500, 1, 2000);
        env.Write("sfx/hit.wav", testsupport::MakeWav(w));
        bank = new SoundBank();
        // The bank puts the folder directly in front of the file name, so the closing slash has to
        // be part of it.
        bank->folder = env.dir.Path() + "/music/";
    }
    // The bank goes first, in the destructor's body, while the audio environment that its voices
    // belong to still exists; members are destroyed only afterwards. Deleting a null pointer does
    // nothing, which lets a test delete the bank early and clear the pointer.
    ~SoundBankTest() override { delete bank; }
    SoundEnv env;
    SoundBank* bank = nullptr;
};

TEST_F(SoundBankTest, IdsMapToSlotsInLoadOrder) {
    bank->AddMusic(5, "a.ogg");
    bank->AddMusic(0, "b.ogg");
    // Slots are handed out in load order, whatever the id: 5 was added first and has slot 0, and
    // id 0 has slot 1.
    EXPECT_EQ(bank->musicIds, (std::map<int, int>{{0, 1}, {5, 0}}));
    bank->AddMusic(5, "b.ogg");  // loaded, but the id keeps its first slot
    EXPECT_EQ(bank->musicIds.at(5), 0);
    // The counter follows loaded tracks and not ids, so the repeated id still moves it on. It has
    // to stay in step with the slot that the next Load will fill.
    EXPECT_EQ(bank->nextMusicSlot, 3);
    EXPECT_TRUE(bank->music->slots[2].loaded);

    bank->PlayMusic(5, true, 100);
    ASSERT_EQ(env.audio->log.size(), 2u);  // Play, then its volume
    EXPECT_EQ(env.audio->log[0].kind, AudioEventKind::Play);
    EXPECT_EQ(env.audio->log[0].name, "a.ogg");
    EXPECT_TRUE(env.audio->log[0].loop);
    EXPECT_EQ(env.audio->log[0].voice, bank->music->slots[0].buffer);
}

TEST_F(SoundBankTest, UnknownIdsAndNamesDoNothing) {
    bank->AddMusic(0, "a.ogg");
    bank->PlayMusic(3, true, 100);
    bank->StopMusic(3);
    bank->PlaySound("nothing.wav");
    EXPECT_EQ(bank->FindSound("nothing.wav"), nullptr);
    // Loading writes no events, so the log stays empty unless one of the calls above reached a
    // voice.
    EXPECT_TRUE(env.audio->log.empty());
}

TEST_F(SoundBankTest, PlayMusicOverridesTheMusicVolume) {
    bank->AddMusic(0, "a.ogg");
    bank->AddMusic(1, "b.ogg");
    // This changes the voices that are already loaded, and no value is kept that would limit a
    // later PlayMusic: slot 0 returns to full volume while slot 1 stays silent.
    bank->SetMusicVolume(-10000);
    EXPECT_EQ(bank->music->slots[1].buffer->Volume(), -10000);
    bank->PlayMusic(0, true, 100);
    EXPECT_EQ(bank->music->slots[0].buffer->Volume(), 0);
    EXPECT_EQ(bank->music->slots[1].buffer->Volume(), -10000);
}

TEST_F(SoundBankTest, StopThenPlayContinuesTheTrack) {
    bank->AddMusic(0, "a.ogg");
    platform::Voice* v = bank->music->slots[0].buffer;
    bank->PlayMusic(0, true, 100);
    env.Mix(4410);
    bank->StopMusic(0);
    EXPECT_EQ(v->Status(), 0u);
    EXPECT_FALSE(bank->music->slots[0].looping);
    bank->PlayMusic(0, false, 100);
    // 4410 frames of 4 bytes were played before the stop, and PlayMusic continues from that point.
    EXPECT_EQ(v->Position(), 4410u * 4);

    // A loop that stopped by itself is started by the check and stopped again.
    bank->PlayMusic(0, true, 100);
    // Stopping the voice directly leaves the slot marked as looping, unlike StopMusic, and that
    // mark is what makes the check start it again.
    v->Stop();
    bank->StopMusic(0);
    EXPECT_EQ(v->Status(), 0u);
    EXPECT_FALSE(bank->music->slots[0].looping);
}

TEST_F(SoundBankTest, DeletingTheBankSilencesItsMusic) {
    bank->AddMusic(0, "a.ogg");
    // The folder is used only at the moment of loading, so it can change between music and effects
    // without disturbing the track already loaded.
    bank->folder = env.dir.Path() + "/sfx/";
    bank->AddSound("hit.wav", 2);
    bank->PlayMusic(0, true, 100);
    bank->PlaySound("hit.wav");
    EXPECT_NE(env.Mix(1)[0], 0);
    delete bank;
    // Cleared at once, since the fixture's destructor deletes the same pointer again.
    bank = nullptr;
    EXPECT_EQ(env.audio->VoiceCount(), 0);
    EXPECT_EQ(env.Mix(1)[0], 0);
}

TEST_F(SoundBankTest, EffectsByNameUnderTheFolder) {
    bank->folder = env.dir.Path() + "/sfx/";
    bank->AddSound("hit.wav", 3);
    Sound* hit = bank->FindSound("hit.wav");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->voices.size(), 3u);
    EXPECT_EQ(bank->FindSound("HIT.wav"), nullptr);  // names compare byte by byte

    bank->AddSound("hit.wav", 1);  // the first stays, the second leaves nothing behind
    EXPECT_EQ(bank->FindSound("hit.wav"), hit);
    // Only the three voices of the first load remain; those made for the duplicate have been
    // released.
    EXPECT_EQ(env.audio->VoiceCount(), 3);

    bank->SetSoundVolume(-600);
    for (platform::Voice* v : hit->voices) EXPECT_EQ(v->Volume(), -600);
    bank->PlaySound("hit.wav");
    EXPECT_TRUE(hit->voices[0]->Status() & platform::kVoicePlaying);
    // The sample value 2000 at -600, a gain of about 0.501, gives roughly 1002.
    EXPECT_NEAR(env.Mix(1)[0], 2000 * 0.501, 1);
}

TEST_F(SoundBankTest, LoadErrorsPassThroughAndLeaveNothing) {
    std::string folder = env.dir.Path() + "/sfx/";
    bank->folder = folder;
    try {
        bank->AddSound("gone.wav", 2);
        // FAIL returns from the test and throws nothing, so the handler below sees only errors
        // from the bank.
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.text),
                  "Could not load sound effect \"" + folder + "gone.wav\"\n\nFile not found");
    }
    try {
        bank->AddMusic(0, "gone.ogg");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.text),
                  "Could not open sound file \"" + folder + "gone.ogg\"\n\nFile not found");
    }
    EXPECT_TRUE(bank->effects.empty());
    EXPECT_TRUE(bank->musicIds.empty());
    // A failed load leaves the id map and the slot counter untouched, so the next track still gets
    // slot 0.
    EXPECT_EQ(bank->nextMusicSlot, 0);
    EXPECT_EQ(env.audio->VoiceCount(), 0);
}

}  // namespace
