#pragma once
#include <cstdint>

#include "engine/media/rect.h"

class Texture;

// One of the five weapons: its ammunition, the picture held in the
// player's hand and its two icons in the weapon column. The textures belong
// to the screen's texture cache.
class Weapon {
  public:
    Weapon(int index, int maxAmmo);
    virtual ~Weapon() = default;
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    // Draws the held weapon for the mouse at (x, y): it follows the mouse
    // and tilts with it.
    virtual bool DrawHeld(float x, float y) = 0;
    bool DrawIcon(float x, float y, float alpha);     // the weapon is available
    bool DrawIconAlt(float x, float y, float alpha);  // the weapon is locked

    int32_t index = 0;
    int32_t maxAmmo = 0;  // -1: no ammunition
    int32_t ammo = 0;
    Texture* heldPicture = nullptr;
    Rect heldSource;
    Texture* icon = nullptr;
    Rect iconSource;
    Texture* altIcon = nullptr;
    Rect altIconSource;

  protected:
    // The shared held-picture rule with each class's constants.
    bool DrawHeldWith(float x, float y, float k, float c, float tilt);
};

class CameraWeapon : public Weapon {
  public:
    CameraWeapon(Texture* held, Texture* icons);
    bool DrawHeld(float x, float y) override;
};

class WaterBlasterWeapon : public Weapon {
  public:
    WaterBlasterWeapon(Texture* held, Texture* icons);
    bool DrawHeld(float x, float y) override;
};

class StrawWeapon : public Weapon {
  public:
    StrawWeapon(Texture* held, Texture* icons);
    bool DrawHeld(float x, float y) override;
};

// The kiss has no picture in the hand.
class KissWeapon : public Weapon {
  public:
    explicit KissWeapon(Texture* icons);
    bool DrawHeld(float x, float y) override;
};

class WaterBombWeapon : public Weapon {
  public:
    WaterBombWeapon(Texture* held, Texture* icons);
    bool DrawHeld(float x, float y) override;
};
