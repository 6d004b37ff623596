/*
 * Checks how a mission is drawn from the random generator and how its icons appear. Seeding before
 * CreateMission makes the draw repeatable, so one test holds exact counts and another checks the
 * rules over a thousand missions. The last test writes counts and flags straight into the screen
 * and looks at the next frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>

#include "engine/base/random.h"
#include "engine/media/image_region.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

class Missions : public Rules {
  protected:
    // CreateMission changes the quota it is given, from 12 to 18 in the first test, so quota and
    // mode are written anew for each mission.
    void Make(int quota, int mode) {
        Screen().missionQuota = quota;
        Screen().missionMode = mode;
        Screen().CreateMission();
    }
    int Active() {
        return static_cast<int>(
            std::count(std::begin(Screen().missionActive), std::end(Screen().missionActive), true));
    }
};

TEST_F(Missions, AFreshGeneratorGivesTheKnownMissions) {
    Start();
    SeedRand(1);
    Make(12, 3);
    // Kinds D, H and G drawn (and F, unused); four moves.
    const int expected[kKindCount] = {0, 0, 0, 0, 0, 5, 0, 6, 1};
    for (int i = 0; i < kKindCount; ++i) EXPECT_EQ(Screen().missionCounts[i], expected[i]) << i;
    EXPECT_EQ(Screen().MissionCount(Kind::D), 5);
    EXPECT_EQ(Screen().MissionCount(Kind::H), 1);
    EXPECT_EQ(Screen().MissionCount(Kind::G), 6);
    EXPECT_TRUE(Screen().MissionActive(Kind::G));
    EXPECT_FALSE(Screen().MissionActive(Kind::F));
    EXPECT_EQ(Active(), 3);
    // Four kinds and four moves make the eight; a draw more or less would shift the sequence and
    // this value with it.
    EXPECT_EQ(Rand(), 26962);  // eight draws used
    EXPECT_EQ(Screen().missionQuota, 18);

    // The same seed draws the same four kinds, and mode 4 now uses F as well: 8 + 15 + 11 + 8 =
    // 42.
    SeedRand(1);
    Make(42, 4);
    EXPECT_EQ(Screen().MissionCount(Kind::D), 8);
    EXPECT_EQ(Screen().MissionCount(Kind::H), 15);
    EXPECT_EQ(Screen().MissionCount(Kind::G), 11);
    EXPECT_EQ(Screen().MissionCount(Kind::F), 8);
    EXPECT_EQ(Active(), 4);
}

TEST_F(Missions, EveryMissionSplitsItsQuotaOverDifferentKinds) {
    Start();
    struct Case {
        int quota, mode;
    };
    const Case cases[] = {{12, 3}, {36, 3}, {42, 4}, {48, 4}, {6, 4}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            SeedRand(seed);
            Make(c.quota, c.mode);
            // A kind taken twice would leave fewer active kinds than the mode asks for. The
            // previous mission's flags must be gone too, as the screen is the same one.
            ASSERT_EQ(Active(), c.mode) << c.quota << " seed " << seed;
            ASSERT_EQ(std::accumulate(std::begin(Screen().missionCounts),
                                      std::end(Screen().missionCounts), 0),
                      c.quota);
            for (int i = 0; i < kKindCount; ++i)
                ASSERT_EQ(Screen().missionActive[i], Screen().missionCounts[i] >= 1);
        }
    }
}

TEST_F(Missions, TheActiveKindsShowSideBySideInMissionOrderWithTheirCounts) {
    Start();
    ClearWorld();
    Backdrop();
    Frame(At(400, 480));
    std::fill(std::begin(Screen().missionCounts), std::end(Screen().missionCounts), 0);
    std::fill(std::begin(Screen().missionActive), std::end(Screen().missionActive), false);
    // Drawn in mission order, not in the order of the draws.
    const Kind kinds[] = {Kind::H, Kind::I, Kind::F, Kind::C};
    // C is active with a count of 0 and still gets its icon: the flag decides, not the count.
    const int counts[] = {7, 3, 12, 0};
    for (int i = 0; i < 4; ++i) {
        Screen().MissionCount(kinds[i]) = counts[i];
        Screen().MissionActive(kinds[i]) = true;
    }
    Frame();
    struct Slot {
        Kind kind;
        const char* count;
    };
    const Slot slots[] = {{Kind::I, "3"}, {Kind::F, "12"}, {Kind::C, "0"}, {Kind::H, "7"}};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const ImageRegion& icon = *Screen().missionIcons[MissionIndex(slots[j].kind)];
        // The slots begin at 175, 272.5, 370 and 467.5. A fifth would begin at 565, which is why
        // 570 is probed at the end.
        const float x = 175.0f + 97.5f * static_cast<float>(j);
        // The count is printed over the icon's right edge.
        const Rect iconOnly = {0, 0, static_cast<int>(x) + 60, 600};
        EXPECT_TRUE(Drawn(*icon.texture, icon.source, x, 6.5f, 1.0f, 1.0f, false, &iconOnly));
        const Rect countOnly = {static_cast<int>(x) + 64, 0, 800, 600};
        EXPECT_TRUE(TextShown(x + 60.0f, 15.0f, 0.7f, slots[j].count, &countOnly));
    }
    EXPECT_TRUE(ShowsBackdrop(570, 62));  // no fifth icon
}

}  // namespace
}  // namespace rulestest
