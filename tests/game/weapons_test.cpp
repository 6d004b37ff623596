/*
 * Checks how the held weapon is drawn and what a new game resets. The first test moves the mouse
 * over a plain backdrop and compares the turned picture with worked-out positions and angles. The
 * second spoils the state of one game, leaves it for the menu and starts another, whose values
 * must be the starting ones again.
 */
#include <gtest/gtest.h>

#include "engine/app/key_codes.h"
#include "engine/media/texture_cache.h"
#include "game/weapon.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

class Weapons : public Rules {
  protected:
    void StartPlain() {
        Start();
        ClearWorld();
        Backdrop();
    }
    const Texture& Picture(const char* name) { return *Screen().textureCache->Get(name); }
};

TEST_F(Weapons, TheHeldWeaponFollowsTheMouseAndTiltsWithIt) {
    StartPlain();
    const Rect held = {0, 1, 255, 255};
    struct Case {
        int weapon;
        const char* picture;
        int mouseX, mouseY;
        float x, y, degrees;
    };
    // The hand moves 0.32 pixels sideways for each mouse pixel from the middle: mouse x 0 gives
    // 400 - 400 * 0.32 = 272. The camera drops 0.23 per pixel down, so mouse y 600 gives 485 + 138
    // = 623. The tilt reaches 7.5 degrees at the screen's edge, but 15 for the straw.
    const Case cases[] = {
        {kCamera, "weapon_kamera.png", 400, 0, 400.0f, 485.0f, 0.0f},  // upright
        {kCamera, "weapon_kamera.png", 0, 600, 272.0f, 623.0f, -7.5f},
        {kCamera, "weapon_kamera.png", 800, 300, 528.0f, 554.0f, 7.5f},
        {kWaterBlaster, "weapon_wasserblaster.png", 600, 150, 464.0f, 517.0f, 3.75f},
        {kStraw, "weapon_strohhalm.png", 0, 300, 272.0f, 570.0f, -15.0f},
        {kWaterBomb, "weapon_wasserbombe.png", 200, 400, 336.0f, 579.0f, -3.75f},
    };
    for (int w = 1; w < kWeaponCount; ++w) Screen().WeaponUnlocked(w) = 1;
    Screen().weapons[kCamera]->ammo = 0;  // no film icons over the camera
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Screen().currentWeapon = c.weapon;
        Frame(At(c.mouseX, c.mouseY));
        ASSERT_EQ(In().cursorX, c.mouseX);
        EXPECT_TRUE(DrawnTurned(Picture(c.picture), held, c.x, c.y, c.degrees));
    }
    // The kiss holds nothing in the hand.
    Screen().currentWeapon = kKiss;
    // DrawHeld must report success although it has no picture to draw, so the backdrop is probed
    // down the column where a weapon would stand.
    Frame(At(400, 0));
    EXPECT_TRUE(Screen().weapons[kKiss]->DrawHeld(400.0f, 0.0f));
    for (int y = 400; y < 600; y += 10) EXPECT_TRUE(ShowsBackdrop(400, y)) << y;
}

TEST_F(Weapons, EveryGameStartsWithTheCameraSixFilmsAndFiveBombs) {
    Start();
    // Each value set here differs from its starting value, so anything carried over into the
    // second game shows up below.
    for (int w = 1; w < kWeaponCount; ++w) Screen().WeaponUnlocked(w) = 1;
    Screen().weapons[kCamera]->maxAmmo = 8;
    Screen().weapons[kCamera]->ammo = 1;
    Screen().weapons[kWaterBomb]->maxAmmo = 7;
    Screen().weapons[kWaterBomb]->ammo = 0;
    Screen().currentWeapon = kWaterBomb;
    ASSERT_EQ(PressKey(dik::kEscape), kToMenu);

    Start();
    const Weapon& camera = *Screen().weapons[kCamera];
    const Weapon& bomb = *Screen().weapons[kWaterBomb];
    EXPECT_EQ(camera.ammo, 6);
    EXPECT_EQ(camera.maxAmmo, 6);
    EXPECT_EQ(bomb.ammo, 5);
    EXPECT_EQ(bomb.maxAmmo, 5);
    EXPECT_EQ(Screen().currentWeapon, kCamera);
    for (int w = 1; w < kWeaponCount; ++w) EXPECT_EQ(Screen().WeaponUnlocked(w), 0) << w;
    for (int w = 0; w < kWeaponCount; ++w) EXPECT_EQ(Screen().weapons[w]->index, w);
    for (int w : {kWaterBlaster, kStraw, kKiss}) EXPECT_EQ(Screen().weapons[w]->maxAmmo, -1);
    EXPECT_EQ(Screen().weapons[kKiss]->heldPicture, nullptr);
}

}  // namespace
}  // namespace rulestest
