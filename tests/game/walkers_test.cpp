/*
 * Checks how walkers move, turn, react to the five weapons and vanish, one entity at a time. A
 * test places a walker, chooses which gate is open, aims a shot and calls Update, then reads the
 * entity, the score, the counters and the audio log. Hits are handled with the gates closed, so
 * the answer to a shot can be told apart from the ticks that follow it. Several tests loop over
 * tables of cases and call ClearWorld first in each round, since score, photos and entities are
 * shared through the one game screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crowd_fixture.h"
#include "engine/base/random.h"
#include "platform/audio.h"

namespace gametest {
namespace {

class Walkers : public Crowd {
  protected:
    // Steps this one entity only. Effects it spawns, such as the hearts of a kiss, stay as they
    // were created until something else runs them.
    void Update(Entity& e) { G().UpdateWalker(e); }
    // Counts plays of any sound over the whole log, so it is useful only as a difference: take it
    // before the step and compare afterwards.
    int TotalPlays() {
        int n = 0;
        for (const platform::AudioEvent& ev : test_->audio->log)
            if (ev.kind == platform::AudioEventKind::Play) ++n;
        return n;
    }
    // The walker, placed and counted as the spawner would count it.
    Entity& PlaceCounted(Kind kind, int lane, float x = 300.0f) {
        // The counter is set to 1, not raised, so a vanish that gives the slot back must bring it
        // to exactly 0. Seagulls have one counter of their own; the other kinds use LiveCount.
        Entity& e = Place(Walker(kind, lane, x));
        if (kind == Kind::F)
            G().seagullCount = 1;
        else
            G().LiveCount(0, kind) = 1;
        return e;
    }
    // Must read the same counter that PlaceCounted writes, or the check after the vanish proves
    // nothing.
    int Live(Kind kind) { return kind == Kind::F ? G().seagullCount : G().LiveCount(0, kind); }
};

// What each kind does when each weapon hits it.
struct ReactionCase {
    Kind kind;
    int lane;
    int weapon;
    const char* sound;  // played by the hit; null: none
    int points;         // scored by the hit
    // With -1 the test stops after checking that nothing changed, so the ticks, state, frame and
    // photo of such a row are never read.
    int gate;           // the reaction's gate; -1: no reaction
    int ticks;          // ticks of it until the walker vanishes
    int state;          // the reaction state
    int frame;          // the reaction picture's frame
    int photo;          // the photo cell a camera hit shows; -1: none
};

// A null sound on a row that has a gate is not checked for silence; only the rows with gate -1
// compare the total number of plays. Kind D has a second camera row because lane 0 needs 9 ticks
// where lane 1 needs 10.
const ReactionCase kReactions[] = {
    {Kind::A, 0, kCamera, "dame01.wav", 30, 1, 20, 3, 0, 0},
    {Kind::A, 0, kWaterBlaster, "niessen01.wav", 40, 1, 20, 3, 0, -1},
    {Kind::A, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::A, 0, kKiss, nullptr, 150, 4, 15, 2, 0, -1},  // the hearts sound the kiss
    {Kind::A, 0, kWaterBomb, "niessen01.wav", 50, 1, 20, 3, 0, -1},
    {Kind::B, 0, kCamera, "hey03.wav", 60, 1, 20, 2, 0, 17},
    {Kind::B, 0, kWaterBlaster, "hey03.wav", 70, 1, 20, 2, 0, -1},
    {Kind::B, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::B, 0, kKiss, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::B, 0, kWaterBomb, "hey03.wav", 80, 1, 20, 2, 0, -1},
    {Kind::C, 0, kCamera, "hey04.wav", 40, 1, 20, 2, 0, 13},
    {Kind::C, 0, kWaterBlaster, "hey02.wav", 50, 1, 20, 2, 0, -1},
    {Kind::C, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::C, 0, kKiss, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::C, 0, kWaterBomb, "hey02.wav", 60, 1, 20, 2, 0, -1},
    {Kind::D, 0, kCamera, "ohh01.wav", 20, 4, 9, 2, 1, 6},  // type 40 starts a tick on
    {Kind::D, 1, kCamera, "ohh01.wav", 20, 4, 10, 2, 1, 6},
    {Kind::D, 0, kWaterBlaster, "niessen02.wav", 25, 4, 10, 2, 1, -1},
    {Kind::D, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::D, 0, kKiss, nullptr, 50, 4, 10, 2, 0, -1},
    {Kind::D, 0, kWaterBomb, "niessen02.wav", 30, 4, 10, 2, 1, -1},
    {Kind::E, 0, kCamera, "no01.wav", 25, 1, 20, 2, 0, 25},
    {Kind::E, 0, kWaterBlaster, "hey01.wav", 30, 1, 20, 2, 0, -1},
    {Kind::E, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::E, 0, kKiss, "kuss01.wav", -10, 1, 20, 2, 0, -1},
    {Kind::E, 0, kWaterBomb, "hey01.wav", 40, 1, 20, 2, 0, -1},
    {Kind::F, 0, kCamera, "moeve01.wav", 70, 1, 20, 1, 0, 20},
    {Kind::F, 0, kWaterBlaster, "moeve03.wav", 80, 1, 20, 1, 0, -1},
    {Kind::F, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::F, 0, kKiss, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::F, 0, kWaterBomb, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::G, 0, kCamera, "treffer_diverse05.wav", 80, 1, 20, 2, 0, 21},
    {Kind::G, 0, kWaterBlaster, "treffer_diverse05.wav", 90, 1, 20, 2, 0, -1},
    {Kind::G, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::G, 0, kKiss, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::G, 0, kWaterBomb, "treffer_diverse05.wav", 100, 1, 20, 2, 0, -1},
    {Kind::H, 0, kCamera, "moeve03.wav", 90, 1, 20, 2, 0, 22},
    {Kind::H, 0, kWaterBlaster, "moeve01.wav", 100, 1, 20, 2, 0, -1},
    {Kind::H, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::H, 0, kKiss, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::H, 0, kWaterBomb, "moeve01.wav", 110, 1, 20, 2, 0, -1},
    {Kind::I, 0, kCamera, "hund01.wav", 50, 1, 20, 2, 0, 10},
    {Kind::I, 0, kWaterBlaster, "hund03.wav", 60, 1, 20, 2, 0, -1},
    {Kind::I, 0, kStraw, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::I, 0, kKiss, nullptr, 0, -1, 0, 0, 0, -1},
    {Kind::I, 0, kWaterBomb, "hund03.wav", 70, 1, 20, 2, 0, -1},
};

TEST_F(Walkers, EachKindAnswersEachWeaponThenVanishesOnItsGate) {
    for (const ReactionCase& c : kReactions) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " lane " << c.lane
                                        << " weapon " << c.weapon);
        ClearWorld();
        GameScreen& g = G();
        // Starting at 1000 leaves room for the one negative row: a kiss on kind E must give 990.
        g.score = 1000;
        g.ClearPhoto();
        Entity& e = PlaceCounted(c.kind, c.lane);
        const int plays = TotalPlays();
        const int soundPlays = c.sound ? Plays(c.sound) : 0;
        // With every gate closed the next Update handles the hit alone, so score, state and frame
        // are read before the reaction advances.
        NoGate();
        Shoot(e, c.weapon);
        // A fatal assertion inside a helper returns only from that helper, so the test has to look
        // for it and leave by itself.
        if (HasFatalFailure()) return;
        Update(e);
        EXPECT_EQ(g.shotConsumed, 1);  // a hit always takes the shot
        if (c.gate < 0) {
            EXPECT_EQ(TotalPlays(), plays);
            EXPECT_EQ(g.score, 1000);
            EXPECT_EQ(e.state, 0);
            EXPECT_EQ(e.animIndex, 0);
            continue;
        }
        if (c.sound) {
            EXPECT_EQ(Plays(c.sound), soundPlays + 1);
        }
        EXPECT_EQ(g.score, 1000 + c.points);
        EXPECT_EQ(e.state, c.state);
        EXPECT_EQ(e.animIndex, 1);
        EXPECT_EQ(e.frame, c.frame);
        if (c.photo >= 0) {
            for (int p = 0; p < kPhotoCount; ++p) EXPECT_EQ(g.photoTaken[p], p == c.photo) << p;
            EXPECT_FLOAT_EQ(g.photoTime, 1.0f);
        }

        // Takes the shot away, so that the updates below run the reaction and not another hit.
        NoShot();
        // The other gates leave the reaction where it is.
        const int before = e.reactionTicks;
        // The ticks are compared with the value after the hit and not with 0, because type 40 has
        // already counted one.
        for (int other = 0; other < kGateCount; ++other) {
            if (other == c.gate) continue;
            OnlyGate(other);
            Update(e);
        }
        EXPECT_EQ(e.reactionTicks, before);
        const int vanishes = Plays("blubb05.wav");
        EXPECT_EQ(TicksUntilTypeChanges(e, c.gate, [&](Entity& w) { Update(w); }), c.ticks);
        EXPECT_EQ(e.type, type::kVanishEffect);
        EXPECT_NE(e.state, 0);  // so the puff makes no sound of its own
        EXPECT_EQ(Plays("blubb05.wav"), vanishes + 1);
        EXPECT_EQ(Live(c.kind), 0);  // the slot is given back
        EXPECT_EQ(g.KindVanished(c.kind), 1);
        // The score is the same as right after the hit: vanishing adds nothing.
        EXPECT_EQ(g.score, 1000 + c.points);
    }
}

// The points double with every full 128 of alcohol: 127 leaves 150, 128 gives 300, 256 gives 600
// and 384 gives 1200. For kind D at 300 there are two full steps, so 50 becomes 200. The score is
// compared with the bare points, which relies on ClearWorld leaving it at 0.
TEST_F(Walkers, TheKissGrowsWithTheAlcoholAndLeavesHeartsAboveTheWalker) {
    struct Case {
        Kind kind;
        int alcohol;
        int points;
    } cases[] = {
        {Kind::A, 0, 150},    {Kind::A, 127, 150}, {Kind::A, 128, 300}, {Kind::A, 255, 300},
        {Kind::A, 256, 600},  {Kind::A, 300, 600}, {Kind::A, 383, 600}, {Kind::A, 384, 1200},
        {Kind::A, 511, 1200}, {Kind::D, 100, 50},  {Kind::D, 300, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(c.kind) << " alcohol " << c.alcohol);
        ClearWorld();
        G().alcoholLevel = c.alcohol;
        Entity& e = Place(Walker(c.kind, 0, 400.0f, 200.0f));
        NoGate();
        Shoot(e, kKiss);
        if (HasFatalFailure()) return;
        Update(e);
        EXPECT_EQ(G().score, c.points);
        EXPECT_EQ(e.points[kKiss], c.points);  // multiplied in place
        const Entity* heart = nullptr;
        for (const Entity& h : G().entities)
            if (h.type == type::kKissEffect) heart = &h;
        ASSERT_NE(heart, nullptr);
        // Half the reaction frame (128 x 256 and 128 x 135) on whole pixels.
        EXPECT_FLOAT_EQ(heart->x, 400.0f + 64 - 16);
        // The half height is cut to whole pixels: 135 / 2 counts as 67, so the hearts of kind D
        // start at 200 + 67 - 140 = 127, and those of kind A at 188.
        EXPECT_FLOAT_EQ(heart->y, 200.0f + (c.kind == Kind::A ? 128 : 67) - 140);
        EXPECT_EQ(heart->depth, 15);
        EXPECT_EQ(G().kissActive, 0);  // the hearts set it once they run
    }
}

// The penalty of 10 is dropped whole when the score cannot pay it, not cut down to what is there:
// 5 stays 5, while 10 becomes exactly 0.
TEST_F(Walkers, KindEIsKissedAndCoughsWithoutTakingTheScoreBelowZero) {
    for (int score : {5, 10}) {
        SCOPED_TRACE(score);
        ClearWorld();
        G().score = score;
        G().kissCount = 0;
        Entity& e = Place(Walker(Kind::E, 0));
        NoGate();
        Shoot(e, kKiss);
        if (HasFatalFailure()) return;
        // Remembers where the log ends, so that only sounds of this one update are collected, in
        // the order they were played.
        const size_t from = test_->audio->log.size();
        Update(e);
        // The kiss, then the cough.
        std::vector<std::string> played;
        for (size_t i = from; i < test_->audio->log.size(); ++i)
            if (test_->audio->log[i].kind == platform::AudioEventKind::Play)
                played.push_back(test_->audio->log[i].name);
        EXPECT_EQ(played, (std::vector<std::string>{"kuss01.wav", "husten01.wav"}));
        EXPECT_EQ(G().score, score == 5 ? 5 : 0);
        EXPECT_EQ(G().kissCount, 1);
        EXPECT_EQ(e.state, 2);
    }
}

TEST_F(Walkers, KindAKissedRunsItsHeartFramesAndVanishesOnFrameTwo) {
    Entity& e = Place(Walker(Kind::A, 0));
    NoGate();
    Shoot(e, kKiss);
    if (HasFatalFailure()) return;
    Update(e);
    NoShot();
    OnlyGate(4);
    // The frame after each tick, two ticks to a frame. These 14 ticks and the one that vanishes
    // make the 15 ticks of the kind A kiss row in kReactions.
    const int expected[] = {1, 1, 2, 2, 3, 3, 2, 2, 1, 1, 2, 2, 3, 3};
    for (int frame : expected) {
        Update(e);
        EXPECT_EQ(e.frame, frame);
    }
    Update(e);
    EXPECT_EQ(e.type, type::kVanishEffect);
    EXPECT_EQ(e.state, 1);
}

// Pixels per tick of gate 1 (gate 0 for the seagulls), by type from 31.
TEST_F(Walkers, EachTypeWalksAtItsLanesSpeed) {
    // Rows are kinds and columns are lanes, three types to a kind: type 40 is 31 + 3 * 3 + 0, so
    // row 3, column 0, at 2.5 pixels.
    const float speeds[kKindCount][kLaneCount] = {
        {2.5f, 1.5f, 1.25f}, {2.6f, 2.8f, 1.85f}, {4.5f, 4.0f, 3.5f},
        {2.5f, 1.5f, 1.0f},  {3.0f, 2.0f, 1.0f},  {3.0f, 2.0f, 1.0f},
        {5.5f, 4.5f, 3.5f},  {4.0f, 3.0f, 2.0f},  {4.6f, 4.1f, 3.6f},
    };
    for (int k = 0; k < kKindCount; ++k) {
        for (int lane = 0; lane < kLaneCount; ++lane) {
            const Kind kind = static_cast<Kind>(k);
            SCOPED_TRACE(testing::Message() << "type " << WalkerType(kind, lane));
            ClearWorld();
            Entity& e = Place(Walker(kind, lane, 1000.0f));
            OnlyGate(kind == Kind::F ? 1 : 0);  // the other kind's gate moves nothing
            Update(e);
            EXPECT_FLOAT_EQ(e.x, 1000.0f);
            OnlyGate(kind == Kind::F ? 0 : 1);
            Update(e);
            // A turn drawn in this same tick cannot spoil the check, since the step is taken
            // before the walker turns.
            EXPECT_FLOAT_EQ(e.x, 1000.0f + speeds[k][lane]);
        }
    }
}

TEST_F(Walkers, WalkFramesChangeEveryEightTicksButTenForRatsAndBirds) {
    struct Case {
        Kind kind;
        int cycle, perFrame;
    } cases[] = {{Kind::A, 64, 8},  {Kind::B, 80, 8},  {Kind::C, 64, 8},
                 {Kind::D, 64, 8},  {Kind::E, 80, 8},  {Kind::F, 64, 8},
                 {Kind::G, 60, 10}, {Kind::H, 80, 10}, {Kind::I, 64, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ClearWorld();
        Entity& e = Place(Walker(c.kind, 0, 2000.0f));
        OnlyGate(c.kind == Kind::F ? 0 : 1);
        for (int t = 1; t <= c.cycle; ++t) {
            Update(e);
            // With 8 ticks to a frame, tick 7 still shows frame 0, tick 8 shows frame 1, and tick
            // 64 of a 64-tick cycle is back at 0. Cycle divided by perFrame is the number of
            // frames, 6 for kind G.
            ASSERT_EQ(e.frame, (t % c.cycle) / c.perFrame) << "tick " << t;
        }
    }
}

TEST_F(Walkers, APassedBoundTurnsWithoutADrawAndEveryOtherWalkingTickDrawsOnce) {
    EntityTemplate t = Walker(Kind::A, 0, 999.0f);  // speed 2.5
    t.minX = 500.0f;
    t.maxX = 1000.0f;
    OnlyGate(1);

    Entity& past = Place(t);
    // The seed is picked so that a draw would not have turned the walker. The turn at 999 + 2.5 =
    // 1001.5 can then come only from passing maxX.
    const uint32_t seed = SeedWhere([] { return Rand() % 350 != 0; });
    G().UpdateWalker(past);
    EXPECT_FLOAT_EQ(past.x, 1001.5f);
    EXPECT_EQ(past.state, 1);
    EXPECT_TRUE(DrewExactly(seed, 0));

    // Landing on the bound is not passing it: only the draw can turn it.
    for (bool turns : {false, true}) {
        ClearWorld();
        OnlyGate(1);
        t.x = 997.5f;
        Entity& on = Place(t);
        // Picks a seed whose first draw has the wanted outcome, a 1 in 350 chance, so both
        // branches are tested without luck.
        const uint32_t s = SeedWhere([turns] { return (Rand() % 350 == 0) == turns; });
        Update(on);
        EXPECT_FLOAT_EQ(on.x, 1000.0f);
        EXPECT_EQ(on.state, turns ? 1 : 0);
        EXPECT_TRUE(DrewExactly(s, 1));
    }

    ClearWorld();
    OnlyGate(1);
    t.x = 501.0f;
    Entity& left = Place(t);
    left.state = 1;
    const uint32_t s = SeedWhere([] { return true; });
    Update(left);
    EXPECT_FLOAT_EQ(left.x, 498.5f);
    EXPECT_EQ(left.state, 0);
    // The state already holds the new heading, but flip still shows the way the walker stepped in
    // this tick.
    EXPECT_EQ(left.flip, 1);
    EXPECT_TRUE(DrewExactly(s, 0));

    // Between ticks it stands, draws nothing, and still takes shots.
    NoGate();
    const uint32_t quiet = SeedWhere([] { return true; });
    Update(left);
    EXPECT_FLOAT_EQ(left.x, 498.5f);
    EXPECT_TRUE(DrewExactly(quiet, 0));
    Shoot(left, kCamera);
    if (HasFatalFailure()) return;
    Update(left);
    // State 3 is kind A's camera reaction: hits are handled even when no gate is open.
    EXPECT_EQ(left.state, 3);
}

// Unlike the other walkers, a seagull turns on reaching the end, not only on passing it: 5397 + 3
// lands exactly on 5400. Its heading is kept in flip, where 1 means left.
TEST_F(Walkers, SeagullsTurnAtTheWorldsEnds) {
    OnlyGate(0);
    Entity& right = Place(Walker(Kind::F, 0, 5397.0f));  // speed 3
    const uint32_t seed = SeedWhere([] { return true; });
    Update(right);
    EXPECT_FLOAT_EQ(right.x, 5400.0f);
    EXPECT_EQ(right.flip, 1);
    EXPECT_TRUE(DrewExactly(seed, 0));

    Entity& left = Place(Walker(Kind::F, 0, 153.0f));
    left.flip = 1;
    Update(left);
    EXPECT_FLOAT_EQ(left.x, 150.0f);
    EXPECT_EQ(left.flip, 0);
}

// The puff's corner is the middle of the reaction frame less an offset that depends on kind and
// lane. For kind B in lane 0 facing right, x is 1000 + 128 - 102 = 1026 and y is 100 + 128 - 120 =
// 108. The seagull's half height keeps its fraction, 72.5.
TEST_F(Walkers, ThePuffTakesTheWalkersPlaceByItsKindsOffsets) {
    struct Case {
        Kind kind;
        int lane;
        int flip;
        float dx, dy;  // the puff's corner from the walker's
        float scale;
    } cases[] = {
        {Kind::B, 0, 0, 128 - 102, 128 - 120, 2.0f},  // 256 x 256 reaction frame
        {Kind::B, 0, 1, 128 - 132, 128 - 120, 2.0f},  // facing left: 30 further left
        {Kind::C, 0, 0, 64 - 102, 71 - 120, 2.0f},    // 128 x 142
        {Kind::C, 1, 0, 64 - 102, 71 - 102, 2.0f},
        {Kind::I, 0, 1, 128 - 102, 71 - 120, 2.0f},  // no shift for the dog
        {Kind::F, 0, 0, 64 - 51, 72.5f - 51, 1.0f},  // 128 x 145
        {Kind::F, 2, 0, 64 - 71, 72.5f - 71, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " lane " << c.lane
                                        << " flip " << c.flip);
        ClearWorld();
        Entity& e = Place(Walker(c.kind, c.lane, 1000.0f, 100.0f));
        NoGate();
        Shoot(e, kCamera);
        if (HasFatalFailure()) return;
        Update(e);
        NoShot();
        // Set after the hit and before the gate opens, because the offset follows the flip at the
        // moment of vanishing.
        e.flip = c.flip;
        TicksUntilTypeChanges(e, 1, [&](Entity& w) { Update(w); });
        EXPECT_FLOAT_EQ(e.x, 1000.0f + c.dx);
        EXPECT_FLOAT_EQ(e.y, 100.0f + c.dy);
        EXPECT_FLOAT_EQ(e.scale, c.scale);
        EXPECT_EQ(e.points[kCamera], Walker(c.kind, 0).points[kCamera]);  // kept
    }
}

TEST_F(Walkers, AWalkerReactsToOneHitOnly) {
    Entity& e = Place(Walker(Kind::B, 0));
    NoGate();
    Shoot(e, kCamera);
    if (HasFatalFailure()) return;
    Update(e);
    const int score = G().score;

    Shoot(e, kWaterBlaster);
    Update(e);
    // The second shot is used up although it scores nothing, so it cannot go on to something
    // behind the walker.
    EXPECT_EQ(G().shotConsumed, 1);
    EXPECT_EQ(G().score, score);
    EXPECT_EQ(e.reactionTicks, 0);

    // A shot in the call in which it vanishes finds its puff.
    e.reactionTicks = 19;
    // The ticks were set by hand to 19, so this one is the 20th and ends kind B's reaction. The
    // shot must be aimed before Update, while x and y are still the walker's; adding 128 hits the
    // middle of its 256 x 256 frame.
    OnlyGate(1);
    ShootAt(static_cast<int>(e.x) + 128, static_cast<int>(e.y) + 128, kWaterBomb);
    Update(e);
    EXPECT_EQ(e.type, type::kVanishEffect);
    EXPECT_EQ(G().shotConsumed, 1);
    EXPECT_EQ(G().score, score);
    EXPECT_EQ(G().KindVanished(Kind::B), 1);
}

TEST_F(Walkers, OnlyTheLatestPhotoShows) {
    Entity& a = Place(Walker(Kind::A, 0, 100.0f));
    Entity& b = Place(Walker(Kind::B, 0, 400.0f));
    NoGate();
    Shoot(a, kCamera);
    if (HasFatalFailure()) return;
    Update(a);
    EXPECT_TRUE(G().photoTaken[0]);
    // Lets part of the first photo's time run out, so that the 1.0 below shows that the second
    // photo starts the time afresh.
    G().photoTime = 0.4f;
    Shoot(b, kCamera);
    if (HasFatalFailure()) return;
    Update(b);
    EXPECT_FALSE(G().photoTaken[0]);
    EXPECT_TRUE(G().photoTaken[17]);
    EXPECT_FLOAT_EQ(G().photoTime, 1.0f);
}

}  // namespace
}  // namespace gametest
