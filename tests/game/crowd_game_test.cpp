#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/app/input.h"
#include "game_fixture.h"

namespace gametest {
namespace {

// The crowd in whole games on the real tables: the first crowd, and the
// spawner's counts against the world's entities over long runs.
class CrowdGame : public Game {
  protected:
    // One frame of the game without drawing it.
    int Step(platform::InputSnapshot s = {}) {
        Script().Push(s);
        App().input->Poll();
        return Screen().Update();
    }

    // What lives in the world, counted from the entities.
    struct Census {
        int walkers[kZoneCount][kKindCount] = {};
        int seagulls = 0, clouds = 0, fins = 0, boats = 0, skiers = 0, free = 0;
    };
    Census Count() {
        Census c;
        for (const Entity& e : Screen().entities) {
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

    // The spawner's counts and flags say what the world holds, within the caps.
    testing::AssertionResult CountsHold() {
        GameScreen& g = Screen();
        const Census c = Count();
        std::ostringstream out;
        const int caps[kZoneCount] = {7, 5, 3};  // a stage end only lowers zone 0's
        for (int z = 0; z < kZoneCount; ++z) {
            for (Kind k : kLiveCountOrder) {
                const int live = c.walkers[z][static_cast<int>(k)];
                if (g.LiveCount(z, k) != live || live > caps[z])
                    out << " zone " << z << " kind " << static_cast<int>(k) << ": count "
                        << g.LiveCount(z, k) << ", live " << live << ";";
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

}  // namespace
}  // namespace gametest
