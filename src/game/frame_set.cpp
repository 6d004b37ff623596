/*
 * Cuts sheets into frames and decides, down to single texels, whether a shot strikes an entity.
 * The constructor stores rectangles unchecked, and At later refuses the unusable ones. HitTest
 * turns the crosshair into a frame's own pixels, IsOpaqueAt moves them onto the sheet, and
 * TexelAlpha reads the texture's CPU copy there. HitTest sets shotConsumed on a hit and refuses
 * while it is set, so one shot cannot strike two entities.
 */
#include "game/frame_set.h"

#include <cstring>

#include "engine/media/texture.h"
#include "game/game_screen.h"
#include "game/layer.h"

FrameSet::FrameSet(Texture* texture, int count, int frameWidth, int frameHeight, int startX,
                   int startY) {
    const int tw = texture ? texture->width : 0;
    const int th = texture ? texture->height : 0;
    if (frameWidth == 0) frameWidth = tw;
    if (frameHeight == 0) frameHeight = th;
    // Integer division drops partial cells: a 256 by 128 sheet with 100 by 60 frames gives 2 * 2 =
    // 4. A null texture has size 0, so the test also prevents a division by zero.
    if (count == 0)
        count = frameWidth > 0 && frameHeight > 0 ? (th / frameHeight) * (tw / frameWidth) : 0;
    int x = startX, y = startY;
    for (int i = 0; i < count; ++i) {
        // On that sheet x runs 0, 100, then 200, which exceeds 156, so the third frame starts at
        // (0, 60).
        if (x > tw - frameWidth) {
            x = 0;
            y += frameHeight;
        }
        frames.push_back({{x, y, x + frameWidth, y + frameHeight}, texture});
        x += frameWidth;
    }
}

const Frame* FrameSet::At(int frame) const {
    if (frame < 0 || frame >= static_cast<int>(frames.size())) return nullptr;
    const Frame& f = frames[frame];
    if (!f.texture || f.source.left < 0 || f.source.top < 0 || f.source.right > f.texture->width ||
        f.source.bottom > f.texture->height || f.source.right <= f.source.left ||
        f.source.bottom <= f.source.top)
        return nullptr;
    return &f;
}

bool FrameSet::IsOpaqueAt(int frame, int x, int y) const {
    const Frame* f = At(frame);
    if (!f) return false;
    int tx = f->source.left + x, ty = f->source.top + y;
    // HitTest's box includes its far edges, so x can equal the frame width, one column past the
    // frame.
    if (tx >= f->texture->width) tx = f->texture->width - 1;
    if (ty >= f->texture->height) ty = f->texture->height - 1;
    if (tx < 0 || ty < 0) return false;
    return TexelOpaque(*f->texture, tx, ty);
}

float FrameSet::HalfWidth(int frame) const {
    if (frame < 0 || frame >= static_cast<int>(frames.size())) return 0.0f;
    const Rect& s = frames[frame].source;
    return static_cast<float>(s.right - s.left) * 0.5f;
}

float FrameSet::HalfHeight(int frame) const {
    if (frame < 0 || frame >= static_cast<int>(frames.size())) return 0.0f;
    const Rect& s = frames[frame].source;
    return static_cast<float>(s.bottom - s.top) * 0.5f;
}

int TexelAlpha(const Texture& t, int x, int y) {
    const uint8_t* texels = t.Texels();
    if (!texels || x < 0 || y < 0 || x >= t.width || y >= t.height) return 0;
    const uint8_t* row = texels + static_cast<size_t>(y) * t.Pitch();
    switch (t.format) {
        case kFormatA8R8G8B8: {
            uint32_t v;
            std::memcpy(&v, row + 4 * x, 4);
            return static_cast<int>(v >> 24);
        }
        case kFormatA4R4G4B4: {
            uint16_t v;
            std::memcpy(&v, row + 2 * x, 2);
            // Spreads 4 bits over the 8-bit range: 15 becomes 255 and 8 becomes 136.
            return static_cast<int>(v >> 12) * 17;
        }
        case kFormatA1R5G5B5: {
            uint16_t v;
            std::memcpy(&v, row + 2 * x, 2);
            return (v & 0x8000) ? 255 : 0;
        }
        default:
            return 255;
    }
}

bool TexelOpaque(const Texture& t, int x, int y) {
    return TexelAlpha(t, x, y) != 0;
}

bool GameScreen::HitTest(Entity& e) {
    if (shotConsumed || !shotPending) return false;
    const int cx = crosshairX, cy = crosshairY;
    Layer* placing;
    // Layers in front of the entity's band stop the shot unless transparent under the crosshair;
    // its own layer does not. Depth 2 needs front and middle clear, depth 9 only the front.
    if (e.depth < kFirstMiddleDepth) {
        if (!frontLayer->IsTransparentAt(cx, cy) || !middleLayer->IsTransparentAt(cx, cy))
            return false;
        placing = backLayer.get();
    } else if (e.depth < kFirstFrontDepth) {
        if (!frontLayer->IsTransparentAt(cx, cy)) return false;
        placing = middleLayer.get();
    } else {
        placing = frontLayer.get();
    }
    float sx, sy;
    placing->WorldToScreen(&sx, &sy, e.x, e.y);

    const FrameSet* set = e.Selected();
    const Frame* f = set ? set->At(e.frame) : nullptr;
    if (!f) return false;  // no picture: nothing to hit
    const int w = f->source.right - f->source.left, h = f->source.bottom - f->source.top;
    const float W = static_cast<float>(w) * e.scale, H = static_cast<float>(h) * e.scale;
    const float fx = static_cast<float>(cx), fy = static_cast<float>(cy);
    if (!(sx <= fx && fx <= sx + W && sy <= fy && fy <= sy + H)) return false;

    // Screen pixels become frame pixels. At scale 0.5 a 100-pixel frame is 50 wide on screen, so
    // 20 pixels in is column 40, or 60 when mirrored.
    const float inv = 1.0f / e.scale;
    // Truncation toward zero, as drawn: a mirrored frame has its column 0 at the right.
    const int lx = static_cast<int>(e.flip ? (W - (fx - sx)) * inv : (fx - sx) * inv);
    const int ly = static_cast<int>((fy - sy) * inv);
    // The water bomb needs only the box; transparent pixels count as hits for it.
    if (!set->IsOpaqueAt(e.frame, lx, ly) && currentWeapon != kWaterBomb) return false;
    shotConsumed = 1;
    return true;
}
