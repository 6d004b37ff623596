#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <sstream>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/base/random.h"
#include "engine/media/renderer.h"
#include "engine/score/highscore_table.h"
#include "frontend/menu_screen.h"
#include "game/weapon.h"
#include "game_fixture.h"
#include "marksman.h"
#include "program/program.h"
#include "test_platform.h"

namespace gametest {
namespace {

using replay::Marksman;

// What lives in the world, counted from the entities.
struct Census {
    int walkers[kZoneCount][kKindCount] = {};
    int seagulls = 0, clouds = 0, fins = 0, boats = 0, skiers = 0, free = 0;
};

Census CountWorld(const GameScreen& g) {
    Census c;
    for (const Entity& e : g.entities) {
        if (e.type == type::kFree) ++c.free;
        if (IsWalkerType(e.type)) {
            const Kind k = KindOfType(e.type);
            if (k == Kind::F)
                ++c.seagulls;
            else if (e.group >= 0 && e.group < kZoneCount)
                ++c.walkers[e.group][static_cast<int>(k)];
        }
        c.clouds += e.type == type::kCloud;
        c.fins += e.type == type::kSharkFin;
        c.boats += e.type == type::kMotorboat;
        c.skiers += e.type == type::kWaterSkier;
    }
    return c;
}

// The spawner's counts and flags say what the world holds, and no kind's
// count in a zone rises above the zone's cap (`before` is the world one frame
// earlier). A stage end lowers zone 0's cap from 7 to 5 while more may still
// walk there: those may stay, but no more come.
testing::AssertionResult CountsFollowTheWorld(GameScreen& g, const Census& before) {
    const Census c = CountWorld(g);
    std::ostringstream out;
    for (int z = 0; z < kZoneCount; ++z) {
        for (Kind k : kLiveCountOrder) {
            const int live = c.walkers[z][static_cast<int>(k)];
            const bool rose = live > before.walkers[z][static_cast<int>(k)];
            if (g.LiveCount(z, k) != live || (rose && live > g.zoneCaps[z]))
                out << " zone " << z << " kind " << static_cast<int>(k) << ": count "
                    << g.LiveCount(z, k) << ", live " << live << ", cap " << g.zoneCaps[z] << ";";
        }
    }
    if (g.seagullCount != c.seagulls || c.seagulls > g.seagullCap)
        out << " seagulls " << g.seagullCount << " for " << c.seagulls << ";";
    if (g.cloudCount != c.clouds || c.clouds > g.cloudCap)
        out << " clouds " << g.cloudCount << " for " << c.clouds << ";";
    if (g.sharkActive != (c.fins > 0 ? 1 : 0) || c.fins > 1)
        out << " shark " << g.sharkActive << " for " << c.fins << " fins;";
    if (g.pairActive != (c.boats > 0 ? 1 : 0) || c.boats > 1 || c.skiers > 1)
        out << " pair " << g.pairActive << " for " << c.boats << " boats, " << c.skiers
            << " skiers;";
    if (out.str().empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << out.str();
}

// The crowd in whole games on the real tables: the first crowd, and the
// spawner's counts against the world's entities over long runs.
class CrowdGame : public Game {
  protected:
    // One pass of the frame loop without the drawing: the timer is ticked
    // as after a presented frame, so the gates follow the frame rate.
    int Step(platform::InputSnapshot s = {}) {
        Script().Push(s);
        App().input->Poll();
        const int code = Screen().Update();
        App().timer->Tick();
        return code;
    }

    void EnterGame() {
        Game::EnterGame();
        last_ = Count();
    }
    Census Count() { return CountWorld(Screen()); }
    // Against the world at the check before (or at the game's start).
    testing::AssertionResult CountsHold() {
        const testing::AssertionResult held = CountsFollowTheWorld(Screen(), last_);
        last_ = Count();
        return held;
    }

  private:
    Census last_;
};

TEST_F(CrowdGame, TheFirstCrowdIsTwentyFourWalkersOfZoneZeroByKind) {
    EnterGame();
    const Census c = Count();
    const struct {
        Kind kind;
        int count;
    } expected[] = {{Kind::A, 2}, {Kind::B, 3}, {Kind::C, 3}, {Kind::D, 3}, {Kind::E, 2},
                    {Kind::F, 0}, {Kind::G, 4}, {Kind::H, 4}, {Kind::I, 3}};
    for (const auto& e : expected) {
        SCOPED_TRACE(static_cast<int>(e.kind));
        EXPECT_EQ(c.walkers[0][static_cast<int>(e.kind)], e.count);
        EXPECT_EQ(c.walkers[1][static_cast<int>(e.kind)], 0);
        EXPECT_EQ(c.walkers[2][static_cast<int>(e.kind)], 0);
    }
    EXPECT_EQ(c.seagulls + c.clouds + c.fins + c.boats + c.skiers, 0);
    EXPECT_TRUE(CountsHold());
    // Fourteen walk in from x -400; the others start at zone 0's place.
    int walkingIn = 0, walkers = 0;
    for (const Entity& e : Screen().entities) {
        if (!IsWalkerType(e.type)) continue;
        ++walkers;
        if (e.x == -400.0f)
            ++walkingIn;
        else
            EXPECT_EQ(e.x, 1270.0f);
        EXPECT_EQ(e.state, 0);
    }
    EXPECT_EQ(walkers, 24);
    EXPECT_EQ(walkingIn, 14);
    EXPECT_TRUE(IsWalkerType(Screen().entities[223].type));  // the scene leaves it free
}

// Minutes of play without a shot: the spawner fills the zones to their caps
// and its counts follow the world frame by frame.
TEST_F(CrowdGame, CountsHoldOverALongRunAtThreeFrameRates) {
    for (double fps : {60.0, 30.0, 144.0}) {
        SCOPED_TRACE(fps);
        msPerFrame = 1000.0 / fps;
        EnterGame();
        const int frames = static_cast<int>(fps * 180);  // three minutes of game time
        int peak[kZoneCount] = {}, peakGulls = 0, peakClouds = 0, fins = 0, pairs = 0;
        bool fin = false, pair = false;
        for (int f = 0; f < frames; ++f) {
            Screen().clock = 100.0f;  // the run outlasts a game's clock
            ASSERT_EQ(Step(), kStay);
            const testing::AssertionResult held = CountsHold();
            ASSERT_TRUE(held) << "frame " << f;
            const Census c = Count();
            for (int z = 0; z < kZoneCount; ++z)
                for (int k = 0; k < kKindCount; ++k) peak[z] = std::max(peak[z], c.walkers[z][k]);
            peakGulls = std::max(peakGulls, c.seagulls);
            peakClouds = std::max(peakClouds, c.clouds);
            if (c.fins && !fin) ++fins;
            if (c.boats && !pair) ++pairs;
            fin = c.fins > 0;
            pair = c.boats > 0;
        }
        std::printf(
            "[ crowd    ] %.0f fps, %d frames: most of one kind per zone %d/%d/%d, "
            "seagulls %d, clouds %d, shark fins %d, boat pairs %d, %d slots free\n",
            fps, frames, peak[0], peak[1], peak[2], peakGulls, peakClouds, fins, pairs,
            Count().free);
        // Nobody is shot, so the zones fill up and stay full.
        EXPECT_EQ(peak[0], 7);
        EXPECT_EQ(peak[1], 5);
        EXPECT_EQ(peak[2], 3);
    }
}

// Minutes of play with shots at live walkers with all five weapons: the
// counts follow the vanishings as they follow the spawns.
TEST_F(CrowdGame, CountsHoldOverALongRunWithShotsAtThreeFrameRates) {
    for (double fps : {60.0, 30.0, 144.0}) {
        SCOPED_TRACE(fps);
        msPerFrame = 1000.0 / fps;
        EnterGame();
        GameScreen& g = Screen();
        for (int w = 1; w < kWeaponCount; ++w) g.WeaponUnlocked(w) = 1;
        Marksman bot(false);
        const int frames = static_cast<int>(fps * 180);
        int vanished = 0, weapon = 0, shotsWithWeapon = 0;
        for (int f = 0; f < frames;) {
            std::vector<platform::InputSnapshot> polls;
            if (shotsWithWeapon == 12 ||
                (weapon == kWaterBomb && g.weapons[kWaterBomb]->ammo < 1)) {
                weapon = (weapon + 1) % kWeaponCount;
                if (weapon == kWaterBomb) g.weapons[kWaterBomb]->ammo = 5;
                shotsWithWeapon = 0;
                polls = bot.Choose(weapon);
            } else {
                const int before = bot.shots;
                polls = bot.Next(g, *App().input);
                shotsWithWeapon += bot.shots - before;
            }
            polls.push_back({});
            for (const platform::InputSnapshot& s : polls) {
                g.clock = 100.0f;  // the run outlasts a game's clock
                ASSERT_EQ(Step(s), kStay);
                for (int32_t n : g.kindVanished) vanished += n;
                ASSERT_TRUE(CountsHold()) << "frame " << f;
                ++f;
            }
        }
        std::printf(
            "[ crowd    ] %.0f fps, %d frames with %d shots: %d walkers vanished, "
            "score %d, stage %d\n",
            fps, frames, bot.shots, vanished, g.score, g.stage);
        EXPECT_GT(vanished, 20);
    }
}

// A table full of entities in a running game: every spawn fails (the
// shots' own effects too), no count or flag moves without its entity, and
// once slots are free again the spawner fills them.
TEST_F(CrowdGame, AFullTableInARunningGameLosesNoCount) {
    EnterGame();
    GameScreen& g = Screen();
    std::vector<Entity*> fillers;
    for (Entity& e : g.entities)
        if (e.type == type::kFree) {
            e.type = type::kObstacle;  // no picture: it takes no shot
            fillers.push_back(&e);
        }
    Marksman bot(false);
    std::deque<platform::InputSnapshot> polls;
    int vanished = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        if (polls.empty()) {
            for (const platform::InputSnapshot& s : bot.Next(g, *App().input)) polls.push_back(s);
            polls.push_back({});
        }
        g.clock = 100.0f;
        ASSERT_EQ(Step(polls.front()), kStay);
        polls.pop_front();
        for (int32_t n : g.kindVanished) vanished += n;
        ASSERT_TRUE(CountsHold()) << "frame " << f;
    }
    EXPECT_GT(vanished, 0);
    const Census full = Count();

    for (Entity* e : fillers)
        if (e->type == type::kObstacle) e->type = type::kFree;
    for (int f = 0; f < 60 * 60; ++f) {
        g.clock = 100.0f;
        ASSERT_EQ(Step(), kStay);
        ASSERT_TRUE(CountsHold()) << "frame " << f;
    }
    const Census freed = Count();
    int before = 0, after = 0;
    for (int z = 0; z < kZoneCount; ++z)
        for (int k = 0; k < kKindCount; ++k) {
            before += full.walkers[z][k];
            after += freed.walkers[z][k];
        }
    std::printf(
        "[ crowd    ] a full table: %d walkers vanished, %d walkers live; a minute after "
        "the slots were freed, %d\n",
        vanished, before, after);
    EXPECT_GT(after, before);
}

// Below 12 frames a second (0 before the timer has measured a rate) every
// gate ticks in every frame; at thousands a second they tick rarely. Either
// way the walkers shot react, vanish and give their slots back.
TEST_F(CrowdGame, ReactionsEndAtAVeryLowAndAVeryHighFrameRate) {
    for (double ms : {1500.0, 0.25}) {
        SCOPED_TRACE(ms);
        msPerFrame = ms;
        EnterGame();
        GameScreen& g = Screen();
        // The timer measures the rate over a second.
        for (double t = 0; t < 1500.0; t += ms) {
            g.clock = 100.0f;
            Step();
        }
        Marksman bot(false);
        int frames = 0, vanished = 0;
        for (; vanished < 3 && frames < 40000;) {
            std::vector<platform::InputSnapshot> polls = bot.Next(g, *App().input);
            polls.push_back({});
            for (const platform::InputSnapshot& s : polls) {
                g.clock = 100.0f;
                ASSERT_EQ(Step(s), kStay);
                ++frames;
                for (int32_t n : g.kindVanished) vanished += n;
                ASSERT_TRUE(CountsHold()) << "frame " << frames;
            }
        }
        std::printf(
            "[ crowd    ] %d frames a second: %d walkers vanished after %d shots in %d "
            "frames\n",
            App().timer->fps, vanished, bot.shots, frames);
        EXPECT_GE(vanished, 3);
    }
}

// One whole game on an application of its own: a fresh test platform, so
// that two games start alike; the frames are driven one poll at a time and
// drawn every 30th, and the end goes to the menu as the frame loop goes.
struct Outcome {
    int page = -1, pending = -1, score = 0, stage = 0, shots = 0, frames = 0;
    int vanished[kKindCount] = {};
    // Times a kind in zone 0 came up to the cap that the stage end lowered.
    int filledAfterStageEnd = 0;
    bool operator==(const Outcome& o) const {
        return page == o.page && pending == o.pending && score == o.score && stage == o.stage &&
               shots == o.shots && frames == o.frames &&
               filledAfterStageEnd == o.filledAfterStageEnd &&
               std::equal(std::begin(vanished), std::end(vanished), std::begin(o.vanished));
    }
};

class Program {
  public:
    Program() : linked(testsupport::LinkGeneratedContent(dir.Path())) {
        if (!linked) return;
        test = testsupport::MakeTestPlatform(dir.Path());
        test->input->beforeRead = [this] { test->clock->AdvanceMs(1000.0 / 60.0); };
        if (test->platform.start) {
            EXPECT_TRUE(test->platform.start());
        }
        app.Init(test->platform, screens);
    }
    ~Program() {
        if (!linked) return;
        if (app.currentScreen && app.currentScreen->soundBank) app.currentScreen->Leave();
        app.Shutdown();
        if (test->platform.stop) test->platform.stop();
    }
    void Enter(Screen* screen) {
        if (app.currentScreen && app.currentScreen->soundBank) app.currentScreen->Leave();
        app.currentScreen = screen;
        screen->Enter();
    }
    int Frame(const platform::InputSnapshot& s, bool draw) {
        test->input->Push(s);
        app.input->Poll();
        const int code = app.currentScreen->Update();
        if (code == kStay && draw) {
            if (app.renderer->BeginScene()) {
                app.currentScreen->Render();
                app.renderer->EndScene();
            }
            app.renderer->Present();
        }
        app.timer->Tick();
        return code;
    }

