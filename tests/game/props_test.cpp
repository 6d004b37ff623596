/*
 * Checks what a shot does to a prop: the points, the sound, the counter or flag it leaves, and the
 * type the entity turns into. The tests place an entity, let Hit shoot at it and call the handler
 * under test, then read the game screen. A prop that is hit stays the same entity and changes its
 * type, which is how it comes under another update. The points follow the weapon: 10 for the
 * camera, 20 for the water blaster, 30 for the straw, 50 for the water bomb.
 */
#include <gtest/gtest.h>

#include "crowd_fixture.h"
#include "game/weapon.h"

namespace gametest {
namespace {

using Handler = void (GameScreen::*)(Entity&);

class Props : public Crowd {
  protected:
    FrameSet* Picture() { return Set("props1.png", 1, 90, 110, 37, 0); }
    // Runs whatever the entity has become until it is gone; answers whether
    // it went.
    bool RunOut(Entity& e) {
        AllGates();
        NoShot();
        // The limit makes an effect that does not end fail the test instead of hanging it. The
        // type is read afresh on each pass, as an update may change it; one without a case here
        // counts as not gone.
        for (int n = 0; n < 1000 && e.type != type::kFree; ++n) {
            switch (e.type) {
                case type::kVanishEffect:
                    G().UpdateVanishEffect(e);
                    break;
                case type::kFall:
                    G().UpdateFall(e);
                    break;
                case type::kFlyAway:
                    G().UpdateFlyAway(e);
                    break;
                default:
                    return false;
            }
        }
        return e.type == type::kFree;
    }
    // Calls the handler once and for this entity alone, so other entities still in the world
    // cannot take the shot.
    void Hit(Entity& e, Handler handler, int weapon) {
        NoGate();
        Shoot(e, weapon);
        (G().*handler)(e);
    }
};

TEST_F(Props, EachPropTypeScoresSoundsRecordsItsHitAndLeaves) {
    // The function before sets up what the hit needs and recorded looks for its trace; either may
    // be null. Lambdas without captures convert to these plain function pointers.
    struct Case {
        int type;
        Handler handler;
        int becomes;  // its type after the hit
        void (*before)(GameScreen&);
        bool (*recorded)(const GameScreen&);
    } cases[] = {
        {type::kSequence7, &GameScreen::UpdateSequenceItem, type::kVanishEffect, nullptr,
         [](const GameScreen& g) { return g.orderCount7 == 1 && g.orderList7[0] == 4; }},
        {type::kGlass, &GameScreen::OnType17, type::kFall, nullptr,
         [](const GameScreen& g) { return g.glassHits == 1; }},
        {type::kSequence3, &GameScreen::UpdateSequenceItem, type::kVanishEffect, nullptr,
         [](const GameScreen& g) { return g.orderCount3 == 1 && g.orderList3[0] == 4; }},
        {type::kBombKey, &GameScreen::OnType19, type::kVanishEffect,
         [](GameScreen& g) { g.bombStepOne = 1; },
         [](const GameScreen& g) { return g.bombStepTwo == 1; }},
        {type::kBombRefill, &GameScreen::UpdateBombRefill, type::kFall,
         [](GameScreen& g) { g.weapons[kWaterBomb]->ammo = 0; },
         [](const GameScreen& g) {
             return g.weapons[kWaterBomb]->ammo == g.weapons[kWaterBomb]->maxAmmo;
         }},
        {type::kBonusProp, &GameScreen::OnType21, type::kFall, nullptr,
         [](const GameScreen& g) { return g.bonusPropHits == 1; }},
        {type::kFallingProp, &GameScreen::UpdateFallingProp, type::kFall, nullptr, nullptr},
        {type::kPuffProp, &GameScreen::UpdatePuffProp, type::kVanishEffect, nullptr, nullptr},
        {type::kFlyAwayProp, &GameScreen::UpdateFlyAwayProp, type::kFlyAway, nullptr, nullptr},
        {type::kGate, &GameScreen::OnType27, type::kVanishEffect,
         [](GameScreen& g) { g.gateHits = 4; }, nullptr},
        {type::kGateBar, &GameScreen::OnType28, type::kFall, nullptr,
         [](const GameScreen& g) { return g.gateHits == 1; }},
        {type::kKebabSpit, &GameScreen::UpdateKebabSpit, type::kFall,
         [](GameScreen& g) { g.cookLocked = 1; },
         [](const GameScreen& g) { return g.cookLocked == 0; }},
        {type::kBombProp, &GameScreen::OnType59, type::kFall, nullptr,
         [](const GameScreen& g) { return g.bombPropHits == 1; }},
        {type::kSequence4, &GameScreen::UpdateSequenceItem, type::kVanishEffect, nullptr,
         [](const GameScreen& g) { return g.orderCount4 == 1 && g.orderList4[0] == 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearWorld();
        GameScreen& g = G();
        // Cleared ahead of before, which sets gateHits to 4 for the gate; in the other order the
        // gate would not open.
        g.orderCount3 = g.orderCount4 = g.orderCount7 = 0;
        g.glassHits = g.gateHits = g.bonusPropHits = g.bombPropHits = 0;
        g.bombStepOne = g.bombStepTwo = 0;
        if (c.before) c.before(g);
        EntityTemplate t = Object(c.type, Picture());
        // A sequence target writes its group into the order list, hence the 4 that the cases look
        // for.
        t.group = 4;
        Entity& e = Place(t);
        const int plays = Plays("hit01.wav");
        Hit(e, c.handler, kWaterBlaster);
        // A fatal failure inside Hit ends that helper alone, so the test has to ask for it.
        if (HasFatalFailure()) return;
        // The whole score is compared, so ClearWorld has to bring it back to 0 between cases. It
        // is checked again after RunOut, as leaving must add no points.
        EXPECT_EQ(g.score, 20);
        EXPECT_EQ(Plays("hit01.wav"), plays + 1);
        EXPECT_EQ(e.type, c.becomes);
        if (c.recorded) {
            EXPECT_TRUE(c.recorded(g));
        }
        if (c.type == type::kGateBar) {  // straight down
            EXPECT_EQ(e.vx, 0.0f);
            EXPECT_EQ(e.vy, 0.0f);
        }
        EXPECT_TRUE(RunOut(e));
        EXPECT_EQ(g.score, 20);
    }
}

TEST_F(Props, AHitWithoutTheWeaponsSoundOnlyTakesTheShot) {
    const struct {
        int type;
        Handler handler;
    } cases[] = {{type::kFallingProp, &GameScreen::UpdateFallingProp},
                 {type::kSequence7, &GameScreen::UpdateSequenceItem},
                 {type::kDrink, &GameScreen::UpdateDrink},
                 {type::kAlarmClock, &GameScreen::UpdateAlarmClock},
                 {type::kMirror, &GameScreen::UpdateMirror}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ClearWorld();
        // Read after ClearWorld and compared exactly below: an alarm clock that is not properly
        // hit must not add its seconds.
        const float clock = G().clock;
        Entity& e = Place(Object(c.type, Picture()));
        Hit(e, c.handler, kKiss);  // the test's objects have no kiss sound
        EXPECT_EQ(G().shotConsumed, 1);
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.state, 0);
        EXPECT_EQ(G().score, 0);
        EXPECT_EQ(G().clock, clock);
        EXPECT_EQ(G().orderCount7, 0);
    }
}

TEST_F(Props, ASoundPropSoundsOnEveryHitAndStays) {
    Entity& e = Place(Object(type::kSoundProp, Picture()));
    const int plays = Plays("hit01.wav");
    for (int i = 0; i < 3; ++i) Hit(e, &GameScreen::UpdateSoundProp, kCamera);
    EXPECT_EQ(Plays("hit01.wav"), plays + 3);
    EXPECT_EQ(G().score, 0);
    EXPECT_EQ(e.type, type::kSoundProp);
}

TEST_F(Props, TheSixthGlassScoresFiveThousandAndRingsTwice) {
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        Entity& e = Place(Object(type::kGlass, Picture()));
        const int score = G().score, plays = Plays("hit01.wav");
        Hit(e, &GameScreen::OnType17, kWaterBomb);
        // The sixth glass scores 5000 in place of its 50, not on top of it. The count runs over
        // separate entities, so it lives in the game screen and not in the glass.
        EXPECT_EQ(G().score - score, i < 6 ? 50 : 5000);
        EXPECT_EQ(Plays("hit01.wav") - plays, i < 6 ? 1 : 2);
        e.type = type::kFree;
    }
}

TEST_F(Props, TheGateOpensAfterItsFourBars) {
    // This reference is used again after four bars are placed, so entities must keep their
    // storage. The early shot at the gate is used up without opening it.
    Entity& gate = Place(Object(type::kGate, Picture(), nullptr, 500.0f));
    Hit(gate, &GameScreen::OnType27, kCamera);
    EXPECT_EQ(G().shotConsumed, 1);
    EXPECT_EQ(G().score, 0);
    EXPECT_EQ(gate.type, type::kGate);
    for (int bar = 0; bar < 4; ++bar) {
        Entity& e = Place(Object(type::kGateBar, Picture(), nullptr, 100.0f));
        Hit(e, &GameScreen::OnType28, kCamera);
        e.type = type::kFree;
    }
    EXPECT_EQ(G().gateHits, 4);
    Hit(gate, &GameScreen::OnType27, kCamera);
    // Four bars and the gate at the camera's 10 points each; the early shot gave none.
    EXPECT_EQ(G().score, 50);
    EXPECT_EQ(gate.type, type::kVanishEffect);
    EXPECT_EQ(gate.anim, puffSets_[0]);
}

TEST_F(Props, ADrinkFeedsTheStrawAndBurstsForTheOtherWeapons) {
    FrameSet* glass = Set("props3.png", 1, 27, 87, 35, 70);
    G().alcoholLevel = 480;
    Entity& drunk = Place(Object(type::kDrink, glass, nullptr, 300.0f, 200.0f));
    Hit(drunk, &GameScreen::UpdateDrink, kStraw);
    EXPECT_EQ(G().alcoholLevel, 511);
    EXPECT_EQ(G().drankThisFrame, 1);
    EXPECT_EQ(G().score, 30);
    EXPECT_EQ(drunk.type, type::kBubbleEffect);
    // The effect is placed from the middle of the glass, which is 27 by 87 and so has it 13.5 and
    // 43.5 in. The bubbles begin 16 to the left of that and 80 above it, at 297.5 and 163.5.
    EXPECT_FLOAT_EQ(drunk.x, 300.0f + 13.5f - 16.0f);
    EXPECT_FLOAT_EQ(drunk.y, 200.0f + 43.5f - 80.0f);

    // Cleared by hand, so that the 0 below shows that a camera hit is no drink. The level stays at
    // 511 and the score gains 10.
    G().drankThisFrame = 0;
    Entity& burst = Place(Object(type::kDrink, glass, nullptr, 300.0f, 200.0f));
    Hit(burst, &GameScreen::UpdateDrink, kCamera);
    EXPECT_EQ(G().alcoholLevel, 511);
    EXPECT_EQ(G().drankThisFrame, 0);
    EXPECT_EQ(G().score, 40);
    EXPECT_EQ(burst.type, type::kVanishEffect);
    EXPECT_EQ(burst.anim, puffSets_[1]);
    EXPECT_FLOAT_EQ(burst.x, 300.0f + 13.5f - 51.0f);
}

// The first hit pays in time, 30 + 15 = 45, and not in points, and turns the entity into a falling
// prop. The second therefore goes through UpdateFallingProp and scores the usual 20.
TEST_F(Props, TheAlarmClockBuysFifteenSecondsThenFallsLikeAnyProp) {
    G().clock = 30.0f;
    Entity& e = Place(Object(type::kAlarmClock, Picture()));
    const int rings = Plays("wecker01.wav");
    Hit(e, &GameScreen::UpdateAlarmClock, kWaterBlaster);
    EXPECT_EQ(Plays("wecker01.wav"), rings + 1);
    EXPECT_FLOAT_EQ(G().clock, 45.0f);
    EXPECT_EQ(G().score, 0);
    EXPECT_TRUE(G().MessageShown(Message::AlarmClock));
    EXPECT_EQ(G().messageTimer, 25);
    EXPECT_EQ(e.type, type::kFallingProp);
    Hit(e, &GameScreen::UpdateFallingProp, kWaterBlaster);
    EXPECT_EQ(G().score, 20);
    EXPECT_EQ(e.type, type::kFall);
}

TEST_F(Props, AMirrorShattersThroughFiveFrames) {
    FrameSet* still = Set("spiegel1_still.png", 1, 213, 70);
    FrameSet* shot = Set("spiegel1_shot.png", 5, 213, 70);
    Entity& e = Place(Object(type::kMirror, still, shot));
    Hit(e, &GameScreen::UpdateMirror, kCamera);
    EXPECT_EQ(G().score, 10);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.Selected(), shot);
    Shoot(e, kWaterBomb);
    G().UpdateMirror(e);
    EXPECT_EQ(G().shotConsumed, 0);  // no longer hit
    // The shot that state 1 did not take is still pending and is removed before the ticks are
    // counted.
    NoShot();
    EXPECT_EQ(TicksUntilTypeChanges(e, 4, [this](Entity& m) { G().UpdateMirror(m); }), 5);
    EXPECT_EQ(e.type, type::kFree);
}

TEST_F(Props, AWindmillBladeTurnsOnItsCircleAndFallsFromWhereItIs) {
    EntityTemplate t = Object(type::kWindmillBlade, Set("windmuehlenfluegel.png", 16, 34, 34));
    // These two are no range here: the blade's place is worked out from them and from the step in
    // group. Step 5 comes out 17 to the right of 4640 and 38 below 89.
    t.minX = 4640.0f;
    t.maxX = 89.0f;
    t.group = 5;
    Entity& e = Place(t);
    NoGate();
    G().UpdateWindmillBlade(e);
    EXPECT_FLOAT_EQ(e.x, 4657.0f);
    EXPECT_FLOAT_EQ(e.y, 127.0f);
    EXPECT_EQ(e.frame, 5);
    EXPECT_EQ(e.group, 5);
    // The step moves on with gate 4 and stood still without a gate. The frame is taken before the
    // step is raised, so it shows 5 while group is already 6; after 15 the step returns to 0.
    OnlyGate(4);
    G().UpdateWindmillBlade(e);
    EXPECT_EQ(e.frame, 5);  // the step shows, then moves on
    EXPECT_EQ(e.group, 6);
    e.group = 15;
    G().UpdateWindmillBlade(e);
    EXPECT_EQ(e.group, 0);

    e.group = 5;
    NoGate();
    // The update at step 15 left the blade elsewhere on its circle; this one brings it back to
    // step 5 before the shot.
    G().UpdateWindmillBlade(e);
    Hit(e, &GameScreen::UpdateWindmillBlade, kCamera);
    EXPECT_EQ(e.type, type::kFall);
    EXPECT_FLOAT_EQ(e.x, 4657.0f);
    EXPECT_EQ(G().score, 10);
}

TEST_F(Props, AFallingPropDriftsByTheRandomDraw) {
    for (int draw : {0, 32767}) {
        ClearWorld();
        Entity& e = Place(Object(type::kFallingProp, Picture()));
        NoGate();
        Shoot(e, kCamera);
        // Seeded after Place and Shoot, so that nothing they do can use up the wanted draw. The
        // draws 0 and 32767 give a sideways speed of -4 and 4, while the speed down is 5 for both.
        SeedWhere([draw] { return Rand() == draw; });
        G().UpdateFallingProp(e);
        EXPECT_FLOAT_EQ(e.vx, draw == 0 ? -4.0f : 4.0f);
        EXPECT_FLOAT_EQ(e.vy, 5.0f);
    }
}

TEST_F(Props, SequenceTargetsRecordTheOrderOfTheirHits) {
    // The groups are hit out of numerical order, so a list sorted by group would fail the test.
    for (int group : {3, 1, 2}) {
        EntityTemplate t = Object(type::kSequence3, Picture());
        t.group = group;
        Entity& e = Place(t);
        Hit(e, &GameScreen::UpdateSequenceItem, kCamera);
    }
    EXPECT_EQ(G().orderCount3, 3);
    EXPECT_EQ(G().orderList3[0], 3);
    EXPECT_EQ(G().orderList3[1], 1);
    EXPECT_EQ(G().orderList3[2], 2);
}

}  // namespace
}  // namespace gametest
