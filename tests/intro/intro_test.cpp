#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/base/error.h"
#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "engine/sound/music_slots.h"
#include "engine/sound/sound_bank.h"
#include "frontend/intro_screen.h"
#include "platform/audio.h"
#include "platform/display_surface.h"
#include "platform/input_source.h"
#include "program/program.h"
#include "program_scenario.h"
#include "test_platform.h"
#include "video_avi_writer.h"

namespace fs = std::filesystem;
using testsupport::AviSpec;
using testsupport::Bgr;

namespace {

// Frame f of the test videos: four times its index in the blue byte, the top half
// green, the bottom half red, so the frame shown and its orientation can be
// read from any texel.
Bgr Pixel(int frame, int, int y, int height) {
    return y < height / 2 ? Bgr{uint8_t(4 * frame), 0xC0, 0x00}
                          : Bgr{uint8_t(4 * frame), 0x00, 0xC0};
}

std::string MakeVideo(AviSpec spec) {
    const int h = spec.height;
    return testsupport::MakeAvi(spec, [h](int f, int x, int y) { return Pixel(f, x, y, h); });
}

AviSpec Video(int width, int height, uint32_t rate, int frames) {
    AviSpec spec;
    spec.width = width;
    spec.height = height;
    spec.rate = rate;
    spec.frames = frames;
    return spec;
}

// A base folder with the generated content and the video flag on.
class IntroContent : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::LinkGeneratedContent(dir.Path())) GTEST_SKIP() << "no generated content";
        dir.Write("content/QOR.ini", "[sound]\r\nmusic=0\r\n[video]\r\nvideo=1\r\n");
    }

    // Puts a video of the test's own in place of the generated one (whose
    // folder is only linked).
    void UseVideo(const std::string& bytes) {
        fs::path video = fs::path(dir.Path()) / "content" / "video";
        if (fs::is_symlink(video))
            fs::remove(video);
        else
            fs::remove_all(video);
        if (!bytes.empty()) dir.Write("content/video/qorx_2.avi", bytes);
    }
    std::string VideoPath() const { return dir.Path() + "/content/video/qorx_2.avi"; }

    testsupport::TempDir dir;
};

