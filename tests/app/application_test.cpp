/*
 * Runs the application from start to exit code with scripted screens on a test platform, and
 * checks which screens were entered, updated and drawn. Each test fills in ScriptedScreens and the
 * scenario, calls Run once for that scenario, then reads the journal, the recorded message boxes
 * and the window's counters. Scripts and callbacks have to be set before Run, because the factory
 * copies them into a screen when it makes it. Events and input are injected from the poll callback
 * or queued beforehand, so a test's timing is counted in input polls.
 */
#include "engine/app/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/screen.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "platform/input_source.h"
#include "startup_content.h"
#include "test_platform.h"

using platform::Event;
using platform::EventType;

namespace {

// What the scripted screens saw, in order; outlives the screens themselves.
struct Journal {
    // One entry for each call, as screen name, colon and step: "L:enter" or "M:update".
    std::vector<std::string> lines;
    int renders = 0;
    // The screens themselves leave this and the cursor fields alone; a test's update callback
    // fills them in. A cursor of -1 means nothing was recorded.
    bool pausedSeen = false;
    int cursorX = -1, cursorY = -1;
};

// A screen that answers a script of switch codes, then stays (0).
template <class Base>
class ScriptedScreen : public Base {
  public:
    // Each inner vector of visits is the script for one stay on the screen: {{0, 2}, {-1}} draws
    // once and then asks for screen 2 on the first visit, and ends the program on the second.
    ScriptedScreen(Journal& journal, std::string name, std::vector<std::vector<int>> visits)
        : journal_(journal), name_(std::move(name)), visits_(std::move(visits)) {}
    void Enter() override {
        Screen::BeginEnter();
        journal_.lines.push_back(name_ + ":enter");
        // The entry is in the journal before either throw, and no codes are taken from the script,
        // so a failed Enter does not use up a visit.
        if (throwOnEnter == 1) throw Error("Could not open \"%s\"", "menu.png");
        if (throwOnEnter == 2) throw std::runtime_error("boom");
        // A visit beyond the script gets no codes, so Update answers 0 from then on and the screen
        // stays until something else ends the run.
        codes_ = visit_ < visits_.size() ? visits_[visit_] : std::vector<int>{};
        ++visit_;
        next_ = 0;
    }
    void Leave() override {
        journal_.lines.push_back(name_ + ":leave");
        Screen::Leave();
    }
    int Update() override {
        journal_.lines.push_back(name_ + ":update");
        // The callback runs before the code is picked, so it also sees the update that switches
        // away or ends the program.
        if (onUpdate) onUpdate(*this);
        return next_ < codes_.size() ? codes_[next_++] : 0;
    }
    bool Render() override {
        journal_.lines.push_back(name_ + ":render");
        ++journal_.renders;
        return true;
    }
    void LoadResources() override {}
    void FreeResources() override {}

    int throwOnEnter = 0;
    std::function<void(ScriptedScreen&)> onUpdate;

  private:
    Journal& journal_;
    std::string name_;
    std::vector<std::vector<int>> visits_;
    std::vector<int> codes_;
    size_t visit_ = 0;
    size_t next_ = 0;
};

using PlainScreen = ScriptedScreen<Screen>;
using GameScreenStandIn = ScriptedScreen<GameScreenBase>;

// Makes the scripted screens and keeps the journal they share. The screens hold a reference to
// that journal, so this object must outlive them.
struct ScriptedScreens : ScreenFactory {
    Journal journal;
    std::vector<std::vector<int>> intro, language, menu, game;
    int languageThrows = 0;
    std::function<void(GameScreenStandIn&)> gameUpdate;
    std::function<void(PlainScreen&)> menuUpdate;

    Screen* MakeIntroScreen() override { return new PlainScreen(journal, "I", intro); }
    Screen* MakeLanguageScreen() override {
        auto* s = new PlainScreen(journal, "L", language);
        s->throwOnEnter = languageThrows;
        return s;
    }
    Screen* MakeMenuScreen() override {
        auto* s = new PlainScreen(journal, "M", menu);
        s->onUpdate = menuUpdate;
        return s;
    }
    GameScreenBase* MakeGameScreen() override {
        auto* s = new GameScreenStandIn(journal, "G", game);
        s->onUpdate = gameUpdate;
        return s;
    }
};

// Gives each test a fresh folder with the startup content, and a scenario on top of it. The
// content is written first, as the scenario is built on that folder.
struct AppScenario : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::Scenario> scenario;
    ScriptedScreens screens;
    void SetUp() override {
        testsupport::WriteStartupContent(dir.Path());
        scenario = std::make_unique<testsupport::Scenario>(dir.Path());
        // A cap on the input polls, so that a script that never ends cannot hang the test.
        scenario->maxPolls = 2000;
    }
    int Run() { return scenario->Run(screens); }
    platform::RecordingMessageSink& Boxes() { return *scenario->Test().messages; }
};

}  // namespace

