#include "platform/blend.h"

#include <algorithm>
#include <cstring>

#include "platform/texels.h"

namespace platform {

namespace {

// The renderer's blend of ARGB8888 onto RGB565 at full alpha, texel for
// texel the same: alpha cut to 5 bits, the three channels mixed at once in
// one word (green above red above blue, gaps between). Alpha 0 mixes
// nothing in; the renderer copies alpha 31 instead of mixing, which the mix
// at 32 gives exactly. No branches, so that it runs on vectors.
inline uint16_t BlendOn565(uint32_t s, uint16_t screen) {
    uint32_t a = s >> 27;
    a += (a + 1) >> 5;
    const uint32_t sw = ((s & 0xFC00u) << 11) + ((s >> 8) & 0xF800u) + ((s >> 3) & 0x1Fu);
    uint32_t d = (screen | (uint32_t{screen} << 16)) & 0x07E0F81Fu;
    d += ((sw - d) * a) >> 5;
    d &= 0x07E0F81Fu;
    return static_cast<uint16_t>(d | (d >> 16));
}

// The general blitter's blend of ARGB8888 at a per-draw alpha below 1:
// alpha scaled by it, colour premultiplied, the screen widened to 8 bits,
// every step rounded down.
inline uint16_t FadeOn565(uint32_t s, uint16_t screen, uint32_t mod) {
    const uint32_t a = (s >> 24) * mod / 255u;
    const uint32_t keep = 255u - a;
    const uint32_t r = ((s >> 16) & 255u) * a / 255u + keep * Expand5(screen >> 11) / 255u;
    const uint32_t g = ((s >> 8) & 255u) * a / 255u + keep * Expand6((screen >> 5) & 63u) / 255u;
    const uint32_t b = (s & 255u) * a / 255u + keep * Expand5(screen & 31u) / 255u;
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// An opaque 32-bit picture at a per-draw alpha: each channel of the screen,
// widened to 8 bits, moves toward the picture's by alpha / 255, rounded
// toward it.
inline uint16_t Fade888On565(uint32_t s, uint16_t screen, int mod) {
    auto mix = [mod](int from, int to) {
        return static_cast<uint32_t>(((to - from) * mod) / 255 + from);
    };
    const uint32_t r =
        mix(static_cast<int>(Expand5(screen >> 11)), static_cast<int>((s >> 16) & 255u));
    const uint32_t g =
        mix(static_cast<int>(Expand6((screen >> 5) & 63u)), static_cast<int>((s >> 8) & 255u));
    const uint32_t b = mix(static_cast<int>(Expand5(screen & 31u)), static_cast<int>(s & 255u));
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// RGB565 onto RGB565 at a per-draw alpha: the alpha cut to 5 bits, the three
// channels mixed at once in one word.
inline uint16_t Fade565On565(uint32_t s, uint16_t screen, uint32_t a5) {
    uint32_t sw = (s | (s << 16)) & 0x07E0F81Fu;
    uint32_t d = (screen | (uint32_t{screen} << 16)) & 0x07E0F81Fu;
    d += ((sw - d) * a5) >> 5;
    d &= 0x07E0F81Fu;
    return static_cast<uint16_t>(d | (d >> 16));
}

template <int kFormat>
SONNENDECK_VECTOR_CLONES void BlendRow(const uint8_t* __restrict texels, int count,
                                       uint16_t* __restrict screen, int) {
    for (int x = 0; x < count; ++x)
        screen[x] = BlendOn565(DrawnTexel<kFormat>(texels, x), screen[x]);
}

template <int kFormat>
SONNENDECK_VECTOR_CLONES void FadeRow(const uint8_t* __restrict texels, int count,
                                      uint16_t* __restrict screen, int mod) {
    const uint32_t m = static_cast<uint32_t>(mod);
    for (int x = 0; x < count; ++x)
        screen[x] = FadeOn565(DrawnTexel<kFormat>(texels, x), screen[x], m);
}

SONNENDECK_VECTOR_CLONES void Narrow888Row(const uint8_t* __restrict texels, int count,
                                           uint16_t* __restrict screen, int) {
    for (int x = 0; x < count; ++x) screen[x] = Narrow565(LoadTexel32(texels + 4 * x));
}

SONNENDECK_VECTOR_CLONES void Fade888Row(const uint8_t* __restrict texels, int count,
                                         uint16_t* __restrict screen, int mod) {
    for (int x = 0; x < count; ++x)
        screen[x] = Fade888On565(LoadTexel32(texels + 4 * x), screen[x], mod);
}

void Copy565Row(const uint8_t* __restrict texels, int count, uint16_t* __restrict screen, int) {
    std::memcpy(screen, texels, static_cast<size_t>(count) * 2);
}

SONNENDECK_VECTOR_CLONES void Fade565Row(const uint8_t* __restrict texels, int count,
                                         uint16_t* __restrict screen, int mod) {
    // Half alpha has a path of its own in SDL, which averages; the mix with
    // alpha cut to 5 bits gives the same.
    const uint32_t a5 = static_cast<uint32_t>(mod) >> 3;
    for (int x = 0; x < count; ++x)
        screen[x] = Fade565On565(LoadTexel16(texels + 2 * x), screen[x], a5);
}

}  // namespace

RowBlend RowBlendFor(int format, bool modulated) {
    switch (format) {
        case kFormatA8R8G8B8:
            return modulated ? FadeRow<kFormatA8R8G8B8> : BlendRow<kFormatA8R8G8B8>;
        case kFormatA1R5G5B5:
            return modulated ? FadeRow<kFormatA1R5G5B5> : BlendRow<kFormatA1R5G5B5>;
        case kFormatA4R4G4B4:
            return modulated ? FadeRow<kFormatA4R4G4B4> : BlendRow<kFormatA4R4G4B4>;
        case kFormatX8R8G8B8:
            return modulated ? Fade888Row : Narrow888Row;
        case kFormatR5G6B5:
            return modulated ? Fade565Row : Copy565Row;
        default:
            return nullptr;
    }
}

TexelRows::TexelRows(const ComposedTexture& t, const PixelRect& source)
    : pitch_(t.Pitch()), bytes_(BytesPerTexel(t.Format())) {
    corner_ = t.Texels() + static_cast<size_t>(source.y) * pitch_ +
              static_cast<size_t>(source.x) * bytes_;
}

const uint8_t* ConvertedRows::Row(int y, int x0, int x1) {
    const uint8_t* from = from_.Row(y, x0, x1);
    const int n = x1 - x0;
    line_.resize(static_cast<size_t>(std::max(n, 1)));
    uint32_t* out = line_.data();
    switch (to_) {
        case To::Argb:
            if (format_ == kFormatA1R5G5B5)
                for (int x = 0; x < n; ++x) out[x] = DrawnTexel<kFormatA1R5G5B5>(from, x);
            else if (format_ == kFormatA4R4G4B4)
                for (int x = 0; x < n; ++x) out[x] = DrawnTexel<kFormatA4R4G4B4>(from, x);
            else
                return from;
            break;
        case To::Opaque:
            for (int x = 0; x < n; ++x) out[x] = LoadTexel32(from + 4 * x) | 0xFF000000u;
            break;
        case To::Table565:
            for (int x = 0; x < n; ++x) out[x] = Widen565Table(LoadTexel16(from + 2 * x));
            break;
        case To::Narrow565: {
            auto* narrow = reinterpret_cast<uint16_t*>(out);
            for (int x = 0; x < n; ++x) narrow[x] = Narrow565(LoadTexel32(from + 4 * x));
            break;
        }
    }
    return reinterpret_cast<const uint8_t*>(out);
}

void BlitPicture(PictureRows& rows, int format, int mod, const PixelRect& at, bool flipX,
                 bool flipY, const PixelRect& area, const BlitRuns& runs, uint8_t* screen,
                 int screenPitch) {
    const RowBlend blend = RowBlendFor(format, mod < 255);
    if (!blend || at.w <= 0 || at.h <= 0) return;
    // The visible part, in the picture's place on the screen.
    const int64_t x0 = std::max<int64_t>(at.x, area.x), y0 = std::max<int64_t>(at.y, area.y);
    const int64_t x1 =
        std::min<int64_t>(static_cast<int64_t>(at.x) + at.w, static_cast<int64_t>(area.x) + area.w);
    const int64_t y1 =
        std::min<int64_t>(static_cast<int64_t>(at.y) + at.h, static_cast<int64_t>(area.y) + area.h);
    if (x0 >= x1 || y0 >= y1) return;
    const int vx0 = static_cast<int>(x0 - at.x), vx1 = static_cast<int>(x1 - at.x);
    const int bytes = BytesPerTexel(format);
    thread_local std::vector<uint8_t> line;
    // A mirrored row is read forward and turned round before it is blended.
    auto blendSpan = [&](int py, int from, int to, uint16_t* out) {
        if (!flipX) {
            blend(rows.Row(py, from, to), to - from, out + from, mod);
            return;
        }
        const int n = to - from;
        const uint8_t* p = rows.Row(py, at.w - to, at.w - from);
        line.resize(static_cast<size_t>(n) * bytes);
        if (bytes == 4) {
            auto* l = reinterpret_cast<uint32_t*>(line.data());
            for (int i = 0; i < n; ++i) l[i] = LoadTexel32(p + 4 * (n - 1 - i));
        } else {
            auto* l = reinterpret_cast<uint16_t*>(line.data());
            for (int i = 0; i < n; ++i) l[i] = LoadTexel16(p + 2 * (n - 1 - i));
        }
        blend(line.data(), n, out + from, mod);
    };
    for (int64_t sy = y0; sy < y1; ++sy) {
        const int y = static_cast<int>(sy - at.y);
        const int py = flipY ? at.h - 1 - y : y;
        auto* out =
            reinterpret_cast<uint16_t*>(screen + static_cast<size_t>(sy) * screenPitch) + at.x;
        if (!runs.runs) {
            blendSpan(py, vx0, vx1, out);
            continue;
        }
        const ComposedTexture::Runs& r = *runs.runs;
        const size_t ry = static_cast<size_t>(py + runs.y);
        for (uint32_t i = r.first[ry]; i < r.first[ry + 1]; ++i) {
            // The span in the picture's columns, then on the screen.
            int a = r.spans[i].from - runs.x, b = r.spans[i].to - runs.x;
            if (flipX) {
                const int mirroredA = at.w - b;
                b = at.w - a;
                a = mirroredA;
            }
            a = std::max(a, vx0);
            b = std::min(b, vx1);
            if (a < b) blendSpan(py, a, b, out);
        }
    }
}

void FindRuns(const uint32_t* pixels, int pitch, int width, int height,
              ComposedTexture::Runs& runs) {
    runs = {};
    runs.first.reserve(static_cast<size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        runs.first.push_back(static_cast<uint32_t>(runs.spans.size()));
        const uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width;) {
            if ((row[x] >> 27) == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < width && (row[x] >> 27) != 0) ++x;
            runs.spans.push_back({from, x});
        }
    }
    runs.first.push_back(static_cast<uint32_t>(runs.spans.size()));
}

}  // namespace platform
