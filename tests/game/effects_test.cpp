/*
 * Calls the handlers of effects, falling objects and objects flying away directly on one placed
 * entity, without running game frames. The tests shut or open the tick gates themselves before a
 * call, so one call with the right gate open is one tick of the motion or animation. An entity's
 * end shows in its type becoming kFree, and an effect's hold on its weapon in a flag of the game
 * screen.
 */
#include <gtest/gtest.h>

#include "crowd_fixture.h"

namespace gametest {
namespace {

using Effects = Crowd;

TEST_F(Effects, EachEffectSoundsOnceHoldsItsWeaponAndEndsOnItsGate) {
    struct Case {
        int fixedTemplate;
        void (GameScreen::*handler)(Entity&);
        const char* sound;
        int32_t GameScreen::*flag;  // null: none
        // The one gate whose ticks step the animation; the effect ends after `frames` of them.
        int gate;
        int frames;
    } cases[] = {
        {tmpl::kHeart, &GameScreen::UpdateKissEffect, "kuss01.wav", &GameScreen::kissActive, 2, 32},
        {tmpl::kBubbles, &GameScreen::UpdateBubbleEffect, "blubb01.wav", &GameScreen::bubblesActive,
         1, 32},
        {tmpl::kCameraFlash, &GameScreen::UpdateCameraFlash, "camera_shot.wav",
         &GameScreen::flashActive, 1, 8},
        {tmpl::kBlasterSplash, &GameScreen::UpdateBlasterSplash, "blubb03.wav",
         &GameScreen::splashActive, 1, 10},
        {tmpl::kPuff0 + 3, &GameScreen::UpdateVanishEffect, "wusch01.wav", nullptr, 4, 5},
        {tmpl::kBombSplash, &GameScreen::UpdateBombSplash, "platsch01.wav",
         &GameScreen::bombSplashActive, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        ClearWorld();
        // Works on a copy, so that the position set below doesn't alter the shared template.
        EntityTemplate t = G().fixedTemplates[c.fixedTemplate];
        t.x = 200.0f;
        t.y = 200.0f;
        t.depth = 18;
        Entity& e = Place(t);
        auto update = [this, &c](Entity& fx) { (G().*c.handler)(fx); };
        const int plays = Plays(c.sound);
        NoGate();
        // Shots pass through an effect.
        ShootAt(250, 250, kWaterBomb);
        update(e);
        EXPECT_EQ(G().shotConsumed, 0);
        NoShot();
        EXPECT_EQ(Plays(c.sound), plays + 1);
        if (c.flag) {
            EXPECT_EQ(G().*c.flag, 1);
        }
        // One call with each wrong gate open must leave the frame at 0, or the tick count below
        // would come out short.
        for (int other = 0; other < kGateCount; ++other) {
            if (other == c.gate) continue;
            OnlyGate(other);
            update(e);
        }
        EXPECT_EQ(e.frame, 0);
        EXPECT_EQ(TicksUntilTypeChanges(e, c.gate, update), c.frames);
        EXPECT_EQ(e.type, type::kFree);
        if (c.flag) {
            EXPECT_EQ(G().*c.flag, 0);
        }
        EXPECT_EQ(Plays(c.sound), plays + 1);
    }

    // A puff that a vanishing creature became starts without its sound.
    ClearWorld();
    Entity& puff = Place(G().fixedTemplates[tmpl::kVanishPuff]);
    puff.state = 2;
    const int puffs = Plays("wusch01.wav");
    G().UpdateVanishEffect(puff);
    EXPECT_EQ(Plays("wusch01.wav"), puffs);
}

TEST_F(Effects, AFallingObjectRisesFirstThenLeavesAtTheBottom) {
    Entity& e = Place(Object(type::kFall, nullptr, nullptr, 300.0f, 100.0f));
    // A positive vy points up: the first tick lifts y from 100 to 95.7 and takes 0.125 off vy,
    // while x moves by the whole vx.
    e.vy = 5.0f;
    e.vx = -4.0f;
    NoGate();
    G().UpdateFall(e);
    EXPECT_FLOAT_EQ(e.y, 100.0f);  // moves on ticks of gate 0 only
    OnlyGate(0);
    G().UpdateFall(e);
    EXPECT_NEAR(e.y, 95.7f, 1e-4);
    EXPECT_FLOAT_EQ(e.vy, 4.875f);
    EXPECT_FLOAT_EQ(e.x, 296.0f);
    // The limit ends the loop if the object never leaves.
    for (int tick = 0; tick < 1000 && e.type != type::kFree; ++tick) {
        G().UpdateFall(e);
        // Gone on the tick that leaves it at 600 or below, and not before.
        if (e.type == type::kFall) {
            ASSERT_LT(e.y, 600.0f);
        }
    }
    EXPECT_EQ(e.type, type::kFree);
    EXPECT_GE(e.y, 600.0f);
}

TEST_F(Effects, AnObjectFlyingAwayLeavesAboveTheTop) {
    Entity& e = Place(Object(type::kFlyAway, nullptr, nullptr, 300.0f, -299.0f));
    // y moves by the old vy before vy grows: -299 - 0.875 = -299.875, then 0.875 + 0.125 = 1.
    e.vy = 0.875f;
    NoGate();
    G().UpdateFlyAway(e);
    EXPECT_EQ(e.type, type::kFlyAway);
    OnlyGate(0);
    G().UpdateFlyAway(e);
    EXPECT_FLOAT_EQ(e.y, -299.875f);
    EXPECT_FLOAT_EQ(e.vy, 1.0f);
    EXPECT_EQ(e.type, type::kFlyAway);  // not yet below -300
    G().UpdateFlyAway(e);
    EXPECT_EQ(e.type, type::kFree);
}

}  // namespace
}  // namespace gametest
