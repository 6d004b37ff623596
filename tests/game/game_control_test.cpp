#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/score/highscore_table.h"
#include "frontend/menu_screen.h"
#include "game/layer.h"
#include "game/weapon.h"
#include "program_scenario.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

using platform::AudioEventKind;
using platform::InputSnapshot;

class Control : public Rules {
  protected:
    // The shots' effects stay on screen without a handler, so that the
    // tests set the effect flags themselves.
    void StartQuiet() {
        Start();
        ClearWorld();
        for (int t : {tmpl::kCameraFlash, tmpl::kBlasterSplash, tmpl::kBombSplash})
            Screen().fixedTemplates[t].type = type::kNone22;
    }
    Weapon& W(int w) { return *Screen().weapons[w]; }
    void UnlockAll() {
        for (int w = 1; w < kWeaponCount; ++w) Screen().WeaponUnlocked(w) = 1;
    }
    int LiveOfType(int t) {
        return static_cast<int>(std::count_if(Screen().entities.begin(), Screen().entities.end(),
                                              [t](const Entity& e) { return e.type == t; }));
    }
    // A new press at the crosshair held into state 3 (the frame that fires),
    // then released.
    void Shoot() {
        Frame(At(Screen().crosshairX, Screen().crosshairY, true));
        Frame(At(Screen().crosshairX, Screen().crosshairY, true));
        fired = Screen().shotPending == 1;
        Frame();
    }
    long LastVolume(const std::string& name, size_t from) const {
        long v = 1;  // no volume call
        const auto& log = test_->audio->log;
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].kind == AudioEventKind::Volume && log[i].name == name) v = log[i].volume;
        return v;
    }
    bool fired = false;
};

TEST_F(Control, EscapeEndsTheGameWithAPendingScoreOfZero) {
    EnterGame();
    ASSERT_EQ(Frame(), kStay);
    Screen().score = 1234;
    EXPECT_EQ(PressKey(dik::kEscape), kToMenu);
    EXPECT_EQ(Screen().score, 0);
    EXPECT_EQ(App().highscores->pendingScore, 0);
}

TEST_F(Control, TheTickGatesFollowTheMeasuredFrameRate) {
    Start();
    struct Case {
        int fps;
        int periods[kGateCount];
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1, 1}},  // not measured yet: every gate ticks on every frame
        {60, {1, 1, 2, 3, 6}},
        {99, {1, 2, 2, 4, 9}},
        {1000000000, {10000001, 13333334, 20000001, 40000001, 83333334}},
    };
    for (const Case& c : cases) {
        std::fill(std::begin(Screen().tickGate), std::end(Screen().tickGate), 0);
        App().timer->fps = c.fps;
        for (int frame = 1; frame <= 12; ++frame) {
            ASSERT_EQ(Frame(), kStay);
            for (int g = 0; g < kGateCount; ++g) {
                EXPECT_EQ(Screen().tickGate[g], frame % c.periods[g])
                    << "fps " << c.fps << " gate " << g << " frame " << frame;
                EXPECT_EQ(Screen().Tick(g), frame % c.periods[g] == 0);
            }
        }
    }
}