    testsupport::TempDir dir;
    bool linked;
    std::unique_ptr<testsupport::TestPlatform> test;
    Application app;
    ProgramScreens screens;
};

// The marksman shoots the mission's walkers until the first mission is done;
// then the game runs out its time.
Outcome PlayAWholeGame(uint32_t seed) {
    Outcome out;
    Program program;
    if (!program.linked) return out;
    Application& app = program.app;
    SeedRand(seed);
    program.Enter(app.gameScreen);
    GameScreen& g = *static_cast<GameScreen*>(app.gameScreen);
    Marksman bot(true);
    std::deque<platform::InputSnapshot> polls;
    Census last = CountWorld(g);
    for (int code = kStay; code == kStay && out.frames < 60 * 600;) {
        if (polls.empty()) {
            if (g.stage == 0)
                for (const platform::InputSnapshot& s : bot.Next(g, *app.input)) polls.push_back(s);
            polls.push_back({});
        }
        code = program.Frame(polls.front(), out.frames % 30 == 0);
        polls.pop_front();
        ++out.frames;
        if (code != kStay) break;
        for (Kind k : kMissionOrder) out.vanished[static_cast<int>(k)] += g.KindVanished(k);
        const testing::AssertionResult held = CountsFollowTheWorld(g, last);
        EXPECT_TRUE(held) << "frame " << out.frames;
        if (!held) break;
        const Census now = CountWorld(g);
        if (g.stage >= 1)
            for (int k = 0; k < kKindCount; ++k)
                if (now.walkers[0][k] > last.walkers[0][k] && now.walkers[0][k] == g.zoneCaps[0])
                    ++out.filledAfterStageEnd;
        last = now;
    }
    out.score = g.score;
    out.stage = g.stage;
    out.shots = bot.shots;
    program.Enter(app.menuScreen);
    out.page = static_cast<MenuScreen*>(app.menuScreen)->page;
    out.pending = app.highscores->pendingScore;
    return out;
}

TEST(WholeGame, AMissionIsDoneAndTheGameEndsOnTheNameEntryTheSameWayTwice) {
    const uint32_t seed = 2024;
    const Outcome first = PlayAWholeGame(seed);
    if (first.frames == 0) GTEST_SKIP() << "no generated content";
    EXPECT_EQ(first.page, MenuScreen::kNameEntryPage);
    EXPECT_GE(first.stage, 1);  // a mission completed
    EXPECT_GT(first.pending, 0);
    EXPECT_EQ(first.pending, first.score);
    // 120 s and the 90 s of the stage end, at least.
    EXPECT_GE(first.frames, 60 * 210);
    // The time after the stage end fills zone 0 up to its lowered cap, and
    // never past it.
    EXPECT_GT(first.filledAfterStageEnd, 0);
    std::printf(
        "[ crowd    ] a whole game: %d frames, %d shots, score %d, stage %d, zone 0 filled to "
        "the lowered cap %d times; vanished A %d B %d C %d D %d E %d F %d G %d H %d I %d\n",
        first.frames, first.shots, first.score, first.stage, first.filledAfterStageEnd,
        first.vanished[0], first.vanished[1], first.vanished[2], first.vanished[3],
        first.vanished[4], first.vanished[5], first.vanished[6], first.vanished[7],
        first.vanished[8]);
    const Outcome second = PlayAWholeGame(seed);
    EXPECT_TRUE(first == second) << "score " << second.score << ", frames " << second.frames
                                 << ", shots " << second.shots;
}

}  // namespace
}  // namespace gametest
