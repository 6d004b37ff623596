#include "game/weapon.h"

#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "game/game_screen.h"

namespace {

// Each weapon's row of icons.png: the available icon on the left, the locked
// one on the right. Neighbouring rows share a pixel line, and the water
// blaster's pictures are a column wider than the others'.
constexpr Rect kIcons[kWeaponCount][2] = {
    {{0, 0, 65, 34}, {65, 0, 130, 34}},       {{0, 33, 66, 67}, {65, 33, 131, 67}},
    {{0, 66, 65, 100}, {65, 66, 130, 100}},   {{0, 99, 65, 133}, {65, 99, 130, 133}},
    {{0, 132, 65, 166}, {65, 132, 130, 166}},
};
constexpr Rect kHeldSource = {0, 1, 255, 255};

void SetIcons(Weapon& w, Texture* icons) {
    w.icon = icons;
    w.iconSource = kIcons[w.index][0];
    w.altIcon = icons;
    w.altIconSource = kIcons[w.index][1];
}

// The four weapons held in the hand; the kiss has no picture.
void SetPictures(Weapon& w, Texture* held, Texture* icons) {
    w.heldPicture = held;
    w.heldSource = kHeldSource;
    SetIcons(w, icons);
}

}  // namespace

Weapon::Weapon(int index, int maxAmmo) : index(index), maxAmmo(maxAmmo) {}

bool Weapon::DrawIcon(float x, float y, float alpha) {
    return icon->Draw(&iconSource, x, y, 1.0f, alpha, false, false);
}

bool Weapon::DrawIconAlt(float x, float y, float alpha) {
    return altIcon->Draw(&altIconSource, x, y, 1.0f, alpha, false, false);
}

// The weapon stands upright with the mouse at x 400, leans with it to either
// side, and sinks as the mouse moves down.
bool Weapon::DrawHeldWith(float x, float y, float k, float c, float tilt) {
    if (!heldPicture) return true;
    const float X = x * 0.32f + 400.0f - 128.0f;
    const float Y = y * k + c;
    const float angle = (x * 0.00125f - 0.5f) * tilt;
    return heldPicture->DrawRotated(&heldSource, X, Y, 1.0f, 1.0f, angle);
}

CameraWeapon::CameraWeapon(Texture* held, Texture* icons) : Weapon(kCamera, 6) {
    SetPictures(*this, held, icons);
}
bool CameraWeapon::DrawHeld(float x, float y) {
    return DrawHeldWith(x, y, 0.23f, 485.0f, 15.0f);
}

WaterBlasterWeapon::WaterBlasterWeapon(Texture* held, Texture* icons) : Weapon(kWaterBlaster, -1) {
    SetPictures(*this, held, icons);
}
bool WaterBlasterWeapon::DrawHeld(float x, float y) {
    return DrawHeldWith(x, y, 0.24666667f, 480.0f, 15.0f);
}

StrawWeapon::StrawWeapon(Texture* held, Texture* icons) : Weapon(kStraw, -1) {
    SetPictures(*this, held, icons);
}
bool StrawWeapon::DrawHeld(float x, float y) {
    return DrawHeldWith(x, y, 0.24f, 498.0f, 30.0f);
}

KissWeapon::KissWeapon(Texture* icons) : Weapon(kKiss, -1) {
    SetIcons(*this, icons);
}
bool KissWeapon::DrawHeld(float, float) {
    return true;
}

WaterBombWeapon::WaterBombWeapon(Texture* held, Texture* icons) : Weapon(kWaterBomb, 5) {
    SetPictures(*this, held, icons);
}
bool WaterBombWeapon::DrawHeld(float x, float y) {
    return DrawHeldWith(x, y, 0.23f, 487.0f, 15.0f);
}

void GameScreen::CreateWeapons() {
    Texture* icons = textureCache->Get("icons.png");
    weapons[kKiss] = std::make_unique<KissWeapon>(icons);
    weapons[kCamera] =
        std::make_unique<CameraWeapon>(textureCache->Get("weapon_kamera.png"), icons);
    weapons[kWaterBlaster] =
        std::make_unique<WaterBlasterWeapon>(textureCache->Get("weapon_wasserblaster.png"), icons);
    weapons[kStraw] =
        std::make_unique<StrawWeapon>(textureCache->Get("weapon_strohhalm.png"), icons);
    weapons[kWaterBomb] =
        std::make_unique<WaterBombWeapon>(textureCache->Get("weapon_wasserbombe.png"), icons);
    weapons[kCamera]->ammo = weapons[kCamera]->maxAmmo = 6;
    weapons[kWaterBomb]->maxAmmo = 5;
    weapons[kWaterBomb]->ammo = 5;
    currentWeapon = kCamera;
}
