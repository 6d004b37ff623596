#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/media/rect.h"
#include "platform/display.h"

// Texel formats as the loaders pass them (the D3DX numbers): the display's
// own constants, so that the numbers exist once.
using platform::kFormatA1R5G5B5;
using platform::kFormatA4R4G4B4;
using platform::kFormatA8R8G8B8;
using platform::kFormatR5G6B5;
using platform::kFormatR8G8B8;
using platform::kFormatX8R8G8B8;

// One picture on the display, with its size, its texel format and a CPU copy
// of its texels in that format (for pixel-exact hit tests and video frames).
class Texture {
  public:
    // Fills the texture from a PNG file, converted to the format asked for.
    void LoadFromFile(const std::string& path, int format);
    // An empty texture.
    void Create(int width, int height, int format);

    // Draws the source (the whole picture when null) with its top-left corner
    // at (x, y), scaled, alpha 0..1 multiplying the picture's own, mirrored in
    // place when asked.
    bool Draw(const Rect* source, float x, float y, float scale, float alpha, bool flipX,
              bool flipY) const;
    // Draws the source centred on (x, y), scaled about its centre and turned
    // clockwise by degrees.
    bool DrawRotated(const Rect* source, float x, float y, float scale, float alpha,
                     float degrees) const;

    // The CPU copy of the texels: rows of Pitch() bytes, top row first; null
    // when the texture holds no picture.
    const uint8_t* Texels() const { return surface ? surface->Texels() : nullptr; }
    int Pitch() const { return surface ? surface->Pitch() : 0; }
    // Opens the texels for writing; Unlock sends them to the display.
    uint8_t* Lock(int* pitch);
    bool Unlock();
    // Gives the display texture back (the Texture keeps its size).
    void Release() { surface.reset(); }

    int32_t width = 0;
    int32_t height = 0;
    int32_t format = 0;
    std::unique_ptr<platform::DisplayTexture> surface;
    bool dirty = false;  // texels written since the last upload
};