// Codes 1, 2 and 3 lead to the language screen, the menu and the game. The update that returns one
// is followed by leave and enter with no render between. The closing -1 ends the run without a
// leave, so the last entry is an update.
TEST_F(AppScenario, SwitchCodesLeaveAndEnterWithoutDrawing) {
    screens.language = {{0, 2}, {-1}};
    screens.menu = {{0, 3}};
    screens.game = {{0, 1}};
    EXPECT_EQ(Run(), 0);
    const std::vector<std::string> expected = {
        "L:enter", "L:update", "L:render", "L:update", "L:leave",  //
        "M:enter", "M:update", "M:render", "M:update", "M:leave",  //
        "G:enter", "G:update", "G:render", "G:update", "G:leave",  //
        "L:enter", "L:update"};
    EXPECT_EQ(screens.journal.lines, expected);
    EXPECT_FALSE(scenario->HitPollLimit());
    EXPECT_TRUE(Boxes().boxes.empty());
}

// Code 4 names no screen: the first update is followed directly by the second, whose 0 draws, and
// -1 then ends the run.
TEST_F(AppScenario, UnknownCodeKeepsTheScreenAndDrawsNothing) {
    screens.language = {{4, 0, -1}};
    EXPECT_EQ(Run(), 0);
    const std::vector<std::string> expected = {"L:enter", "L:update", "L:update", "L:render",
                                               "L:update"};
    EXPECT_EQ(screens.journal.lines, expected);
}