// The application initialised (not run) with the intro screen made; a test
// enters it and drives NextFrame with the fake clock.
class IntroScreenTest : public IntroContent {
  protected:
    void Start() {
        test = testsupport::MakeTestPlatform(dir.Path());
        if (test->platform.start) {
            ASSERT_TRUE(test->platform.start());
        }
        started = true;
        app = std::make_unique<Application>();
        app->Init(test->platform, screens);
        ASSERT_NE(app->introScreen, nullptr);
    }
    // Shuts the program down, so a table's next case starts it afresh.
    void Stop() {
        if (!started) return;
        started = false;
        if (app->currentScreen && app->currentScreen->soundBank) app->currentScreen->Leave();
        app->Shutdown();
        app.reset();
        if (test->platform.stop) test->platform.stop();
    }
    void TearDown() override { Stop(); }
    IntroScreen& Intro() { return *static_cast<IntroScreen*>(app->introScreen); }
    void EnterIntro() {
        app->currentScreen = app->introScreen;
        app->introScreen->Enter();
    }
    // Bytes blue, green, red, x of a texel of the video texture.
    uint32_t Texel(int x, int y) {
        const Texture& t = *Intro().videoTexture;
        const uint8_t* p = t.Texels() + static_cast<size_t>(t.Pitch()) * y + 4 * x;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    static uint32_t Expected(int frame, bool top) {
        Bgr p = top ? Bgr{uint8_t(4 * frame), 0xC0, 0x00} : Bgr{uint8_t(4 * frame), 0x00, 0xC0};
        return uint32_t(p.b) | uint32_t(p.g) << 8 | uint32_t(p.r) << 16;
    }

    std::unique_ptr<testsupport::TestPlatform> test;
    std::unique_ptr<Application> app;
    ProgramScreens screens;
    bool started = false;
};

TEST_F(IntroScreenTest, FramesFollowTheClockFromTheFirstFetch) {
    UseVideo(MakeVideo(Video(400, 300, 25, 60)));
    Start();
    EnterIntro();
    // Loading time does not count: the clock starts with the first frame.
    test->clock->AdvanceMs(5000);
    // One fetch exactly every 10 ms: each frame of 25 per second four times.
    for (int step = 0; step < 40; ++step) {
        ASSERT_TRUE(Intro().NextFrame()) << step;
        ASSERT_EQ(Texel(0, 0), Expected(step / 4, true)) << step;
        test->clock->AdvanceMs(10);
    }
    // Upright, in the top-left 400 x 300 texels, and nothing beyond them.
    EXPECT_EQ(Texel(399, 149), Expected(9, true));
    EXPECT_EQ(Texel(399, 150), Expected(9, false));
    EXPECT_EQ(Texel(0, 299), Expected(9, false));
    EXPECT_EQ(Texel(400, 0), 0u);
    EXPECT_EQ(Texel(0, 300), 0u);

    // Two seconds after the first fetch: frame 50. The 60 frames are over
    // after 60 / 25 s.
    test->clock->AdvanceMs(2000 - 400);
    EXPECT_TRUE(Intro().NextFrame());
    EXPECT_EQ(Texel(0, 0), Expected(50, true));
    test->clock->AdvanceMs(399);
    EXPECT_TRUE(Intro().NextFrame());
    EXPECT_EQ(Texel(0, 0), Expected(59, true));
    test->clock->AdvanceMs(1);
    EXPECT_FALSE(Intro().NextFrame());
}

TEST_F(IntroScreenTest, RenderDoublesTheFrameOverTheWholeScreen) {
    UseVideo(MakeVideo(Video(400, 300, 8, 4)));
    Start();
    EnterIntro();
    ASSERT_TRUE(Intro().NextFrame());
    ASSERT_TRUE(app->renderer->BeginScene());
    EXPECT_TRUE(Intro().Render());
    app->renderer->EndScene();
    app->renderer->Present();
    auto& display = *static_cast<platform::SurfaceDisplay*>(test->platform.display.get());
    const uint16_t green = 0xC0 >> 2 << 5;  // frame 0: blue 0
    const uint16_t red = 0xC0 >> 3 << 11;
    EXPECT_EQ(display.Pixel(0, 0), green);
    EXPECT_EQ(display.Pixel(799, 290), green);
    EXPECT_EQ(display.Pixel(0, 310), red);
    EXPECT_EQ(display.Pixel(799, 599), red);
}

TEST_F(IntroScreenTest, FramesOfAnotherSizeFillOnlyWhatFits) {
    struct Case {
        int width, height;
        int copiedWidth, copiedHeight;
    } cases[] = {{160, 120, 160, 120}, {640, 600, 512, 512}};
    for (const Case& c : cases) {
        UseVideo(MakeVideo(Video(c.width, c.height, 8, 4)));
        Start();
        EnterIntro();
        ASSERT_TRUE(Intro().NextFrame()) << c.width;
        const bool lastRowTop = c.copiedHeight - 1 < c.height / 2;
        EXPECT_EQ(Texel(0, 0), Expected(0, true)) << c.width;
        EXPECT_EQ(Texel(c.copiedWidth - 1, c.copiedHeight - 1), Expected(0, lastRowTop)) << c.width;
        if (c.copiedWidth < IntroScreen::kTextureSize) {
            EXPECT_EQ(Texel(c.copiedWidth, 0), 0u) << c.width;
            EXPECT_EQ(Texel(0, c.copiedHeight), 0u) << c.width;
        }
        Stop();
    }
}

TEST_F(IntroScreenTest, BadFilesStopWithTheirMessage) {
    std::string good = MakeVideo(Video(400, 300, 8, 4));
    AviSpec unknownCodec = Video(400, 300, 8, 4);
    unknownCodec.compression = 0x58585858;  // "XXXX"
    const std::string noStream = "Could not get video stream from AVI file\"%s\".";
    const std::string noDecoder = "Could not decompress video stream from AVI file \"%s\".\n";
    const std::string noHeader = "Could not obtain stream header information for \"%s\".\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"missing", "", noStream},
        {"text", "this is not a video at all\n", noStream},
        {"cut in the header", good.substr(0, 100), noStream},
        {"unknown codec", MakeVideo(unknownCodec), noDecoder},
        {"no frame size", MakeVideo(Video(0, 0, 8, 0)), noHeader},
    };
    for (const Case& c : cases) {
        UseVideo(c.bytes);
        Start();
        std::string text;
        try {
            EnterIntro();
        } catch (const Error& e) {
            text = e.Text();
        }
        std::string expected = c.message;
        expected.replace(expected.find("%s"), 2, VideoPath());
        EXPECT_EQ(text, expected) << c.name;
        // What was opened before the failure is given back once, by Leave
        // and again (harmlessly) by the destructor at Shutdown.
        app->introScreen->Leave();
        app->currentScreen = nullptr;
        Stop();
    }
}

TEST_F(IntroScreenTest, AHeaderWithoutFrameScaleStillPlaysAndEnds) {
    // Such a header would make the frame due a division by zero; the reader
    // falls back on a usable rate instead.
    AviSpec spec = Video(400, 300, 8, 4);
    spec.scale = 0;
    UseVideo(MakeVideo(spec));
    Start();
    EnterIntro();
    ASSERT_GT(Intro().streamInfo.rate, 0u);
    ASSERT_GT(Intro().streamInfo.scale, 0u);
    int shown = 0;
    while (Intro().NextFrame() && shown < 1000) {
        ++shown;
        test->clock->AdvanceMs(10);
    }
    // Every frame at the assumed rate, fetched each 10 ms.
    const IntroScreen::StreamInfo& info = Intro().streamInfo;
    EXPECT_EQ(shown, int((4000ull * info.scale + 10ull * info.rate - 1) / (10ull * info.rate)));
}

