#pragma once
#include <cstdint>

#include "engine/media/rect.h"

class Texture;

// One rectangle of a texture drawn as a picture of its own (HUD boxes,
// icons, buttons, keys), optionally with a screen position its user keeps.
class ImageRegion {
  public:
    ImageRegion(Texture* texture, int srcX, int srcY, int width, int height);
    ImageRegion(float x, float y, Texture* texture, int srcX, int srcY, int width, int height);

    // Draws the picture with its top-left corner at (x, y).
    bool Draw(float x, float y, float alpha) const;

    float x = 0.0f;
    float y = 0.0f;
    int32_t width = 0;
    int32_t height = 0;
    Texture* texture = nullptr;  // not owned
    Rect source;
};

// A mouse pointer or crosshair: drawn centred on the pointer less its hot
// spot, tilted by one degree.
class Cursor {
  public:
    Cursor(Texture* texture, int srcX, int srcY, int width, int height, int hotX, int hotY);

    bool Draw(int x, int y) const;

    int32_t hotX = 0;
    int32_t hotY = 0;
    Texture* texture = nullptr;  // not owned
    Rect source;
};
