#pragma once
#include <vector>

#include "engine/media/rect.h"

class Texture;

// One frame of an animation: a rectangle of its sheet.
struct Frame {
    Rect source;                 // right and bottom exclusive
    Texture* texture = nullptr;  // the sheet; it belongs to the screen's texture cache
};

// The frames of one animation, cut left to right from one sheet.
class FrameSet {
  public:
    // A width or height of 0 means the sheet's own; a count of 0 means every
    // whole cell of the sheet, counted from (0, 0). A frame that would not fit
    // in its row starts the next row at x 0.
    FrameSet(Texture* texture, int count, int frameWidth, int frameHeight, int startX, int startY);

    // Whether the pixel (x, y) of a frame, counted from its top-left corner,
    // is opaque. Points past the sheet's right or bottom edge read its last
    // column or row.
    bool IsOpaqueAt(int frame, int x, int y) const;
    float HalfWidth(int frame) const;
    float HalfHeight(int frame) const;

    // The frame, or null when the index lies outside the list or the frame
    // reaches outside its sheet: such a frame is never drawn or hit.
    const Frame* At(int frame) const;

    std::vector<Frame> frames;
};

// Whether a texel of a texture's CPU copy has any alpha, read in the
// texture's own format (formats without alpha are opaque everywhere).
bool TexelOpaque(const Texture& texture, int x, int y);
// The 8-bit alpha of a texel (formats with less alpha scaled up; 255 for
// formats without alpha; 0 when the texture holds no texels).
int TexelAlpha(const Texture& texture, int x, int y);