TEST_F(IntroScreenTest, ACutOffVideoEndsWhereItsFramesEnd) {
    std::string whole = MakeVideo(Video(400, 300, 8, 10));
    // About half of the frames, and no index.
    UseVideo(whole.substr(0, whole.size() / 2));
    Start();
    EnterIntro();
    int shown = 0;
    while (Intro().NextFrame() && shown < 100) {
        ++shown;
        test->clock->AdvanceMs(125);
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10);
    // Closed twice: by Leave and by the destructor.
    app->introScreen->Leave();
    EXPECT_EQ(Intro().videoTexture, nullptr);
    EXPECT_EQ(Intro().videoStream, nullptr);
    app->currentScreen = nullptr;
}

// The whole program from its start with the generated intro.
class IntroRun : public IntroContent {
  protected:
    void SetUp() override {
        IntroContent::SetUp();
        if (IsSkipped()) return;
        scenario = std::make_unique<testsupport::Scenario>(dir.Path());
        scenario->msPerPoll = 10.0;
        scenario->maxPolls = 2000;
    }
    Application& App() { return scenario->App(); }
    std::vector<platform::AudioEvent> MenuMusicEvents() {
        std::vector<platform::AudioEvent> events;
        for (const platform::AudioEvent& e : scenario->Test().audio->log) {
            if (e.name.find("menu01") != std::string::npos) events.push_back(e);
        }
        return events;
    }

    static platform::InputSnapshot Escape() {
        platform::InputSnapshot escape;
        escape.Key(dik::kEscape);
        return escape;
    }

    std::unique_ptr<testsupport::Scenario> scenario;
};

TEST_F(IntroRun, TheGeneratedIntroPlaysToItsEndAndTheLanguageScreenFollows) {
    int introPolls = 0;
    bool picture = false;
    bool releasedBeforeLanguage = false;
    bool musicPlaying = false;
    scenario->onPoll = [&](int) {
        Application& app = App();
        auto* intro = static_cast<IntroScreen*>(app.introScreen);
        if (app.currentScreen == app.introScreen) {
            ++introPolls;
            // Some frame put a picture into the texture.
            if (intro->videoTexture) {
                const Texture& t = *intro->videoTexture;
                for (int y = 0; y < 300 && !picture; y += 10)
                    for (int x = 0; x < 400 && !picture; x += 10)
                        picture = t.Texels()[static_cast<size_t>(t.Pitch()) * y + 4 * x] != 0;
            }
        } else if (app.currentScreen == app.languageScreen && !releasedBeforeLanguage) {
            releasedBeforeLanguage = !intro->videoTexture && !intro->videoStream;
            musicPlaying = app.soundBank->music->IsPlaying(0);
            scenario->Input().Push(Escape());
        }
    };
    EXPECT_EQ(testsupport::RunGame(*scenario), 0);
    EXPECT_FALSE(scenario->HitPollLimit());
    // 20 frames at 8 per second: 2.5 s of polls 10 ms apart, and the one that
    // finds the video over.
    EXPECT_EQ(introPolls, 251);
    EXPECT_TRUE(picture);
    EXPECT_TRUE(releasedBeforeLanguage);
    // The menu music was started once, not looping, and plays on into the
    // language screen.
    std::vector<platform::AudioEvent> music = MenuMusicEvents();
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music[0].kind, platform::AudioEventKind::Play);
    EXPECT_FALSE(music[0].loop);
    int plays = 0;
    for (const platform::AudioEvent& e : music) plays += e.kind == platform::AudioEventKind::Play;
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(musicPlaying);
}

TEST_F(IntroRun, EscapeSkipsAtOnceAndTheHeldButtonOnItsSecondPoll) {
    struct Case {
        const char* name;
        platform::InputSnapshot input;
        int introPolls;  // the intro is current for polls 1 .. introPolls
    } cases[2];
    cases[0] = {"escape", {}, 20};
    cases[0].input.Key(dik::kEscape);
    cases[1] = {"button", {}, 21};
    cases[1].input.Button(0);
    for (const Case& c : cases) {
        SetUp();
        int introPolls = 0;
        int languagePolls = 0;
        bool musicPlaying = false;
        scenario->onPoll = [&](int poll) {
            Application& app = App();
            if (app.currentScreen == app.introScreen) {
                ++introPolls;
                if (poll >= 20) scenario->Input().Push(c.input);
            } else if (app.currentScreen == app.languageScreen) {
                if (++languagePolls == 1) musicPlaying = app.soundBank->music->IsPlaying(0);
                // Escape held over from the intro must be let go first.
                if (languagePolls == 2) scenario->Input().Push(Escape());
            }
        };
        EXPECT_EQ(testsupport::RunGame(*scenario), 0) << c.name;
        EXPECT_EQ(introPolls, c.introPolls) << c.name;
        // The music goes on into the language screen.
        EXPECT_TRUE(musicPlaying) << c.name;
    }
}

}  // namespace
