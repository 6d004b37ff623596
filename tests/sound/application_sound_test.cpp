// The real program entry with the application's own bank: the menu music is
// loaded at start-up and plays when asked, on the hand-run mixer and on SDL's
// silent audio driver.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/screen.h"
#include "engine/sound/music_slots.h"
#include "engine/sound/sound_bank.h"
#include "platform/audio.h"
#include "startup_content.h"
#include "test_platform.h"

namespace {

// A screen that loads nothing and stays, so that only start-up is exercised.
class StillScreen : public GameScreenBase {
  public:
    void Enter() override { BeginEnter(); }
    void Leave() override { Screen::Leave(); }
    int Update() override { return kStay; }
    bool Render() override { return true; }
    void LoadResources() override {}
    void FreeResources() override {}
};

class StillScreens : public ScreenFactory {
  public:
    Screen* MakeIntroScreen() override { return new StillScreen(); }
    Screen* MakeLanguageScreen() override { return new StillScreen(); }
    Screen* MakeMenuScreen() override { return new StillScreen(); }
    GameScreenBase* MakeGameScreen() override { return new StillScreen(); }
};

TEST(ApplicationSoundTest, TheApplicationsBankHoldsTheMenuMusicAsIdZero) {
    testsupport::TempDir dir;
    testsupport::WriteStartupContent(dir.Path());
    testsupport::Scenario scenario(dir.Path());
    scenario.maxPolls = 5;
    platform::ManualAudioOutput& audio = *scenario.Test().audio;
    // An ASSERT inside the callback leaves only the callback, not the test. This flag is set on
    // its last line, so the check after the run proves that the callback ran to its end.
    bool checked = false;
    scenario.onPoll = [&](int poll) {
        // The work is done on one poll only; repeating it would add further play events to the log
        // examined below.
        if (poll != 1) return;
        SoundBank* bank = scenario.App().soundBank;
        ASSERT_NE(bank, nullptr);
        ASSERT_EQ(bank->musicIds.count(0), 1u);
        // The map turns a music id into a slot index, and the slots must be indexed by that
        // result, not by the id itself.
        const MusicSlot& slot = bank->music->slots[bank->musicIds.at(0)];
        ASSERT_TRUE(slot.loaded);
        EXPECT_EQ(slot.buffer->Name(), "menu01.ogg");
        EXPECT_TRUE(audio.EventsFor("menu01.ogg").empty());  // loaded, not started
        bank->PlayMusic(0, true, 100);
        checked = true;
    };
    StillScreens screens;
    scenario.Run(screens);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(scenario.Test().messages->boxes.empty());
    std::vector<platform::AudioEvent> events = audio.EventsFor("menu01.ogg");
    // The next checks index the first two events, so a shorter log has to end the test here.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].kind, platform::AudioEventKind::Play);
    EXPECT_TRUE(events[0].loop);
    EXPECT_EQ(events[1].kind, platform::AudioEventKind::Volume);
    // Volume 100 arrives at the voice as 0 hundredths of a decibel, which is full volume and not
    // silence.
    EXPECT_EQ(events[1].volume, 0);
    EXPECT_EQ(audio.VoiceCount(), 0);  // Shutdown released it
}

TEST(ApplicationSoundTest, MissingMenuMusicStopsStartUp) {
    testsupport::TempDir dir;
    // The folder is left without start-up content, so loading the music fails. The failure shows
    // up twice: Run returns -1 and exactly one message box carries the loader's text.
    testsupport::Scenario scenario(dir.Path());
    StillScreens screens;
    EXPECT_EQ(scenario.Run(screens), -1);
    ASSERT_EQ(scenario.Test().messages->boxes.size(), 1u);
    EXPECT_EQ(scenario.Test().messages->boxes[0].text,
              "Could not open sound file \"" + dir.Path() +
                  "/content/sound/music/menu01.ogg\"\n\nFile not found");
}

TEST(ApplicationSoundTest, TheMenuMusicPlaysOnTheSilentSdlDriver) {
    testsupport::TempDir dir;
    testsupport::WriteStartupContent(dir.Path());
    testsupport::Scenario scenario(dir.Path());
    // This test swaps the hand-run mixer for SDL's output, so the playing position moves with real
    // time and no Mix call or audio log is available.
    scenario.Test().audio = nullptr;
    scenario.Test().platform.audio = platform::MakeSdlAudioOutput();
    scenario.maxPolls = 3;
    // The results are copied out during the poll and judged after the run, because shutdown
    // releases the voices and the bank cannot be asked any more.
    uint32_t position = 0;
    bool playing = false;
    scenario.onPoll = [&](int poll) {
        if (poll != 1) return;
        SoundBank* bank = scenario.App().soundBank;
        bank->PlayMusic(0, true, 100);
        platform::Voice* v = bank->music->slots[0].buffer;
        // The device's own thread moves the track on in real time.
        for (int i = 0; i < 200 && position == 0; ++i) {
            // The wait ends as soon as the position leaves zero and gives up after 200 sleeps of
            // 10 ms, about two seconds, so a device that never advances fails the position check
            // instead of hanging the test.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            position = v->Position();
        }
        playing = bank->music->IsPlaying(0);
    };
    StillScreens screens;
    scenario.Run(screens);
    EXPECT_TRUE(scenario.Test().messages->boxes.empty());
    EXPECT_TRUE(playing);
    EXPECT_GT(position, 0u);
}

}  // namespace
