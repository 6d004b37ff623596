/*
 * Draws fixed rectangles of a texture owned elsewhere. Both classes turn a corner and a size into
 * edges once, at construction, and their Draw returns false when there is no texture.
 */
#include "engine/media/image_region.h"

#include "engine/media/texture.h"

ImageRegion::ImageRegion(Texture* t, int srcX, int srcY, int w, int h)
    : ImageRegion(0.0f, 0.0f, t, srcX, srcY, w, h) {}

// With srcX 64 and w 32 the source spans 64 to 96. Changing width or height later does not change
// it.
ImageRegion::ImageRegion(float px, float py, Texture* t, int srcX, int srcY, int w, int h)
    : x(px), y(py), width(w), height(h), texture(t), source{srcX, srcY, srcX + w, srcY + h} {}

// The position comes from the arguments alone; the x and y members are not consulted.
bool ImageRegion::Draw(float px, float py, float alpha) const {
    return texture && texture->Draw(&source, px, py, 1.0f, alpha, false, false);
}

Cursor::Cursor(Texture* t, int srcX, int srcY, int w, int h, int hx, int hy)
    : hotX(hx), hotY(hy), texture(t), source{srcX, srcY, srcX + w, srcY + h} {}

bool Cursor::Draw(int x, int y) const {
    // The one-degree tilt is the pointer's look, not an accident.
    return texture && texture->DrawRotated(&source, static_cast<float>(x - hotX),
                                           static_cast<float>(y - hotY), 1.0f, 1.0f, 1.0f);
}
