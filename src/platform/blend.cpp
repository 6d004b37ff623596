#include "platform/blend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/texels.h"

namespace platform {

namespace {

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SONNENDECK_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SONNENDECK_VECTOR_CLONES
#endif

// The renderer's blend of ARGB8888 onto RGB565, texel for texel the same:
// alpha cut to 5 bits, 0 keeps the screen, 31 replaces it, the rest mixes
// all three channels at once in one word. Written without branches so that
// it runs on vectors.
inline uint16_t BlendOn565(uint32_t s, uint16_t screen) {
    uint32_t a = s >> 27;
    uint32_t opaque = ((s >> 8) & 0xF800u) + ((s >> 5) & 0x07E0u) + ((s >> 3) & 0x001Fu);
    uint32_t sw = ((s & 0xFC00u) << 11) + ((s >> 8) & 0xF800u) + ((s >> 3) & 0x1Fu);
    uint32_t d = (screen | (uint32_t{screen} << 16)) & 0x07E0F81Fu;
    d += ((sw - d) * a) >> 5;
    d &= 0x07E0F81Fu;
    uint32_t mixed = (d | (d >> 16)) & 0xFFFFu;
    uint32_t out = a == 31 ? opaque : mixed;
    return static_cast<uint16_t>(a == 0 ? screen : out);
}

template <int kFormat>
SONNENDECK_VECTOR_CLONES void BlendRow(const uint8_t* __restrict texels, int width,
                                       uint16_t* __restrict screen) {
    for (int x = 0; x < width; ++x)
        screen[x] = BlendOn565(DrawnTexel<kFormat>(texels, x), screen[x]);
}

// Pictures at least this large are blended by their visible runs.
constexpr int64_t kRunsFromArea = 1 << 16;

}  // namespace

bool BlendOnRgb565(const ComposedTexture& t, const PixelRect& source, uint8_t* screen,
                   int screenPitch) {
    void (*row)(const uint8_t*, int, uint16_t*);
    switch (t.Format()) {
        case kFormatA8R8G8B8:
            row = BlendRow<kFormatA8R8G8B8>;
            break;
        case kFormatA1R5G5B5:
            row = BlendRow<kFormatA1R5G5B5>;
            break;
        case kFormatA4R4G4B4:
            row = BlendRow<kFormatA4R4G4B4>;
            break;
        default:
            return false;
    }
    const int bytes = BytesPerTexel(t.Format());
    auto blend = [&](int y, int x0, int x1) {
        const uint8_t* from = t.Texels() + static_cast<size_t>(source.y + y) * t.Pitch() +
                              static_cast<size_t>(source.x + x0) * bytes;
        row(from, x1 - x0,
            reinterpret_cast<uint16_t*>(screen + static_cast<size_t>(y) * screenPitch) + x0);
    };
    if (static_cast<int64_t>(source.w) * source.h < kRunsFromArea) {
        for (int y = 0; y < source.h; ++y) blend(y, 0, source.w);
        return true;
    }
    // Large pictures (the scenery) are mostly clear or solid: only the runs
    // that show are read.
    const ComposedTexture::Runs& runs = t.VisibleRuns();
    for (int y = 0; y < source.h; ++y) {
        const size_t r = static_cast<size_t>(source.y + y);
        for (uint32_t i = runs.first[r]; i < runs.first[r + 1]; ++i) {
            int x0 = std::max(runs.spans[i].from - source.x, 0);
            int x1 = std::min(runs.spans[i].to - source.x, source.w);
            if (x0 < x1) blend(y, x0, x1);
        }
    }
    return true;
}

bool BlendScaledOnRgb565(const ComposedTexture& t, const PixelRect& source, const PixelRect& target,
                         const PixelRect& area, bool flipX, bool flipY, uint8_t* screen,
                         int screenPitch) {
    const int format = t.Format();
    const int w = target.w, h = target.h;
    if (w <= 0 || h <= 0 || source.w <= 0 || source.h <= 0 || IsOpaqueFormat(format)) return false;
    // The renderer stretches a blended picture linearly into a scratch
    // picture of the target's size, mirrors that, and then blends it: the
    // same is done here with the same stretch, on scratch pictures kept
    // between draws. The source is copied as 32-bit texels, with a texel of
    // border where there is one, since stretching may read beside it.
    const int x0 = std::max(source.x - 1, 0), y0 = std::max(source.y - 1, 0);
    const int x1 = std::min(source.x + source.w + 1, t.Width());
    const int y1 = std::min(source.y + source.h + 1, t.Height());
    static std::vector<uint32_t> from, to, line;
    const int fw = x1 - x0, fh = y1 - y0;
    from.resize(static_cast<size_t>(fw) * fh);
    const uint8_t* corner = t.Texels() + static_cast<size_t>(y0) * t.Pitch() +
                            static_cast<size_t>(x0) * BytesPerTexel(format);
    if (format == kFormatA8R8G8B8) {
        for (int y = 0; y < fh; ++y)
            std::memcpy(from.data() + static_cast<size_t>(y) * fw,
                        corner + static_cast<size_t>(y) * t.Pitch(), static_cast<size_t>(fw) * 4);
    } else {
        ExpandTexels(format, corner, t.Pitch(), fw, fh, from.data());
    }
    const uint32_t* picture = nullptr;
    int picturePitch = 0;  // in texels
    if (w == source.w && h == source.h) {
        picture = from.data() + static_cast<size_t>(source.y - y0) * fw + (source.x - x0);
        picturePitch = fw;
    } else {
        to.resize(static_cast<size_t>(w) * h);
        SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from.data(), fw, fh, 32, fw * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to.data(), w, h, 32, w * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect r{source.x - x0, source.y - y0, source.w, source.h};
        bool ok = a && b && SDL_SoftStretchLinear(a, &r, b, nullptr) == 0;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        if (!ok) return false;
        picture = to.data();
        picturePitch = w;
    }
    // The visible part of the target.
    const int vx0 = std::max(target.x, area.x) - target.x;
    const int vy0 = std::max(target.y, area.y) - target.y;
    const int vx1 =
        std::min<int64_t>(static_cast<int64_t>(target.x) + w, area.x + area.w) - target.x;
    const int vy1 =
        std::min<int64_t>(static_cast<int64_t>(target.y) + h, area.y + area.h) - target.y;
    if (vx0 >= vx1 || vy0 >= vy1) return true;
    line.resize(static_cast<size_t>(w));
    for (int y = vy0; y < vy1; ++y) {
        const uint32_t* row = picture + static_cast<size_t>(flipY ? h - 1 - y : y) * picturePitch;
        if (flipX) {
            for (int x = vx0; x < vx1; ++x) line[x] = row[w - 1 - x];
            row = line.data();
        }
        BlendRow<kFormatA8R8G8B8>(
            reinterpret_cast<const uint8_t*>(row + vx0), vx1 - vx0,
            reinterpret_cast<uint16_t*>(screen + static_cast<size_t>(target.y + y) * screenPitch) +
                target.x + vx0);
    }
    return true;
}

}  // namespace platform
