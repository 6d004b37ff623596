/*
 * Tests the rules that turn shots, vanished walkers and counters into unlocks, bonuses, messages,
 * music and new stages. Most tests set the counters by hand in an emptied world and call
 * ApplyRules directly, which leaves the clock and the walkers out of it; the rest run whole frames
 * where timing, input or drawing order matters. Several rewards are paid one pass after their
 * condition is met, so an extra pass often precedes the check. Sounds are counted from a mark
 * taken in the audio log, which keeps earlier plays out of the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <numeric>
#include <string>

#include "engine/app/application.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/base/random.h"
#include "game/layer.h"
#include "game/weapon.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

using platform::AudioEventKind;

class WorldRules : public Rules {
  protected:
    void StartEmpty() {
        Start();
        ClearWorld();
    }
    // The rules alone, as after a walk in which these walkers vanished.
    void Vanish(std::initializer_list<std::pair<Kind, int>> vanished) {
        // The count is assigned, not added, so a kind listed twice in one call would keep just its
        // last number.
        for (auto [kind, n] : vanished) Screen().KindVanished(kind) = n;
        Screen().ApplyRules();
        // Without this the next direct call of ApplyRules would count the same walkers as vanished
        // once more.
        std::fill(std::begin(Screen().kindVanished), std::end(Screen().kindVanished), 0);
    }
    // A shot that is pending but not consumed is what the rules take for a miss. The pending flag
    // is dropped afterwards so that the following passes do not see a second miss.
    void Missed() {
        Screen().shotPending = 1;
        Screen().shotConsumed = 0;
        Screen().ApplyRules();
        Screen().shotPending = 0;
    }
    // The id indexes the table directly, so it must stay below 10; the tests pass 6, 7 and 9. Only
    // plays logged at or after `from` count.
    int JinglePlays(int id, size_t from) const {
        const char* names[] = {
            "", "", "", "", "", "", "jingle01.ogg", "jingle02.ogg", "", "jingle03.ogg"};
        return Count(names[id], AudioEventKind::Play, from);
    }
    int Live(int t) {
        return static_cast<int>(std::count_if(Screen().entities.begin(), Screen().entities.end(),
                                              [t](const Entity& e) { return e.type == t; }));
    }
    bool Shown(Message m) { return Screen().MessageShown(m); }
    // Flags and timer stay set from one pass to the next, so a test clears them to prove that a
    // later pass did or did not raise the message itself.
    void ClearMessages() {
        std::fill(std::begin(Screen().messageShown), std::end(Screen().messageShown), false);
        Screen().messageTimer = 0;
    }
    // Counts that keep the stage from ending.
    void KeepStage() {
        // A stage ends once all mission counts are zero. Kind G serves as the remainder because no
        // test that calls this lets a G walker vanish.
        std::fill(std::begin(Screen().missionCounts), std::end(Screen().missionCounts), 0);
        Screen().MissionCount(Kind::G) = 50;
    }
};

TEST_F(WorldRules, AShotThatNothingTakesIsMissedAndTheCameraShowsTheEmptyScene) {
    StartEmpty();
    for (int t : {tmpl::kCameraFlash, tmpl::kBlasterSplash})
        Screen().fixedTemplates[t].type = type::kNone22;
    Frame(At(400, 300));
    // Both streaks are started by hand, so that the miss has something to break.
    Screen().TrioSeen(Kind::C) = 1;
    Screen().runCount = 3;
    ClickAt(400, 300);
    EXPECT_TRUE(Screen().photoTaken[16]);
    // The photo time starts near one second and may already have lost the time of the shot's own
    // frame, hence a lower bound and not an exact value.
    EXPECT_GT(Screen().photoTime, 0.9f);
    EXPECT_EQ(Screen().TrioSeen(Kind::C), 0);
    EXPECT_EQ(Screen().runCount, 0);
    // It shows for a second: 60 frames at 60 a second, counted from the
    // frame of the shot (frames of 16 or 17 whole milliseconds).
    int shown = 1;
    // The bound of 200 ends the loop even if the photo never goes away; the check after it then
    // fails.
    while (shown < 200) {
        Frame();
        if (!Screen().photoTaken[16]) break;
        ++shown;
    }
    EXPECT_NEAR(shown, 60, 1);
    EXPECT_EQ(Screen().photoTime, 0.0f);

    // Taken by an obstacle: no photo, the streaks go on.
    Screen().ClearPhoto();
    // The obstacle lies under the click at 400, 300, so the same shot as before is now consumed.
    ASSERT_NE(Place(type::kObstacle, 350.0f, 250.0f, 100, 100, 20), nullptr);
    Screen().TrioSeen(Kind::C) = 1;
    Screen().runCount = 3;
    ClickAt(400, 300);
    EXPECT_EQ(Screen().shotConsumed, 1);
    EXPECT_FALSE(Screen().photoTaken[16]);
    EXPECT_EQ(Screen().TrioSeen(Kind::C), 1);
    EXPECT_EQ(Screen().runCount, 3);
    Frame();

    // Another weapon's miss takes no photo but breaks the streaks.
    Screen().WeaponUnlocked(kWaterBlaster) = 1;
    Screen().currentWeapon = kWaterBlaster;
    ClickAt(100, 450);
    // Shows that the blaster really fired; without this a refused shot could be mistaken for one
    // that takes no photo.
    EXPECT_EQ(Screen().shotPending, 1);
    EXPECT_FALSE(Screen().photoTaken[16]);
    EXPECT_EQ(Screen().TrioSeen(Kind::C), 0);
    EXPECT_EQ(Screen().runCount, 0);
}

TEST_F(WorldRules, EachUnlockComesOnceWithItsMessageAndJingle) {
    StartEmpty();
    struct Case {
        const char* what;
        std::function<void(GameScreen&)> setup;
        int weapon;
        Message message;
        int jingle;
    };
    const Case cases[] = {
        {"the swap puzzle solved",
         [](GameScreen& g) { std::copy(g.swapItemIds, g.swapItemIds + 5, g.swapSlots); },
         kWaterBlaster, Message::BlasterEarned, 6},
        {"the four targets in order",
         [](GameScreen& g) {
             const int32_t order[4] = {1, 2, 3, 4};
             std::copy(order, order + 4, g.orderList4);
             g.orderCount4 = 4;
         },
         kStraw, Message::StrawEarned, 7},
        {"the three targets in order",
         [](GameScreen& g) {
             const int32_t order[3] = {1, 2, 3};
             std::copy(order, order + 3, g.orderList3);
             g.orderCount3 = 3;
         },
         kKiss, Message::KissEarned, 6},
        {"the water bomb's second step",
         [](GameScreen& g) {
             // Both steps are set by hand, which leaves out the score and the prop hits that
             // normally bring the first one.
             g.bombStepOne = 1;
             g.bombStepTwo = 1;
         },
         kWaterBomb, Message::BombEarned, 6},
    };
    // The cases share one game and their setups stay in force, so the second ApplyRules of each
    // sees its condition still met or already used up. The mark is taken anew per case because
    // three of them play the same jingle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMessages();
        const size_t mark = LogMark();
        c.setup(Screen());
        Screen().ApplyRules();
        EXPECT_EQ(Screen().WeaponUnlocked(c.weapon), 1);
        EXPECT_TRUE(Shown(c.message));
        EXPECT_EQ(Screen().messageTimer, 25);
        EXPECT_EQ(JinglePlays(c.jingle, mark), 1);
        ClearMessages();
        Screen().ApplyRules();
        EXPECT_FALSE(Shown(c.message));
        EXPECT_EQ(JinglePlays(c.jingle, mark), 1);
    }
    // The list of three is emptied when it is judged, but the list of four stays full. Its reward
    // must therefore be held back by something other than the count.
    EXPECT_EQ(Screen().orderCount3, 0);
    EXPECT_EQ(Screen().orderCount4, 4);  // never reset
}

TEST_F(WorldRules, AWrongOrderLosesItsRewardForTheGame) {
    StartEmpty();
    // Each list has its full length and the right numbers, with two neighbours swapped, so only
    // the order can make it fail.
    const int32_t four[4] = {1, 2, 4, 3};
    std::copy(four, four + 4, Screen().orderList4);
    Screen().orderCount4 = 4;
    const int32_t seven[7] = {1, 2, 3, 4, 5, 7, 6};
    std::copy(seven, seven + 7, Screen().orderList7);
    Screen().orderCount7 = 7;
    const int32_t three[3] = {2, 1, 3};
    std::copy(three, three + 3, Screen().orderList3);
    Screen().orderCount3 = 3;
    const size_t mark = LogMark();
    // Several passes show that a full but wrong list is not accepted on a later look either.
    for (int i = 0; i < 3; ++i) Screen().ApplyRules();
    EXPECT_EQ(Screen().WeaponUnlocked(kStraw), 0);
    EXPECT_EQ(Screen().WeaponUnlocked(kKiss), 0);
    EXPECT_EQ(Screen().score, 0);
    // Six is the starting capacity; the right order of seven would have raised it to 8.
    EXPECT_EQ(Screen().weapons[kCamera]->maxAmmo, 6);
    EXPECT_EQ(JinglePlays(7, mark) + JinglePlays(6, mark), 0);
}

TEST_F(WorldRules, TheSevenTargetsInOrderGiveABonusAndLargerCapacities) {
    StartEmpty();
    Frame(At(300, 400));
    Screen().weapons[kCamera]->ammo = 2;
    for (int i = 0; i < 7; ++i) Screen().orderList7[i] = i + 1;
    Screen().orderCount7 = 7;
    const size_t mark = LogMark();
    Screen().ApplyRules();
    EXPECT_EQ(Screen().score, 1000);
    EXPECT_TRUE(Screen().popupVisible);
    EXPECT_EQ(Screen().popupValue, 1000);
    // The popup appears at the cursor, 80 pixels higher: the mouse at 300, 400 gives 300, 320.
    EXPECT_FLOAT_EQ(Screen().popupX, 300.0f);
    EXPECT_FLOAT_EQ(Screen().popupY, 320.0f);
    EXPECT_EQ(Screen().messageTimer, 5);
    EXPECT_EQ(JinglePlays(7, mark), 1);
    EXPECT_EQ(Screen().weapons[kCamera]->maxAmmo, 8);
    EXPECT_EQ(Screen().weapons[kWaterBomb]->maxAmmo, 7);
    // Only the capacity grows. The two films left are not topped up.
    EXPECT_EQ(Screen().weapons[kCamera]->ammo, 2);
    // The emptied list is what keeps the next pass from paying the 1000 points again.
    EXPECT_EQ(Screen().orderCount7, 0);
    Screen().ApplyRules();
    EXPECT_EQ(Screen().score, 1000);
}

TEST_F(WorldRules, TheWaterBombUnlocksInTwoStepsAndThenRefillsEvery5000Points) {
    StartEmpty();
    Screen().fixedTemplates[tmpl::kBombRefill].type = type::kBombRefill;
    Screen().bombPropHits = 5;
    // With the prop hits already there, 9999 points are still too few for the first step, while
    // 12345 are enough.
    Screen().score = 9999;
    Screen().ApplyRules();
    EXPECT_EQ(Screen().bombStepOne, 0);
    Screen().score = 12345;
    Screen().ApplyRules();
    EXPECT_EQ(Screen().bombStepOne, 1);
    EXPECT_EQ(Screen().WeaponUnlocked(kWaterBomb), 0);
    Screen().bombStepTwo = 1;
    Screen().ApplyRules();
    EXPECT_EQ(Screen().WeaponUnlocked(kWaterBomb), 1);
    // The first refill is due 5000 points after the score at the unlocking, not at a round number:
    // 12345 + 5000 = 17345. One point less, tried below, must bring nothing.
    EXPECT_EQ(Screen().nextRefillScore, 17345);
    EXPECT_EQ(Live(type::kBombRefill), 0);

    Screen().score = 17344;
    Screen().ApplyRules();
    EXPECT_EQ(Live(type::kBombRefill), 0);

    // One draw of the generator per refill picks its place.
    const float places[5][3] = {{2921.0f, 296.0f, 0.5f},
                                {4034.0f, 132.0f, 0.25f},
                                {4395.0f, 378.0f, 0.25f},
                                {6128.0f, 285.0f, 0.25f},
                                {6658.0f, 359.0f, 0.25f}};
    for (uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u}) {
        SeedRand(seed);
        // The generator is read ahead and then seeded again, so `first` predicts the draw that the
        // rule will make. If the rule drew more or less than once, the next Rand after it would
        // not be `second`.
        const int first = Rand(), second = Rand();
        SeedRand(seed);
        // An empty world makes the refill the sole entity with a type other than 0, which the
        // search below relies on.
        ClearWorld();
        Screen().score = Screen().nextRefillScore;
        Screen().ApplyRules();
        EXPECT_EQ(Rand(), second) << "seed " << seed;
        // This has to stop the test on failure, since the result of the search is dereferenced
        // without a check.
        ASSERT_EQ(Live(type::kBombRefill), 1);
        const Entity& refill = *std::find_if(Screen().entities.begin(), Screen().entities.end(),
                                             [](const Entity& e) { return e.type != 0; });
        EXPECT_EQ(refill.x, places[first % 5][0]);
        EXPECT_EQ(refill.y, places[first % 5][1]);
        EXPECT_EQ(refill.scale, places[first % 5][2]);
        EXPECT_EQ(refill.depth, 4);
        EXPECT_EQ(Screen().nextRefillScore, Screen().score + 5000);
    }

    // A large bonus still brings one refill, counted on from the new score.
    ClearWorld();
    // The score passes several steps of 5000 at once. Counting on from the old threshold would
    // leave it behind the score and bring another refill on the next pass.
    Screen().score = Screen().nextRefillScore + 30000;
    Screen().ApplyRules();
    EXPECT_EQ(Live(type::kBombRefill), 1);
    EXPECT_EQ(Screen().nextRefillScore, Screen().score + 5000);

    // With every slot taken the threshold moves on all the same.
    for (Entity& e : Screen().entities) e.type = type::kNone22;
    Screen().score = Screen().nextRefillScore;
    Screen().ApplyRules();
    EXPECT_EQ(Live(type::kBombRefill), 0);
    EXPECT_EQ(Screen().nextRefillScore, Screen().score + 5000);
}

TEST_F(WorldRules, TenBonusPropHitsBringTheThreeBonusProps) {
    StartEmpty();
    // The three templates get a type that nothing else in the emptied world has, so that Live can
    // count what is made from them.
    for (int t : {tmpl::kBonusProp1, tmpl::kBonusProp2, tmpl::kBonusProp3})
        Screen().fixedTemplates[t].type = type::kNone22;
    // The rule wants exactly ten hits: eleven bring nothing, and reaching ten sets the counter
    // back to 0.
    Screen().bonusPropHits = 11;
    Screen().ApplyRules();
    EXPECT_EQ(Live(type::kNone22), 0);
    Screen().bonusPropHits = 10;
    Screen().ApplyRules();
    EXPECT_EQ(Live(type::kNone22), 3);
    EXPECT_EQ(Screen().bonusPropHits, 0);
}

TEST_F(WorldRules, TheStrawOnAnythingButADrinkEmptiesTheGauge) {
    StartEmpty();
    struct Case {
        int weapon, consumed, drank;
        int level;
        bool gauge;
    };
    const Case cases[] = {
        {kStraw, 1, 0, 0, false},    // hit something else
        {kStraw, 1, 1, 300, false},  // hit a drink: Update shows the gauge again
        {kStraw, 0, 0, 300, true},   // hit nothing
        {kCamera, 1, 0, 300, true},  // another weapon
    };
    for (const Case& c : cases) {
        Screen().currentWeapon = c.weapon;
        // The cases share one screen, and the first two change the level or the gauge, so
        // everything is set again for each.
        Screen().alcoholLevel = 300;
        Screen().gaugeVisible = true;
        Screen().shotPending = 1;
        Screen().shotConsumed = c.consumed;
        Screen().drankThisFrame = c.drank;
        Screen().ApplyRules();
        EXPECT_EQ(Screen().alcoholLevel, c.level);
        EXPECT_EQ(Screen().gaugeVisible, c.gauge);
    }
}

TEST_F(WorldRules, FiveKissesGiveThirtySecondsOnce) {
    StartEmpty();
    Screen().kissCount = 5;
    const float clock = Screen().clock;
    Screen().ApplyRules();
    EXPECT_FLOAT_EQ(Screen().clock, clock + 30.0f);
    EXPECT_TRUE(Shown(Message::ThirtySeconds));
    // The count itself moves on to 6 when the time is given, so the condition of exactly five no
    // longer holds on the next pass.
    EXPECT_EQ(Screen().kissCount, 6);
    Screen().ApplyRules();
    EXPECT_FLOAT_EQ(Screen().clock, clock + 30.0f);
}

TEST_F(WorldRules, TheTrioOfKindsCEAndBGivesItsBonusInTheFrameAfter) {
    StartEmpty();
    KeepStage();
    const size_t mark = LogMark();
    const float clock = Screen().clock;
    Vanish({{Kind::C, 1}});
    Vanish({{Kind::B, 1}});
    Vanish({{Kind::E, 1}});
    // The third kind is noted only after this pass has looked for a complete trio, so nothing is
    // paid yet. The empty pass that follows finds all three and pays.
    EXPECT_EQ(Screen().score, 0);
    Vanish({});
    EXPECT_EQ(Screen().score, 10000);
    EXPECT_FLOAT_EQ(Screen().clock, clock + 20.0f);
    EXPECT_TRUE(Shown(Message::TwentySeconds));
    EXPECT_EQ(Screen().messageTimer, 25);
    EXPECT_TRUE(Screen().popupVisible);
    EXPECT_EQ(JinglePlays(7, mark), 1);
    // Once a game.
    Vanish({{Kind::C, 1}, {Kind::E, 1}, {Kind::B, 1}});
    Vanish({});
    EXPECT_EQ(Screen().score, 10000);
}

TEST_F(WorldRules, TheTrioBreaksOnOtherKindsAndOnAMiss) {
    StartEmpty();
    KeepStage();
    Vanish({{Kind::C, 1}, {Kind::B, 1}});
    Vanish({{Kind::I, 1}});  // another kind breaks it
    Vanish({{Kind::E, 1}});
    Vanish({});
    EXPECT_EQ(Screen().score, 0);
    // Kind E is still noted from above, so C and B complete the trio here. The miss in the next
    // pass must wipe it before the bonus is looked for, or 10000 points would be paid.
    Vanish({{Kind::C, 1}, {Kind::B, 1}});
    Missed();
    Vanish({{Kind::E, 1}});
    Vanish({});
    EXPECT_EQ(Screen().score, 0);
    // All three in one frame complete it.
    Vanish({{Kind::C, 1}, {Kind::E, 1}, {Kind::B, 1}});
    Vanish({});
    EXPECT_EQ(Screen().score, 10000);
}

TEST_F(WorldRules, FiveKindAWalkersInARowGiveTheRunBonusAndEachVanishingCounts) {
    StartEmpty();
    KeepStage();
    Vanish({{Kind::A, 1}});
    Missed();
    // The miss has set the run back to 0, so these four make 4. Had the first walker still
    // counted, the run would be 5 and the empty pass would pay.
    Vanish({{Kind::A, 4}});
    Vanish({});
    EXPECT_EQ(Screen().runCount, 4);
    EXPECT_EQ(Screen().score, 0);
    // Within a frame the kinds take their turns in mission order: A, then C.
    Vanish({{Kind::A, 1}, {Kind::C, 1}});
    EXPECT_EQ(Screen().runCount, 0);
    EXPECT_EQ(Screen().TrioSeen(Kind::C), 1);
    // Two of kind A in one frame count as two.
    Vanish({{Kind::A, 2}});
    Vanish({{Kind::A, 3}});
    EXPECT_EQ(Screen().runCount, 5);
    EXPECT_EQ(Screen().TrioSeen(Kind::C), 0);
    const float clock = Screen().clock;
    const size_t mark = LogMark();
    Vanish({});
    EXPECT_EQ(Screen().score, 3000);
    EXPECT_FLOAT_EQ(Screen().clock, clock + 20.0f);
    EXPECT_TRUE(Shown(Message::TwentySeconds));
    EXPECT_EQ(JinglePlays(7, mark), 1);
    // Another full run of five pays nothing, since this bonus too comes once a game.
    Vanish({{Kind::A, 5}});
    Vanish({});
    EXPECT_EQ(Screen().score, 3000);
}

TEST_F(WorldRules, EveryVanishingLowersItsKindsMissionCountDownToZero) {
    StartEmpty();
    KeepStage();
    Screen().MissionCount(Kind::D) = 3;
    Screen().MissionCount(Kind::H) = 1;
    // D goes from 3 to 1. Three H walkers against a count of 1 stop at 0 and not at -2, and F,
    // which has no count left, stays at 0.
    Vanish({{Kind::D, 2}, {Kind::H, 3}, {Kind::F, 1}});
    EXPECT_EQ(Screen().MissionCount(Kind::D), 1);
    EXPECT_EQ(Screen().MissionCount(Kind::H), 0);
    EXPECT_EQ(Screen().MissionCount(Kind::F), 0);
    EXPECT_EQ(Screen().stage, 0);
}

class StageEnds : public WorldRules {
  protected:
    void SetUp() override {
        WorldRules::SetUp();
        // A skip or a fatal failure in the base does not end this function by itself, and the
        // application may then not be there to use.
        if (IsSkipped() || HasFatalFailure()) return;
        App().musicFlag = 1;  // all five level tracks are loaded
    }
    // The last walker of the mission vanishes.
    void CompleteMission() {
        // The mission in force is replaced by one single B walker, so one vanishing ends the stage
        // whatever the game had asked for.
        std::fill(std::begin(Screen().missionCounts), std::end(Screen().missionCounts), 0);
        Screen().MissionCount(Kind::B) = 1;
        Vanish({{Kind::B, 1}});
    }
    // Track ids count from 0 but the file names from 1: id 0 is level01.ogg.
    static std::string Track(int id) { return "level0" + std::to_string(id + 1) + ".ogg"; }
};

TEST_F(StageEnds, EachStageEndBringsItsMessageJingleTrackMissionAndTime) {
    StartEmpty();
    struct Row {
        int message;  // index in messageShown, -1 none
        int jingle, oldTrack, newTrack;
    };
    const Row rows[] = {
        {static_cast<int>(Message::StageEnd0), 6, 0, 1},
        {static_cast<int>(Message::StageEnd1), 7, 1, 2},
        {static_cast<int>(Message::StageEnd2), 7, 2, 3},
        {static_cast<int>(Message::StageEnd3), 9, 3, 4},
        {-1, 9, 4, 0},
        {static_cast<int>(Message::StageEnd0), 6, 0, 1},  // in stage 5: no message
    };
    // The steps build on each other in one game. After five stage ends the step wraps to 0, so the
    // sixth repeats the first one's jingle and tracks, while the stage number stays at 5.
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        const Row& row = rows[step];
        ClearMessages();
        const size_t mark = LogMark();
        const float clock = Screen().clock;
        // Read before the stage ends, because the new mission is filled to the old quota and the
        // quota then rises by 6. A quota of 18, for example, gives a mission of 18 walkers and
        // leaves 24 for the next.
        const int quota = Screen().missionQuota;
        CompleteMission();
        const bool stageFive = step == 5;
        for (int m = 0; m < kMessageCount; ++m)
            EXPECT_EQ(Screen().messageShown[m], m == row.message && !stageFive);
        EXPECT_EQ(JinglePlays(row.jingle, mark), 1);
        EXPECT_EQ(Count(Track(row.oldTrack), AudioEventKind::Stop, mark), 1);
        EXPECT_TRUE(Playing(Track(row.newTrack)));
        EXPECT_EQ(Screen().levelMusic, row.newTrack);
        EXPECT_EQ(Screen().stageEndStep, (step + 1) % 5);
        EXPECT_EQ(Screen().stage, std::min(step + 1, 5));
        EXPECT_EQ(Screen().zoneCaps[0], 5);
        EXPECT_FLOAT_EQ(Screen().clock, clock + 90.0f);
        EXPECT_EQ(std::accumulate(std::begin(Screen().missionCounts),
                                  std::end(Screen().missionCounts), 0),
                  quota);
        EXPECT_EQ(Screen().missionQuota, quota + 6);
        // Four kinds from the mission after the one made on reaching stage 4.
        const int kinds = static_cast<int>(
            std::count(std::begin(Screen().missionActive), std::end(Screen().missionActive), true));
        // At step 3 the mode already reads 4 but the mission still has three kinds, because it is
        // made before the mode changes.
        EXPECT_EQ(kinds, step < 4 ? 3 : 4);
        EXPECT_EQ(Screen().missionMode, step + 1 >= 4 ? 4 : 3);
        // Update keeps the new track playing.
        Frame();
        EXPECT_TRUE(Playing(Track(row.newTrack)));
    }
}

TEST_F(StageEnds, WithTheMusicSwitchOffTheStageEndOnlyStopsTheOldTrack) {
    StartEmpty();
    PressKey(dik::kM);
    ASSERT_FALSE(App().musicOn);
    const size_t mark = LogMark();
    CompleteMission();
    // A few frames give Update the chance to start the new track, which it must not do while the
    // music is off.
    Idle(3);
    EXPECT_EQ(JinglePlays(6, mark), 0);
    EXPECT_FALSE(Playing("level01.ogg"));
    EXPECT_EQ(Count("level02.ogg", AudioEventKind::Play, mark), 0);
    // The track number moves on even in silence, so switching the music on again starts the new
    // track and not the old one.
    EXPECT_EQ(Screen().levelMusic, 1);
    PressKey(dik::kM);
    EXPECT_TRUE(Playing("level02.ogg"));
}

TEST_F(WorldRules, WithoutTheMusicFlagTheFirstTrackPlaysOn) {
    StartEmpty();
    ASSERT_EQ(App().musicFlag, 0);
    // No walker vanishes here: counts that are all zero are enough to end the stage.
    std::fill(std::begin(Screen().missionCounts), std::end(Screen().missionCounts), 0);
    const size_t mark = LogMark();
    Screen().ApplyRules();
    EXPECT_EQ(JinglePlays(6, mark), 1);
    EXPECT_EQ(Count("level01.ogg", AudioEventKind::Stop, mark), 0);
    EXPECT_EQ(Screen().levelMusic, 0);
    EXPECT_EQ(Screen().stage, 1);
    Frame();
    EXPECT_TRUE(Playing("level01.ogg"));
}

TEST_F(WorldRules, TheAlarmRingsInTheLastTenSecondsAboutOnceASecondOfRealTime) {
    StartEmpty();
    // A frame takes about 0.017 s, so the first leaves the clock just above ten seconds and the
    // second brings it below.
    Screen().clock = 10.02f;
    Frame();
    EXPECT_EQ(Plays("wecker01.wav"), 0);
    Frame();
    ASSERT_LE(Screen().clock, 10.0f);
    EXPECT_EQ(Plays("wecker01.wav"), 1);
    // About 0.9 s pass here, too little for a second ring; the ten frames after it carry the time
    // past one second.
    Idle(55);
    EXPECT_EQ(Plays("wecker01.wav"), 1);
    Idle(10);
    EXPECT_EQ(Plays("wecker01.wav"), 2);

    // A time bonus silences it; back at ten seconds, the first step takes the
    // whole time since the last one, and it rings in the frame after.
    Screen().clock += 20.0f;
    Idle(120);
    EXPECT_EQ(Plays("wecker01.wav"), 2);
    Screen().clock = 9.5f;
    Frame();
    EXPECT_EQ(Plays("wecker01.wav"), 2);
    Frame();
    EXPECT_EQ(Plays("wecker01.wav"), 3);

    // So after a pause.
    Idle(10);
    PressKey(dik::kP);
    Idle(120);
    // The key is fed in by hand so that exactly one frame runs before the first check. More frames
    // would already include the ring.
    platform::InputSnapshot p;
    p.Key(dik::kP);
    Frame(p);  // the frame that goes on makes the run-down step
    EXPECT_EQ(Plays("wecker01.wav"), 3);
    Frame();
    EXPECT_EQ(Plays("wecker01.wav"), 4);
}

// The real walkers, made to stand still in the top strip of the screen.
class Crowd : public WorldRules {
  protected:
    void StartStill() {
        App().musicFlag = 1;
        Start();
        ClearWorld();
    }
    // A mission of `count` walkers of one kind.
    void OnlyMission(Kind kind, int count) {
        std::fill(std::begin(Screen().missionCounts), std::end(Screen().missionCounts), 0);
        // The active flags are replaced along with the counts, so that no kind of the game's own
        // mission stays marked.
        std::fill(std::begin(Screen().missionActive), std::end(Screen().missionActive), false);
        Screen().MissionCount(kind) = count;
        Screen().MissionActive(kind) = true;
    }
    // A walker that has been hit keeps its walker type until it vanishes, so the type alone would
    // not show the hit; its state must be below 2 as well.
    static bool Walking(const Entity& e) { return IsWalkerType(e.type) && e.state < 2; }
};

TEST_F(Crowd, TwoWalkersOfAKindVanishingInOneFrameCompleteAMissionOfTwo) {
    StartStill();
    App().timer->fps = 375;  // gate 1 ticks on every sixth frame
    Entity& first = StillWalker(Kind::B, 0, 250.0f, 10.0f);
    Entity& second = StillWalker(Kind::B, 1, 430.0f, 10.0f);
    OnlyMission(Kind::B, 2);
    Screen().WeaponUnlocked(kWaterBlaster) = 1;
    int ax, ay, bx, by;
    AimAt({&first}, ax, ay);
    AimAt({&second}, bx, by);
    const float clock = Screen().clock;
    const size_t mark = LogMark();

    // Both shots land between two ticks of gate 1: the camera, then the
    // water blaster (the flash holds the camera back).
    Frame(At(ax, ay));
    // Starts the gate's count afresh, so that the five frames of the two shots all fit in before
    // its next tick. The check for 5 below confirms that none came between.
    Screen().tickGate[1] = 0;
    Frame(At(ax, ay, true));
    Frame(At(ax, ay, true));
    EXPECT_FALSE(Walking(first));
    platform::InputSnapshot two = At(bx, by);
    // Key 2 takes the water blaster in hand while the aim moves on to the second walker.
    two.Key(dik::k2);
    Frame(two);
    Frame(At(bx, by, true));
    Frame(At(bx, by, true));
    EXPECT_FALSE(Walking(second));
    EXPECT_EQ(Screen().tickGate[1], 5);

    int frames = 0;
    while (IsWalkerType(first.type) && frames++ < 400) {
        Frame();
        // Compared in every frame, so the two must vanish in the very same one. Vanishing one
        // after the other would not test that both are counted in a single pass.
        EXPECT_EQ(IsWalkerType(first.type), IsWalkerType(second.type)) << "frame " << frames;
    }
    ASSERT_FALSE(IsWalkerType(first.type));
    EXPECT_EQ(first.type, type::kVanishEffect);
    // The mission is done: the stage ends in that frame.
    EXPECT_EQ(Screen().stage, 1);
    EXPECT_TRUE(Shown(Message::StageEnd0));
    EXPECT_EQ(JinglePlays(6, mark), 1);
    EXPECT_TRUE(Playing("level02.ogg"));
    EXPECT_FALSE(Playing("level01.ogg"));
    // The stage end gives 90 seconds, but the clock also ran during the frames since it was read.
    EXPECT_GT(Screen().clock, clock + 85.0f);
    EXPECT_EQ(
        std::accumulate(std::begin(Screen().missionCounts), std::end(Screen().missionCounts), 0),
        18);
    EXPECT_EQ(Plays("blubb05.wav"), 2);  // the two puffs
}

TEST_F(Crowd, OfTwoWalkersAtTheCrosshairTheNearerTakesTheShot) {
    StartStill();
    Entity& far = StillWalker(Kind::C, 2, 300.0f, 10.0f);   // depth 7
    Entity& near = StillWalker(Kind::C, 0, 300.0f, 10.0f);  // depth 13
    ASSERT_GT(near.depth, far.depth);
    int x, y;
    // The point has to lie on both walkers, or the shot would not have to choose between them. The
    // one with the larger depth is the nearer.
    AimAt({&near, &far}, x, y);
    ShootAt(x, y);
    EXPECT_FALSE(Walking(near));
    EXPECT_TRUE(Walking(far));
    EXPECT_EQ(Plays("hey04.wav"), 1);
}

TEST_F(Crowd, ARefillThatTheScoreBringsFillsTheWaterBombsWhenShot) {
    StartStill();
    Screen().WeaponUnlocked(kWaterBomb) = 1;
    Screen().weapons[kWaterBomb]->ammo = 1;
    // Score and threshold are made equal, which is enough for a refill to be due in the next
    // frame.
    Screen().score = Screen().nextRefillScore = 5000;
    Frame();
    auto refill = std::find_if(Screen().entities.begin(), Screen().entities.end(),
                               [](const Entity& e) { return e.type == type::kBombRefill; });
    ASSERT_NE(refill, Screen().entities.end());
    EXPECT_EQ(Screen().nextRefillScore, 10000);
    // Brought into view, in the top strip.
    refill->x = Screen().middleLayer->position + 350.0f;
    refill->y = 40.0f;
    int x, y;
    AimAt({&*refill}, x, y);
    ShootAt(x, y);
    // The shot fills up to the capacity of 5; adding a fixed five to the one bomb left would have
    // given 6.
    EXPECT_EQ(Screen().weapons[kWaterBomb]->ammo, 5);
    EXPECT_EQ(Screen().score, 5030);
    // The same slot now holds the falling object. The iterator is used across frames here, so it
    // depends on entities keeping their places.
    EXPECT_EQ(refill->type, type::kFall);
    EXPECT_EQ(Plays("treffer_diverse01.wav"), 1);
}

}  // namespace
}  // namespace rulestest