// The language screen has no script here and would stay for good, so only the key can end the run
// before the poll limit.
TEST_F(AppScenario, F10EndsTheRunWithZero) {
    scenario->onPoll = [this](int poll) {
        if (poll == 3) scenario->Window().Push({EventType::KeyF10, 0});
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(scenario->Polls(), 3);
    EXPECT_FALSE(scenario->HitPollLimit());
    // The key arrives during the third poll, yet that frame is still drawn; the run ends before a
    // fourth poll.
    EXPECT_EQ(screens.journal.renders, 3);
}

TEST_F(AppScenario, EnterResetsInputAndCentresTheCursor) {
    // Escape held on the way into the menu reads held there, never pressed.
    screens.language = {{0, 2}};
    screens.menu = {{0, 0, -1}};
    std::vector<int> escapeStates;
    std::vector<int> cursor;
    screens.menuUpdate = [&](PlainScreen& s) {
        // Recorded on each of the menu's three updates, while cursor keeps only the values of the
        // last one.
        escapeStates.push_back(s.input->keys[dik::kEscape]);
        cursor = {s.input->cursorX, s.input->cursorY};
    };
    platform::InputSnapshot held;
    held.Key(dik::kEscape);
    platform::InputSnapshot heldMoving = held;
    heldMoving.Move(-50, 0);
    // The language screen has two updates, so these two snapshots are used up there and the next
    // one reaches the menu's first update.
    scenario->Input().PushRepeated(heldMoving, 2);  // moves the cursor on the language screen
    scenario->Input().Push(held);
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(escapeStates.size(), 3u);
    // 3 is the state of a key held since before the screen was entered. The input script is then
    // used up, so the key reads 2 on the update that finds it released and 0 after that.
    EXPECT_EQ(escapeStates[0], 3);
    EXPECT_EQ(escapeStates[1], 2);
    EXPECT_EQ(escapeStates[2], 0);
    // The leftward moves made on the language screen have left no trace: the cursor is back at the
    // middle, 400, 300.
    EXPECT_EQ(cursor, (std::vector<int>{400, 300}));
}

TEST_F(AppScenario, FocusLossPausesTheGameAndWaits) {
    screens.language = {{0, 3}};
    screens.game = {{0, 0, 0, 0, -1}};
    int updatesAfterPause = 0;
    screens.gameUpdate = [&](GameScreenStandIn& g) {
        // Set on every update, so the crosshair already has its place when the focus is lost.
        g.crosshairX = 123;
        g.crosshairY = 45;
        if (g.paused) {
            ++updatesAfterPause;
            screens.journal.pausedSeen = true;
            screens.journal.cursorX = g.input->cursorX;
            screens.journal.cursorY = g.input->cursorY;
        }
    };
    scenario->onPoll = [this](int poll) {
        // The language screen takes two updates, so the fourth poll falls into the game's stay,
        // after its first update.
        if (poll == 4) {
            scenario->Window().Push({EventType::FocusLost, 0});
            // Held back until the program waits; without it the inactive program would have no
            // event to wake it.
            scenario->Window().PushWhenWaiting({EventType::FocusGained, 0});
        }
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(screens.journal.pausedSeen);
    // On pausing, the cursor is put where the crosshair was, rather than at the middle of the
    // screen.
    EXPECT_EQ(screens.journal.cursorX, 123);
    EXPECT_EQ(screens.journal.cursorY, 45);
    EXPECT_GE(scenario->Window().waits, 1);
    EXPECT_GE(scenario->Window().cursorHides, 2);  // once at start, once on regaining focus
}

// The crosshair's place is used even though the game has been left and the menu is showing.
TEST_F(AppScenario, MinimisingOnTheMenuMovesTheCursorToTheGamesCrosshair) {
    screens.language = {{0, 3}};
    screens.game = {{0, 2}};
    screens.menu = {{0, 0, 0, -1}};
    screens.gameUpdate = [](GameScreenStandIn& g) {
        g.crosshairX = 700;
        g.crosshairY = 20;
    };
    std::vector<int> cursor;
    screens.menuUpdate = [&](PlainScreen& s) { cursor = {s.input->cursorX, s.input->cursorY}; };
    scenario->onPoll = [this](int poll) {
        // Two updates each for the language screen and the game put the sixth poll at the menu's
        // second update, with further updates left to see the moved cursor.
        if (poll == 6) {
            scenario->Window().Push({EventType::Hidden, 0});
            scenario->Window().PushWhenWaiting({EventType::Shown, 0});
        }
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(cursor, (std::vector<int>{700, 20}));
}

TEST_F(AppScenario, ShownWithoutFocusEventsMakesTheProgramActive) {
    // Headless drivers send no focus events; showing the window is enough.
    scenario->Window().showSendsEvents = false;
    scenario->Window().PushWhenWaiting({EventType::Shown, 0});
    screens.language = {{0, -1}};
    EXPECT_EQ(Run(), 0);
    // Exactly one wait: the program starts inactive, and the Shown event alone ends the waiting.
    EXPECT_EQ(scenario->Window().waits, 1);
    EXPECT_EQ(screens.journal.renders, 1);
}

// An Error thrown by a screen reaches the user with its formatted text, and the box belongs to the
// window, which exists by then.
TEST_F(AppScenario, ErrorInFirstEnterIsShownAndEndsWithMinusOne) {
    screens.languageThrows = 1;
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    const auto& box = Boxes().boxes[0];
    EXPECT_EQ(box.text, "Could not open \"menu.png\"");
    EXPECT_EQ(box.caption, "Krautlinger Trubo Sonnendeck");
    EXPECT_EQ(box.icon, platform::BoxIcon::Error);
    EXPECT_TRUE(box.hasOwner);
}

// Exceptions of other types get a fixed text; their own, "boom" here, is not shown.
TEST_F(AppScenario, OtherExceptionsShowUnhandledException) {
    screens.languageThrows = 2;
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, "Unhandled exception");
}

TEST_F(AppScenario, WindowThatCannotBeMade) {
    // The system's reason, when it gives one, follows the message.
    const struct {
        const char* reason;
        const char* text;
    } cases[] = {
        {"", "Could not initialize main window."},
        {"x11 not available", "Could not initialize main window.\n\nx11 not available"},
    };
    for (const auto& c : cases) {
        // A new scenario for each case starts with no recorded boxes, so the count of one holds
        // for both.
        scenario = std::make_unique<testsupport::Scenario>(dir.Path());
        scenario->Window().failCreate = true;
        scenario->Window().failReason = c.reason;
        EXPECT_EQ(Run(), -1);
        ASSERT_EQ(Boxes().boxes.size(), 1u);
        EXPECT_EQ(Boxes().boxes[0].text, c.text);
        EXPECT_FALSE(Boxes().boxes[0].hasOwner);
        // Without a window no screen is entered.
        EXPECT_TRUE(screens.journal.lines.empty());
    }
}

// Failing this early leaves the box without caption or owner, as no window has been created.
TEST_F(AppScenario, PlatformStartFailure) {
    scenario->Test().platform.start = [] { return false; };
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, "Could not initialize MFC.\n\nThe program will now exit.");
    EXPECT_EQ(Boxes().boxes[0].caption, "");
    EXPECT_FALSE(Boxes().boxes[0].hasOwner);
    EXPECT_FALSE(scenario->Window().Exists());
}

namespace {
// Every step succeeds except loading the video library, so a refusal can only come from that one.
struct NothingProbe : platform::CapabilityProbe {
    bool ReadSystemVersion(int& m, bool& nt) override {
        m = 6;
        nt = false;
        return true;
    }
    bool LoadVideoLibrary() override { return false; }
    bool FindVideoEntry() override { return true; }
    bool CreateVideoObject() override { return true; }
    bool VideoSecondInterface() override { return true; }
    bool LoadInputLibrary() override { return true; }
    bool FindInputEntry() override { return true; }
    bool SetCooperation() override { return true; }
    bool CreatePrimarySurface() override { return true; }
    bool SurfaceInterface3() override { return true; }
    bool SurfaceInterface4() override { return true; }
    bool CreateMusicObject() override { return true; }
    bool FindVideoEntryEx() override { return true; }
    bool CreateVideoObjectEx() override { return true; }
    void Finish() override {}
};
}  // namespace

// The check comes before the window is made, so a refused system never gets one.
TEST_F(AppScenario, SystemWithoutVideoIsRefused) {
    scenario->Test().platform.probe = std::make_unique<NothingProbe>();
    EXPECT_EQ(Run(), -1);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text,
              "This program requires DirectX 7 or better.\n\nThe program will now exit.");
    EXPECT_FALSE(scenario->Window().Exists());
}