TEST_F(Control, OnlyTheFirstListedKeyOfAFrameIsHandled) {
    Start();
    struct Case {
        const char* what;
        std::vector<int> keys;
        int unlocked;  // bit w - 1 for weapon w
        int from, weapon;
        bool effects, music;  // the switch was toggled
    };
    const Case cases[] = {
        {"F and 2", {dik::kF, dik::k2}, 0xF, 0, 0, true, false},
        {"F again", {dik::kF}, 0, 0, 0, true, false},
        {"M and 1", {dik::kM, dik::k1}, 0, 2, 2, false, true},
        {"M again", {dik::kM}, 0, 2, 2, false, true},
        {"2 unlocked", {dik::k2}, 0x1, 0, 1, false, false},
        {"5 locked", {dik::k5}, 0x7, 0, 0, false, false},
        {"3 locked with 4 unlocked", {dik::k3, dik::k4}, 0x4, 0, 0, false, false},
        {"4 unlocked", {dik::k4}, 0x4, 0, 3, false, false},
        {"1 always", {dik::k1}, 0, 4, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int w = 1; w < kWeaponCount; ++w)
            Screen().WeaponUnlocked(w) = (c.unlocked >> (w - 1)) & 1;
        Screen().currentWeapon = c.from;
        const bool effects = App().effectsOn, music = App().musicOn;
        const size_t mark = LogMark();
        InputSnapshot keys;
        for (int k : c.keys) keys.Key(k);
        ASSERT_EQ(Frame(keys), kStay);
        EXPECT_EQ(Screen().currentWeapon, c.weapon);
        EXPECT_EQ(App().effectsOn, c.effects ? !effects : effects);
        EXPECT_EQ(App().musicOn, c.music ? !music : music);
        if (c.effects) {
            EXPECT_EQ(LastVolume("wecker01.wav", mark), effects ? -10000 : 0);
        }
        if (c.music) {
            EXPECT_EQ(LastVolume("level01.ogg", mark), music ? -10000 : 0);
        }
        Frame();
    }
}

TEST_F(Control, HoldingTheButtonFiresOnceAndEveryNewPressFiresAgain) {
    StartQuiet();
    Screen().frontLayer->ScrollForward(500.0f);
    Frame(At(300, 250));
    Frame(At(300, 250, true));  // pressed: state 1
    EXPECT_EQ(Screen().shotPending, 0);
    Frame(At(300, 250, true));  // held: state 3
    EXPECT_EQ(Screen().shotPending, 1);
    EXPECT_EQ(W(kCamera).ammo, 5);
    const EntityTemplate& flash = Screen().fixedTemplates[tmpl::kCameraFlash];
    EXPECT_FLOAT_EQ(flash.x, 300.0f - 64.0f + 500.0f);
    EXPECT_FLOAT_EQ(flash.y, 250.0f - 64.0f);
    EXPECT_EQ(flash.depth, 18);
    EXPECT_EQ(LiveOfType(type::kNone22), 1);
    for (int i = 0; i < 10; ++i) {
        Frame(At(300, 250, true));
        EXPECT_EQ(Screen().shotPending, 0);
    }
    // Released for one poll only, then pressed again.
    Frame(At(300, 250));
    Frame(At(300, 250, true));
    Frame(At(300, 250, true));
    EXPECT_EQ(Screen().shotPending, 1);
    EXPECT_EQ(W(kCamera).ammo, 4);
    EXPECT_EQ(LiveOfType(type::kNone22), 2);
}

