#pragma once
#include <cstdint>

#include "platform/compositor.h"

// The compositor's own ways of drawing a picture onto the RGB565 frame, each
// texel for texel what SDL's software renderer draws for the same call.
namespace platform {

// An unscaled copy with per-texel alpha (formats 2, 8 and 10): source, already
// cut to the screen, onto the frame's pixels from screen (the destination's
// top-left pixel) on, rows screenPitch bytes apart; false for other formats.
bool BlendOnRgb565(const ComposedTexture& texture, const PixelRect& source, uint8_t* screen,
                   int screenPitch);

// The same for source stretched onto target and maybe mirrored, of which
// only what lies in area is drawn; screen is the whole frame's pixels.
bool BlendScaledOnRgb565(const ComposedTexture& texture, const PixelRect& source,
                         const PixelRect& target, const PixelRect& area, bool flipX, bool flipY,
                         uint8_t* screen, int screenPitch);

}  // namespace platform