TEST_F(AppScenario, ConfigurationDecidesTheFirstScreen) {
    dir.Write("content/QOR.ini", "[sound]\nmusic=1\n[video]\nvideo=1\n");
    screens.intro = {{0, 1}};
    screens.language = {{-1}};
    int musicFlag = -1, videoFlag = -1;
    std::string basePath;
    screens.languageThrows = 0;
    // Sampled while the program runs; the -1 start values would show that no poll took place.
    scenario->onPoll = [&](int) {
        musicFlag = scenario->App().musicFlag;
        videoFlag = scenario->App().videoFlag;
        basePath = scenario->App().basePath;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(musicFlag, 1);
    EXPECT_EQ(videoFlag, 1);
    // The base path ends in a slash, so file names can be appended directly.
    EXPECT_EQ(basePath, dir.Path() + "/");
    ASSERT_GE(screens.journal.lines.size(), 1u);
    EXPECT_EQ(screens.journal.lines[0], "I:enter");
}

TEST_F(AppScenario, WithoutConfigurationThereIsNoIntro) {
    screens.language = {{-1}};
    // Starts as true, so that only a poll that finds no intro screen can make the final check
    // pass.
    bool introMade = true;
    scenario->onPoll = [&](int) { introMade = scenario->App().introScreen != nullptr; };
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(introMade);
    EXPECT_EQ(screens.journal.lines[0], "L:enter");
}

TEST_F(AppScenario, EveryRunDrawsFromTheRunTimesStartStateWhateverRanBefore) {
    // A folder where score.dat belongs: the table is neither read nor written,
    // so nothing seeds the generator while the program starts.
    std::filesystem::create_directories(dir.Path() + "/content/score.dat");
    SeedRand(777);
    Rand();
    // The second number after seed 777. Seeding again and drawing once puts the generator back
    // just before it, for the check after both runs.
    const int outsideNext = Rand();
    SeedRand(777);
    Rand();

    for (int run = 0; run < 2; ++run) {
        ScriptedScreens fresh;
        // Switches to the menu on the first update, without drawing a frame.
        fresh.language = {{2}};
        fresh.menu = {{0, -1}};
        std::vector<int> draws;
        fresh.menuUpdate = [&](PlainScreen&) {
            // Braces evaluate from left to right, so the two draws are kept in order. The menu's
            // second update must not replace them.
            if (draws.empty()) draws = {Rand(), Rand()};
        };
        testsupport::Scenario again(dir.Path());
        again.maxPolls = 100;
        EXPECT_EQ(again.Run(fresh), 0);
        // Both runs must give the same pair; a generator carried over from the first run or from
        // seed 777 would give other numbers.
        EXPECT_EQ(draws, (std::vector<int>{41, 18467})) << "run " << run;
    }
    // The generator outside a run goes on where it stood.
    EXPECT_EQ(Rand(), outsideNext);
}