TEST_F(Control, AWeaponWaitsForItsEffectAndForAmmunition) {
    StartQuiet();
    UnlockAll();
    Frame(At(400, 250));
    struct Case {
        int weapon;
        int32_t GameScreen::*flag;
        int effect;  // the template its shot spawns, or -1
    };
    const Case cases[] = {
        {kCamera, &GameScreen::flashActive, tmpl::kCameraFlash},
        {kWaterBlaster, &GameScreen::splashActive, tmpl::kBlasterSplash},
        {kStraw, &GameScreen::bubblesActive, -1},
        {kKiss, &GameScreen::kissActive, -1},
        {kWaterBomb, &GameScreen::bombSplashActive, tmpl::kBombSplash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Screen().currentWeapon = c.weapon;
        const int ammo = W(c.weapon).ammo;
        const int effects = LiveOfType(type::kNone22);
        Screen().*c.flag = 1;
        Shoot();
        EXPECT_FALSE(fired);
        EXPECT_EQ(W(c.weapon).ammo, ammo);
        EXPECT_EQ(LiveOfType(type::kNone22), effects);
        Screen().*c.flag = 0;
        Shoot();
        EXPECT_TRUE(fired);
        const bool counted = c.weapon == kCamera || c.weapon == kWaterBomb;
        EXPECT_EQ(W(c.weapon).ammo, counted ? ammo - 1 : 0);
        EXPECT_EQ(LiveOfType(type::kNone22), effects + (c.effect >= 0 ? 1 : 0));
    }

    // Out of bombs: no shot and no sound.
    Screen().currentWeapon = kWaterBomb;
    W(kWaterBomb).ammo = 0;
    Shoot();
    EXPECT_FALSE(fired);
    // Out of film: the camera says so, also while its flash still shows.
    Screen().currentWeapon = kCamera;
    W(kCamera).ammo = 0;
    Screen().flashActive = 1;
    const int effects = LiveOfType(type::kNone22);
    Shoot();
    EXPECT_FALSE(fired);
    EXPECT_EQ(Plays("camera_empty.wav"), 1);
    EXPECT_EQ(LiveOfType(type::kNone22), effects);
}

TEST_F(Control, TheRightButtonReloadsTheCameraButNotInAFrameTheLeftChanges) {
    StartQuiet();
    UnlockAll();
    Frame(At(400, 250));
    W(kCamera).ammo = 0;
    InputSnapshot right = At(400, 250);
    right.Button(1);
    InputSnapshot both = right;
    both.Button(0);

    // The left button is pressed while the right one is held: no reload in
    // the frames in which the left changes.
    Frame(right);  // right: state 1
    Frame(both);   // right 3, left 1
    EXPECT_EQ(W(kCamera).ammo, 0);
    Frame(both);  // left 3: the empty camera clicks
    EXPECT_EQ(W(kCamera).ammo, 0);
    EXPECT_EQ(Plays("camera_empty.wav"), 1);
    EXPECT_EQ(Plays("camera_load.wav"), 0);
    Frame(both);  // nothing changed: the reload
    EXPECT_EQ(W(kCamera).ammo, 6);
    EXPECT_EQ(Plays("camera_load.wav"), 1);
    Frame(both);  // full: no second reload
    EXPECT_EQ(Plays("camera_load.wav"), 1);
    Frame();
    Frame();

    // Up to a raised capacity; never for another weapon.
    W(kCamera).maxAmmo = 8;
    Screen().currentWeapon = kWaterBlaster;
    Frame(right);
    Frame(right);
    EXPECT_EQ(W(kCamera).ammo, 6);
    Screen().currentWeapon = kCamera;
    Frame(right);
    EXPECT_EQ(W(kCamera).ammo, 8);
    EXPECT_EQ(Plays("camera_load.wav"), 2);
}

TEST_F(Control, APauseHoldsTheGameAndPlaysThePauseTrack) {
    Start();
    Frame(At(250, 320));
    EXPECT_TRUE(Playing("level01.ogg"));
    EXPECT_FALSE(Playing("pause.ogg"));

    InputSnapshot p;
    p.Key(dik::kP);
    Frame(p);
    ASSERT_TRUE(Screen().paused);
    const float clock = Screen().clock;
    int32_t gates[kGateCount];
    std::copy(std::begin(Screen().tickGate), std::end(Screen().tickGate), gates);
    for (int i = 0; i < 30; ++i) {
        InputSnapshot move;
        move.Move(7, -5);
        EXPECT_EQ(Frame(move), kStay);
    }
    EXPECT_EQ(Screen().clock, clock);
    EXPECT_TRUE(std::equal(std::begin(gates), std::end(gates), std::begin(Screen().tickGate)));
    EXPECT_EQ(In().cursorX, 250);
    EXPECT_EQ(In().cursorY, 320);
    EXPECT_TRUE(Playing("pause.ogg"));
    EXPECT_FALSE(Playing("level01.ogg"));

    // The frame time runs on while paused, so the first step after the pause
    // takes one frame's time off the clock (16 or 17 whole milliseconds), not
    // the whole pause.
    Frame(p);
    EXPECT_FALSE(Screen().paused);
    EXPECT_EQ(Screen().crosshairX, 250);
    EXPECT_EQ(Screen().crosshairY, 320);
    EXPECT_GE(clock - Screen().clock, 0.016f - 1e-5f);
    EXPECT_LE(clock - Screen().clock, 0.017f + 1e-5f);
    EXPECT_TRUE(Playing("level01.ogg"));
    EXPECT_FALSE(Playing("pause.ogg"));

    // A pause from outside (the program lost the foreground) ends only with P.
    App().PauseGame();
    Idle(5);
    EXPECT_TRUE(Screen().paused);
    Frame(p);
    EXPECT_FALSE(Screen().paused);

    // Escape while paused ends the game with nothing.
    Frame(p);
    Screen().score = 2500;
    InputSnapshot escape;
    escape.Key(dik::kEscape);
    EXPECT_EQ(Frame(escape), kToMenu);
    EXPECT_EQ(Screen().score, 0);
    EXPECT_EQ(App().highscores->pendingScore, 0);
}

TEST_F(Control, WithTheMusicSwitchOffAPausePlaysNoTrack) {
    App().musicOn = false;
    Start();
    PressKey(dik::kP);
    Idle(10);
    PressKey(dik::kP);
    Idle(10);
    EXPECT_EQ(Count("pause.ogg", AudioEventKind::Play), 0);
    EXPECT_EQ(Count("level01.ogg", AudioEventKind::Play), 0);
    // M turns it on: the level track starts.
    PressKey(dik::kM);
    EXPECT_TRUE(Playing("level01.ogg"));
}

TEST_F(Control, AButtonPressedDuringAPauseFiresOnceWhenTheGameGoesOn) {
    StartQuiet();
    InputSnapshot p;
    p.Key(dik::kP);
    Frame(p);
    Frame(At(400, 300, true));
    Frame(At(400, 300, true));
    EXPECT_EQ(W(kCamera).ammo, 6);
    InputSnapshot pHeld = At(400, 300, true);
    pHeld.Key(dik::kP);
    Frame(pHeld);  // the game goes on with the button held
    EXPECT_EQ(Screen().shotPending, 1);
    EXPECT_EQ(W(kCamera).ammo, 5);
    for (int i = 0; i < 5; ++i) Frame(At(400, 300, true));
    EXPECT_EQ(W(kCamera).ammo, 5);
}

TEST_F(Control, TheEdgesScrollWithinTheStageAndDisarmAtItsEnds) {
    Start();
    Layer& front = *Screen().frontLayer;
    Layer& middle = *Screen().middleLayer;
    Layer& back = *Screen().backLayer;

    // Right edge, stage 0: 2 pixels a second for each pixel past 599, up to 800.
    Frame(At(699, 300));
    const float before = front.position;
    Frame(At(699, 300));
    const float step = front.position - before;
    EXPECT_NEAR(step, 100 * 2 / 60.0f, 0.2f);  // dt in whole milliseconds
    EXPECT_NEAR(middle.position, front.position * 0.875f, 0.01f);
    EXPECT_NEAR(back.position, front.position * 0.75f, 0.01f);
    Idle(300);
    // It stops short of 800 by less than the longest step (a 17 ms frame).
    EXPECT_LE(front.position, 800.0f);
    EXPECT_GT(front.position, 800.0f - 100 * 2 * 0.017f - 0.001f);
    EXPECT_EQ(Screen().scrollRightArmed, 0);
    // The left edge is still armed: x 0 scrolls 398 pixels a second.
    Frame(At(0, 300));
    const float atEdge = front.position;
    Idle(60);
    EXPECT_NEAR(atEdge - front.position, 398.0f, 8.0f);
    Idle(120);
    EXPECT_GT(front.position, 0.0f);
    EXPECT_EQ(Screen().scrollLeftArmed, 0);
    // Disarmed until the crosshair has been in the middle band. Just inside
    // the left band the steps are small enough to fit into what is left of
    // the stage.
    const float stopped = front.position;
    ASSERT_GT(stopped, 2 * 2 * 0.017f);
    Frame(At(198, 300));
    Idle(10);
    EXPECT_EQ(front.position, stopped);
    Frame(At(400, 300));
    EXPECT_EQ(Screen().scrollLeftArmed, 1);
    EXPECT_EQ(Screen().scrollRightArmed, 1);
    Frame(At(198, 300));
    Idle(2);
    EXPECT_LT(front.position, stopped);

    // Stage 5 scrolls on around the ring.
    Screen().stage = 5;
    Frame(At(400, 300));
    Frame(At(0, 300));
    Idle(120);
    EXPECT_GT(front.position, 7000.0f);
    EXPECT_LT(front.position, 8000.0f);
    EXPECT_EQ(Screen().scrollLeftArmed, 1);
}

TEST_F(Control, ThePhotoAndTheAlcoholRunDown) {
    Start();
    App().timer->fps = 60;  // gate 4 ticks on every sixth frame
    Screen().photoTaken[3] = true;
    Screen().photoTime = 0.5f;
    Screen().alcoholLevel = 2;
    Frame();
    EXPECT_TRUE(Screen().gaugeVisible);
    EXPECT_EQ(Screen().alcoholLevel, 2);
    EXPECT_TRUE(RunUntil([&] { return !Screen().photoTaken[3]; }, 60));
    EXPECT_EQ(Screen().photoTime, 0.0f);
    EXPECT_TRUE(RunUntil([&] { return !Screen().gaugeVisible; }, 13));
    EXPECT_EQ(Screen().alcoholLevel, 0);
}

TEST_F(Control, TheClockEndsTheGameAfterTheFramesWorldUpdate) {
    Start();
    Screen().score = 4321;
    Screen().clock = 0.01f;
    Screen().kissCount = 5;  // +30 s in this very frame
    EXPECT_EQ(Frame(), kStay);
    EXPECT_GT(Screen().clock, 29.0f);
    Screen().clock = 0.01f;
    EXPECT_EQ(Frame(), kToMenu);
    EXPECT_EQ(App().highscores->pendingScore, 4321);
}

// A machine left on for weeks: the timer's reading goes negative after 24.9
// days and wraps to 0 after 49.7, and the game's clock still runs down by the
// time that passed.
TEST_F(Control, TheClockRunsDownAcrossTheTimersWrap) {
    for (int64_t ms : {(int64_t{1} << 31) - 1000, (int64_t{1} << 32) - 1000}) {
        SCOPED_TRACE(ms);
        Timer& timer = *App().timer;
        test_->clock->Set(timer.startCount + ms * timer.ticksPerSecond / 1000);
        Start();
        const float before = Screen().clock;
        const int32_t from = timer.ElapsedMs();
        Idle(120);  // two seconds at 60 frames a second
        EXPECT_EQ(MsBetween(from, timer.ElapsedMs()), 2000u);
        EXPECT_NEAR(before - Screen().clock, 2.0f, 0.001f);
        // Half a second left: the game ends after 30 frames.
        Screen().clock = 0.5f;
        int frames = 1;
        while (Frame() == kStay && frames < 40) ++frames;
        EXPECT_NEAR(frames, 30, 1);
        EXPECT_LE(Screen().clock, 0.0f);
    }
}

// The real effects: each shot's effect plays its sound and holds its weapon
// back until it has gone.
TEST_F(Control, EachWeaponsShotSoundsAndWaitsForItsEffect) {
    Start();
    ClearWorld();
    UnlockAll();
    struct Case {
        int weapon;
        const char* sound;  // the effect's; none for the straw's and the kiss's misses
        int32_t GameScreen::*flag;
    };
    const Case cases[] = {
        {kCamera, "camera_shot.wav", &GameScreen::flashActive},
        {kWaterBlaster, "blubb03.wav", &GameScreen::splashActive},
        {kWaterBomb, "platsch01.wav", &GameScreen::bombSplashActive},
        {kStraw, nullptr, nullptr},
        {kKiss, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Screen().currentWeapon = c.weapon;
        const int ammo = W(c.weapon).ammo;
        Frame(At(400, 100));
        Shoot();
        EXPECT_TRUE(fired);
        if (c.sound) {
            EXPECT_EQ(Plays(c.sound), 1);
            EXPECT_EQ(Screen().*c.flag, 1);
        }
        Shoot();  // at once again
        EXPECT_EQ(fired, c.sound == nullptr);
        if (!c.sound) continue;
        EXPECT_EQ(Plays(c.sound), 1);
        EXPECT_TRUE(RunUntil([&] { return Screen().*c.flag == 0; }, 60));
        Shoot();
        EXPECT_TRUE(fired);
        EXPECT_EQ(Plays(c.sound), 2);
        if (c.weapon == kCamera || c.weapon == kWaterBomb) {
            EXPECT_EQ(W(c.weapon).ammo, ammo - 2);
        }
        EXPECT_TRUE(RunUntil([&] { return Screen().*c.flag == 0; }, 60));
    }
}

// The whole program from the menu's start button: a game that runs out of
// time with a score that qualifies ends on the name entry; one left with
// Escape on the ranking list.
class ProgramGame : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::LinkGeneratedContent(dir.Path())) GTEST_SKIP() << "no generated content";
        scenario = std::make_unique<testsupport::Scenario>(dir.Path());
        scenario->msPerPoll = 1000.0 / 60.0;
        scenario->maxPolls = 20000;
        driver = std::make_unique<frontendtest::Driver>(*scenario);
    }
    static MenuScreen* Menu(Application& app) {
        return app.currentScreen == app.menuScreen ? static_cast<MenuScreen*>(app.menuScreen)
                                                   : nullptr;
    }
    static GameScreen* Game(Application& app) {
        return app.currentScreen == app.gameScreen ? static_cast<GameScreen*>(app.gameScreen)
                                                   : nullptr;
    }
    static bool InMenu(Application& app) { return Menu(app) != nullptr; }
    static bool InGame(Application& app) { return Game(app) != nullptr; }
    static auto OnPage(int page) {
        return [page](Application& app) { return Menu(app) && Menu(app)->page == page; };
    }
    // From the language choice into a game.
    frontendtest::Driver& IntoAGame() {
        return driver
            ->Click(114 + 97 + 40, 560)  // English
            .Until(InMenu)
            .Click(100, 200)  // start
            .Until(InGame);
    }
    // Back in the menu: note its page and the pending score, then leave by
    // the ranking list.
    void NoteTheMenuAndQuit() {
        driver->Until(InMenu)
            .Do([this](Application& app) {
                page = Menu(app)->page;
                pending = app.highscores->pendingScore;
            })
            .Key(dik::kEscape)  // the name entry gives up for the ranking list
            .Until(OnPage(MenuScreen::kRankingPage))
            .Click(700, 500)
            .Until(OnPage(MenuScreen::kMainPage))
            .Key(dik::kEscape);
        EXPECT_EQ(testsupport::RunGame(*scenario), 0);
        EXPECT_FALSE(scenario->HitPollLimit());
        EXPECT_TRUE(driver->Finished());
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::Scenario> scenario;
    std::unique_ptr<frontendtest::Driver> driver;
    int page = -1, pending = -1;
};

TEST_F(ProgramGame, TheClockRunsOutAndAQualifyingScoreGoesToTheNameEntry) {
    IntoAGame().Do([](Application& app) {
        Game(app)->score = 777;
        Game(app)->clock = 1.0f;
    });
    NoteTheMenuAndQuit();
    EXPECT_EQ(page, MenuScreen::kNameEntryPage);
    EXPECT_EQ(pending, 777);
}

TEST_F(ProgramGame, EscapeLeavesTheGameForTheRankingList) {
    int frames = 0;
    IntoAGame()
        .Until([&](Application&) { return ++frames == 30; })
        .Do([](Application& app) { Game(app)->score = 5000; })
        .Key(dik::kEscape);
    NoteTheMenuAndQuit();
    EXPECT_EQ(page, MenuScreen::kRankingPage);
    EXPECT_EQ(pending, 0);
}

}  // namespace
}  // namespace rulestest
