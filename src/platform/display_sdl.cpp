#include "platform/display_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Beyond this a coordinate cannot be on the screen; clamping keeps the
// float-to-int conversions defined for any input.
constexpr double kCoordinateLimit = 1 << 24;

int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v < -kCoordinateLimit) return static_cast<int>(-kCoordinateLimit);
    if (v > kCoordinateLimit) return static_cast<int>(kCoordinateLimit);
    return static_cast<int>(v);
}

int RoundedSize(float size) {
    int n = ClampToInt(static_cast<double>(size) + 0.5);
    return n > 0 ? n : 0;
}

Uint32 SdlFormat(int format) {
    switch (format) {
        case kFormatA8R8G8B8:
            return SDL_PIXELFORMAT_ARGB8888;
        case kFormatX8R8G8B8:
            return SDL_PIXELFORMAT_RGB888;
        case kFormatR5G6B5:
            return SDL_PIXELFORMAT_RGB565;
        case kFormatA1R5G5B5:
            return SDL_PIXELFORMAT_ARGB1555;
        case kFormatA4R4G4B4:
            return SDL_PIXELFORMAT_ARGB4444;
        default:
            return SDL_PIXELFORMAT_UNKNOWN;
    }
}

bool IsOpaqueFormat(int format) {
    return format == kFormatX8R8G8B8 || format == kFormatR5G6B5;
}

// Cuts a scaled picture's span on one axis down to what lies on the screen
// (0 .. view), with the source span that maps onto it. SDL's software
// renderer scales a picture that crosses the screen's edge into a scratch
// surface of its full size, which for a huge picture is a huge allocation.
// The cut follows whole source texels, so the visible part keeps its scale.
void ClipAxis(int& s0, int& sl, int& d0, int& dl, int view, bool flip) {
    int64_t start = d0, end = static_cast<int64_t>(d0) + dl;
    int64_t v0 = std::max<int64_t>(start, 0), v1 = std::min<int64_t>(end, view);
    if (v0 == start && v1 == end) return;
    double k = static_cast<double>(dl) / sl;  // screen pixels per texel
    double a = static_cast<double>(v0 - start), b = static_cast<double>(v1 - start);
    if (flip) {
        double fa = dl - b;
        b = dl - a;
        a = fa;
    }
    int64_t t0 = std::clamp<int64_t>(static_cast<int64_t>(std::floor(a / k)), 0, sl);
    int64_t t1 = std::clamp<int64_t>(static_cast<int64_t>(std::ceil(b / k)), t0, sl);
    int64_t n0 = std::llround(static_cast<double>(t0) * k);
    int64_t n1 = std::llround(static_cast<double>(t1) * k);
    int64_t nd0 = flip ? end - n1 : start + n0;
    int64_t nd1 = flip ? end - n0 : start + n1;
    // A single texel can still cover far more than the screen: then the cut
    // is exact on the screen instead.
    if (nd1 - nd0 > 2ll * view + 2) {
        nd0 = v0;
        nd1 = v1;
    }
    s0 += static_cast<int>(t0);
    sl = static_cast<int>(t1 - t0);
    d0 = static_cast<int>(nd0);
    dl = static_cast<int>(nd1 - nd0);
}

// A 16-bit texel with alpha widened to ARGB8888, each channel's bits
// repeated downward so that full values stay full.
inline uint32_t Widen4444(uint32_t v) {
    uint32_t nibbles =
        ((v & 0xF000u) << 12) | ((v & 0x0F00u) << 8) | ((v & 0x00F0u) << 4) | (v & 0xFu);
    return nibbles * 17u;
}
inline uint32_t Widen1555(uint32_t v) {
    uint32_t fives = ((v & 0x7C00u) << 9) | ((v & 0x03E0u) << 6) | ((v & 0x001Fu) << 3);
    return ((v & 0x8000u) ? 0xFF000000u : 0u) | fives | ((fives >> 5) & 0x070707u);
}

// One source pixel as ARGB8888 (bytes blue, green, red and maybe alpha).
template <SourceLayout kLayout>
inline uint32_t SourcePixel(const uint8_t* p) {
    if constexpr (kLayout == SourceLayout::Bgra32) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
        return v;
    } else {
        return 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
}

// Each channel cut to its top bits.
template <int kFormat>
inline uint16_t Narrow(uint32_t v) {
    if constexpr (kFormat == kFormatR5G6B5)
        return static_cast<uint16_t>(((v >> 8) & 0xF800u) | ((v >> 5) & 0x07E0u) |
                                     ((v >> 3) & 0x001Fu));
    else if constexpr (kFormat == kFormatA1R5G5B5)
        return static_cast<uint16_t>(((v >> 16) & 0x8000u) | ((v >> 9) & 0x7C00u) |
                                     ((v >> 6) & 0x03E0u) | ((v >> 3) & 0x001Fu));
    else
        return static_cast<uint16_t>(((v >> 16) & 0xF000u) | ((v >> 12) & 0x0F00u) |
                                     ((v >> 8) & 0x00F0u) | ((v >> 4) & 0x000Fu));
}

// Loading time goes mostly into this loop after decoding: wider vectors
// where the processor has them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SONNENDECK_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SONNENDECK_VECTOR_CLONES
#endif

// One picture row to a row of texels of the format and, when drawn is
// given, to the row the renderer draws as well (32-bit texels; for the
// 32-bit formats the same texels, for the 16-bit ones with alpha widened).
template <SourceLayout kLayout, int kFormat>
SONNENDECK_VECTOR_CLONES void ConvertRow(const uint8_t* __restrict source, int width,
                                         uint8_t* __restrict texels, uint32_t* __restrict drawn) {
    constexpr int kStep = kLayout == SourceLayout::Bgr24 ? 3 : 4;
    if constexpr (kFormat == kFormatA8R8G8B8 || kFormat == kFormatX8R8G8B8) {
        if constexpr (kLayout == SourceLayout::Bgra32 &&
                      std::endian::native == std::endian::little) {
            std::memcpy(texels, source, static_cast<size_t>(width) * 4);
        } else {
            for (int x = 0; x < width; ++x) {
                uint32_t v = SourcePixel<kLayout>(source + kStep * x);
                std::memcpy(texels + 4 * x, &v, 4);
            }
        }
        // The row is still in the cache: copying it is cheaper than a
        // second conversion.
        if (drawn) std::memcpy(drawn, texels, static_cast<size_t>(width) * 4);
    } else {
        for (int x = 0; x < width; ++x) {
            uint16_t t = Narrow<kFormat>(SourcePixel<kLayout>(source + kStep * x));
            std::memcpy(texels + 2 * x, &t, 2);
            if constexpr (kFormat == kFormatA4R4G4B4) drawn[x] = Widen4444(t);
            if constexpr (kFormat == kFormatA1R5G5B5) drawn[x] = Widen1555(t);
        }
    }
}

using RowConverter = void (*)(const uint8_t*, int, uint8_t*, uint32_t*);

template <SourceLayout kLayout>
RowConverter ConverterFor(int format) {
    switch (format) {
        case kFormatA8R8G8B8:
            return ConvertRow<kLayout, kFormatA8R8G8B8>;
        case kFormatX8R8G8B8:
            return ConvertRow<kLayout, kFormatX8R8G8B8>;
        case kFormatR5G6B5:
            return ConvertRow<kLayout, kFormatR5G6B5>;
        case kFormatA1R5G5B5:
            return ConvertRow<kLayout, kFormatA1R5G5B5>;
        case kFormatA4R4G4B4:
            return ConvertRow<kLayout, kFormatA4R4G4B4>;
        default:
            return nullptr;
    }
}

RowConverter ConverterFor(SourceLayout layout, int format) {
    return layout == SourceLayout::Bgr24 ? ConverterFor<SourceLayout::Bgr24>(format)
                                         : ConverterFor<SourceLayout::Bgra32>(format);
}

bool DrawnWide(int format) {
    return format == kFormatA1R5G5B5 || format == kFormatA4R4G4B4;
}

bool HasAlpha(int format) {
    return format == kFormatA8R8G8B8 || DrawnWide(format);
}

// 16-bit texels with alpha widened to the ARGB8888 texels they are drawn as.
void ExpandTexels(int format, const uint8_t* texels, int pitch, int width, int height,
                  uint32_t* out) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = texels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            uint16_t v;
            std::memcpy(&v, p + 2 * x, 2);
            *out++ = format == kFormatA4R4G4B4 ? Widen4444(v) : Widen1555(v);
        }
    }
}

// Fresh memory is mapped a page at a time as it is first written, and each
// of those faults costs more than writing the page; one call maps a large
// picture's CPU copy at once. Where the call is missing or refused, the
// pages are simply faulted in as they are written.
void Prefault(uint8_t* p, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr size_t kWorthIt = 64 << 10;
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (bytes < kWorthIt || page == 0 || (page & (page - 1)) != 0) return;
    uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

// Cuts an unscaled copy's source and destination to the drawable area and to
// the picture, as a surface blit does.
bool CutCopy(SDL_Rect& src, SDL_Rect& dst, int textureWidth, int textureHeight,
             const PixelRect& area) {
    auto axis = [](int& s0, int& len, int& d0, int size, int a0, int alen) {
        if (s0 < 0) {
            len += s0;
            d0 -= s0;
            s0 = 0;
        }
        len = std::min(len, size - s0);
        int64_t dx = static_cast<int64_t>(a0) - d0;
        if (dx > 0) {
            len -= static_cast<int>(std::min<int64_t>(dx, len));
            d0 += static_cast<int>(dx);
            s0 += static_cast<int>(dx);
        }
        int64_t over = static_cast<int64_t>(d0) + len - a0 - alen;
        if (over > 0) len -= static_cast<int>(std::min<int64_t>(over, len));
        return len > 0;
    };
    bool wide = axis(src.x, src.w, dst.x, textureWidth, area.x, area.w);
    bool high = axis(src.y, src.h, dst.y, textureHeight, area.y, area.h);
    dst.w = src.w;
    dst.h = src.h;
    return wide && high;
}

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
    for (int x = 0; x < width; ++x) {
        uint32_t s;
        if constexpr (kFormat == kFormatA8R8G8B8) {
            std::memcpy(&s, texels + 4 * x, 4);
        } else {
            uint16_t v;
            std::memcpy(&v, texels + 2 * x, 2);
            s = kFormat == kFormatA4R4G4B4 ? Widen4444(v) : Widen1555(v);
        }
        screen[x] = BlendOn565(s, screen[x]);
    }
}

bool OffScreen(const SDL_Rect& r, int viewWidth, int viewHeight) {
    return r.x >= viewWidth || r.y >= viewHeight || static_cast<int64_t>(r.x) + r.w <= 0 ||
           static_cast<int64_t>(r.y) + r.h <= 0;
}

// Pictures at least this large are blended by their visible runs.
constexpr int64_t kRunsFromArea = 1 << 16;

}  // namespace

bool BlendOnRgb565(const SdlDisplayTexture& t, const PixelRect& source, uint8_t* screen,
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
    const SdlDisplayTexture::Runs& runs = t.VisibleRuns();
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

bool BlendScaledOnRgb565(const SdlDisplayTexture& t, const PixelRect& source,
                         const PixelRect& target, const PixelRect& area, bool flipX, bool flipY,
                         uint8_t* screen, int screenPitch) {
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

int BytesPerTexel(int format) {
    switch (format) {
        case kFormatA8R8G8B8:
        case kFormatX8R8G8B8:
            return 4;
        case kFormatR5G6B5:
        case kFormatA1R5G5B5:
        case kFormatA4R4G4B4:
            return 2;
        default:
            return 0;
    }
}

PixelRect SnapTopLeft(float x, float y, float w, float h) {
    return {ClampToInt(std::floor(static_cast<double>(x))),
            ClampToInt(std::floor(static_cast<double>(y))), RoundedSize(w), RoundedSize(h)};
}

PixelRect SnapCentred(float cx, float cy, float w, float h) {
    return {ClampToInt(std::floor(static_cast<double>(cx) - static_cast<double>(w) * 0.5)),
            ClampToInt(std::floor(static_cast<double>(cy) - static_cast<double>(h) * 0.5)),
            RoundedSize(w), RoundedSize(h)};
}

SdlDisplayTexture::SdlDisplayTexture(SdlDisplay* owner, SDL_Texture* texture, int width, int height,
                                     int format, bool zeroed)
    : owner_(owner), texture_(texture) {
    width_ = width;
    height_ = height;
    format_ = format;
    pitch_ = width * BytesPerTexel(format);
    size_t bytes = static_cast<size_t>(pitch_) * static_cast<size_t>(height);
    texels_.reset(new uint8_t[bytes]);
    Prefault(texels_.get(), bytes);
    if (zeroed) std::memset(texels_.get(), 0, bytes);
}

SdlDisplayTexture::~SdlDisplayTexture() {
    if (texture_) {
        SDL_DestroyTexture(texture_);
        owner_->Forget(this);
    }
}

void SdlDisplayTexture::Detach() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

const SdlDisplayTexture::Runs& SdlDisplayTexture::VisibleRuns() const {
    if (!runs_.first.empty()) return runs_;
    // Texels whose alpha is below 8 leave the screen as it is.
    auto shows = [this](const uint8_t* row, int x) {
        uint16_t v;
        uint32_t s;
        switch (format_) {
            case kFormatA8R8G8B8:
                std::memcpy(&s, row + 4 * x, 4);
                return (s >> 27) != 0;
            case kFormatA4R4G4B4:
                std::memcpy(&v, row + 2 * x, 2);
                return (Widen4444(v) >> 27) != 0;
            case kFormatA1R5G5B5:
                std::memcpy(&v, row + 2 * x, 2);
                return (v & 0x8000u) != 0;
            default:
                return true;
        }
    };
    runs_.first.reserve(static_cast<size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        runs_.first.push_back(static_cast<uint32_t>(runs_.spans.size()));
        const uint8_t* row = texels_.get() + static_cast<size_t>(y) * pitch_;
        for (int x = 0; x < width_;) {
            if (!shows(row, x)) {
                ++x;
                continue;
            }
            int from = x;
            while (x < width_ && shows(row, x)) ++x;
            runs_.spans.push_back({from, x});
        }
    }
    runs_.first.push_back(static_cast<uint32_t>(runs_.spans.size()));
    return runs_;
}

bool SdlDisplayTexture::Upload() {
    if (!texture_) return false;
    runs_ = {};
    if (!DrawnWide(format_))
        return SDL_UpdateTexture(texture_, nullptr, texels_.get(), pitch_) == 0;
    // Renderers draw these as 32-bit texels; widening here is much quicker
    // than SDL's general converter. One scratch buffer serves every upload.
    static std::vector<uint32_t> wide;
    wide.resize(static_cast<size_t>(width_) * height_);
    ExpandTexels(format_, texels_.get(), pitch_, width_, height_, wide.data());
    return SDL_UpdateTexture(texture_, nullptr, wide.data(), width_ * 4) == 0;
}

SdlDisplay::~SdlDisplay() {
    Close();
}

std::vector<DeviceInfo> SdlDisplay::Devices() {
    std::vector<DeviceInfo> all;
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        DeviceInfo d;
        d.name = info.name;
        d.level = (info.flags & SDL_RENDERER_ACCELERATED) ? kLevelAccelerated : kLevelSoftware;
        all.push_back(d);
    }
    // An explicit driver choice (tests force "software") narrows the list;
    // SDL itself ignores the hint once it is given a driver index.
    if (wanted && *wanted) {
        std::vector<DeviceInfo> chosen;
        for (const DeviceInfo& d : all)
            if (SDL_strcasecmp(d.name.c_str(), wanted) == 0) chosen.push_back(d);
        if (!chosen.empty()) return chosen;
    }
    return all;
}

SDL_Renderer* SdlDisplay::MakeRenderer(void* nativeWindow, int device) {
    SDL_Window* window = static_cast<SDL_Window*>(nativeWindow);
    if (!window) return nullptr;
    std::vector<DeviceInfo> devices = Devices();
    if (device < 0 || device >= static_cast<int>(devices.size())) return nullptr;
    int driver = -1;
    int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && devices[device].name == info.name) driver = i;
    }
    bool accelerated = devices[device].level == kLevelAccelerated;
    Uint32 kind = accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    // The frame loop has no limiter of its own: vsync paces it on a desktop.
    SDL_Renderer* r = SDL_CreateRenderer(window, driver, kind | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, driver, kind);
    if (!r && accelerated) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

bool SdlDisplay::ComposesFrames(int, int) {
    return true;
}

bool SdlDisplay::Open(void* nativeWindow, int device, int width, int height) {
    Close();
    renderer_ = MakeRenderer(nativeWindow, device);
    if (!renderer_) return false;
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (ComposesFrames(width, height)) {
        // Every sprite is drawn at the logical size, as on a display of that
        // size, so that scaling cannot pull texels from beside a picture cut
        // from a sheet into its edges; the finished frame is scaled once.
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
        if (frame_) {
            SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
            if (SDL_SetRenderTarget(renderer_, frame_) != 0) {
                SDL_DestroyTexture(frame_);
                frame_ = nullptr;
            }
        }
    }
    // Without a frame the renderer scales each draw itself.
    if (!frame_ && SDL_RenderSetLogicalSize(renderer_, width, height) != 0) {
        Close();
        return false;
    }
    viewWidth_ = width;
    viewHeight_ = height;
    clipWidth_ = clipHeight_ = 0;
    return true;
}

void SdlDisplay::ApplyClip() {
    if (clipWidth_ <= 0 && clipHeight_ <= 0) return;
    SDL_Rect clip{0, 0, clipWidth_, clipHeight_};
    SDL_RenderSetClipRect(renderer_, &clip);
}

bool SdlDisplay::DrawableArea(PixelRect& area) const {
    area = {0, 0, viewWidth_, viewHeight_};
    if (clipWidth_ == 0 && clipHeight_ == 0) return true;
    if (clipWidth_ <= 0 || clipHeight_ <= 0) return false;
    area.w = std::min(clipWidth_, viewWidth_);
    area.h = std::min(clipHeight_, viewHeight_);
    return true;
}

bool SdlDisplay::SetClip(int width, int height) {
    if (!renderer_) return false;
    SDL_Rect clip{0, 0, width, height};
    if (SDL_RenderSetClipRect(renderer_, &clip) != 0) return false;
    clipWidth_ = width;
    clipHeight_ = height;
    return true;
}

bool SdlDisplay::SetFiltering(bool linear) {
    if (!renderer_) return false;
    linear_ = linear;
    bool ok = true;
    for (SdlDisplayTexture* t : textures_)
        ok &= SDL_SetTextureScaleMode(t->Native(),
                                      linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest) == 0;
    return ok;
}

bool SdlDisplay::OutputSize(int& width, int& height) {
    if (!renderer_) return false;
    return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
}

void SdlDisplay::Close() {
    for (SdlDisplayTexture* t : textures_) t->Detach();
    textures_.clear();
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

bool SdlDisplay::BeginFrame() {
    if (!renderer_) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    return SDL_RenderClear(renderer_) == 0;
}

void SdlDisplay::EndFrame() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

// The composed frame, scaled to fit the output with its shape kept and
// centred, black bars beside it.
bool SdlDisplay::ShowFrame() {
    if (SDL_SetRenderTarget(renderer_, nullptr) != 0) return false;
    int outW = 0, outH = 0;
    bool ok = SDL_GetRendererOutputSize(renderer_, &outW, &outH) == 0;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (ok && outW > 0 && outH > 0) {
        double scale = std::min(static_cast<double>(outW) / viewWidth_,
                                static_cast<double>(outH) / viewHeight_);
        int w = std::max(1, static_cast<int>(std::lround(viewWidth_ * scale)));
        int h = std::max(1, static_cast<int>(std::lround(viewHeight_ * scale)));
        SDL_Rect dst{(outW - w) / 2, (outH - h) / 2, w, h};
        ok = SDL_RenderCopy(renderer_, frame_, nullptr, &dst) == 0;
    }
    SDL_RenderPresent(renderer_);
    // Drawing goes to the frame again, also outside BeginFrame.
    if (SDL_SetRenderTarget(renderer_, frame_) != 0) ok = false;
    ApplyClip();
    return ok;
}

bool SdlDisplay::Present() {
    if (!renderer_) return false;
    if (frame_) return ShowFrame();
    SDL_RenderPresent(renderer_);
    return true;
}

std::unique_ptr<SdlDisplayTexture> SdlDisplay::NewTexture(int width, int height, int format,
                                                          bool zeroed) {
    Uint32 sdlFormat = SdlFormat(format);
    if (!renderer_ || sdlFormat == SDL_PIXELFORMAT_UNKNOWN || width <= 0 || height <= 0)
        return nullptr;
    // The video texture is rewritten every frame; the others once. The
    // software renderer draws streaming and static textures alike, except
    // that it run-length encodes static ones without alpha, so pictures with
    // alpha are made streaming there: locking gives the texture's own pixels
    // to convert into. Other renderers would keep a further copy for that.
    bool streaming = format == kFormatX8R8G8B8 || (software_ && HasAlpha(format));
    int access = streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    Uint32 drawn = DrawnWide(format) ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : sdlFormat;
    SDL_Texture* t = SDL_CreateTexture(renderer_, drawn, access, width, height);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    auto texture = std::make_unique<SdlDisplayTexture>(this, t, width, height, format, zeroed);
    texture->streaming = streaming;
    textures_.insert(texture.get());
    return texture;
}

std::unique_ptr<DisplayTexture> SdlDisplay::CreateTexture(int width, int height, int format) {
    std::unique_ptr<SdlDisplayTexture> t = NewTexture(width, height, format, true);
    if (!t || !t->Upload()) return nullptr;
    return t;
}

std::unique_ptr<DisplayTexture> SdlDisplay::CreateTextureFrom(int width, int height, int format,
                                                              SourceLayout layout,
                                                              const RowSource& rows) {
    if (!rows || !ConverterFor(layout, format)) return nullptr;
    std::unique_ptr<SdlDisplayTexture> t = NewTexture(width, height, format, false);
    if (!t || !Fill(*t, layout, rows)) return nullptr;
    return t;
}

// Each row is converted once, into the CPU copy and, while it is in the
// cache, into the texture's own pixels when it can be locked, or else (for
// the formats drawn as 32-bit texels) into a strip of drawn rows; strips are
// uploaded as they fill, so no further copy of the whole picture is made.
bool SdlDisplay::Fill(SdlDisplayTexture& t, SourceLayout layout, const RowSource& rows) {
    RowConverter convert = ConverterFor(layout, t.Format());
    const int w = t.Width(), h = t.Height(), pitch = t.Pitch();
    uint8_t* texels = t.Texels();
    auto cpuRow = [&](int y) { return texels + static_cast<size_t>(y) * pitch; };

    void* locked = nullptr;
    int lockedPitch = 0;
    if (t.streaming && SDL_LockTexture(t.Native(), nullptr, &locked, &lockedPitch) == 0) {
        auto* drawn = static_cast<uint8_t*>(locked);
        bool complete = true;
        for (int y = 0; y < h && complete; ++y) {
            const uint8_t* row = rows();
            if (!row)
                complete = false;
            else
                convert(row, w, cpuRow(y),
                        reinterpret_cast<uint32_t*>(drawn + static_cast<size_t>(y) * lockedPitch));
        }
        SDL_UnlockTexture(t.Native());
        return complete;
    }

    const bool wide = DrawnWide(t.Format());
    constexpr int kStripBytes = 256 << 10;
    const int stripRows = std::clamp(kStripBytes / (w * 4), 1, h);
    // Kept from picture to picture: a fresh strip each time costs more in
    // page faults than the conversion into it.
    if (wide) strip_.resize(std::max(strip_.size(), static_cast<size_t>(w) * stripRows));
    for (int y0 = 0; y0 < h; y0 += stripRows) {
        int n = std::min(stripRows, h - y0);
        for (int i = 0; i < n; ++i) {
            const uint8_t* row = rows();
            if (!row) return false;
            convert(row, w, cpuRow(y0 + i),
                    wide ? strip_.data() + static_cast<size_t>(i) * w : nullptr);
        }
        SDL_Rect r{0, y0, w, n};
        const void* from = wide ? static_cast<const void*>(strip_.data()) : cpuRow(y0);
        if (SDL_UpdateTexture(t.Native(), &r, from, wide ? w * 4 : pitch) != 0) return false;
    }
    return true;
}

SdlDisplayTexture* SdlDisplay::Prepare(DisplayTexture& texture, float alpha) {
    auto* t = static_cast<SdlDisplayTexture*>(&texture);
    if (!renderer_ || !t->Native()) return nullptr;
    if (!(alpha > 0.0f)) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    int mod = static_cast<int>(alpha * 255.0f + 0.5f);
    // Opaque pictures at full alpha are plain copies, the renderer's fast path.
    int blend =
        (mod == 255 && IsOpaqueFormat(t->Format())) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (blend != t->blendMode) {
        SDL_SetTextureBlendMode(t->Native(), static_cast<SDL_BlendMode>(blend));
        t->blendMode = blend;
    }
    if (mod != t->alphaMod) {
        SDL_SetTextureAlphaMod(t->Native(), static_cast<Uint8>(mod));
        t->alphaMod = mod;
    }
    return t;
}

bool SdlDisplay::Draw(DisplayTexture& texture, const PixelRect& source, float x, float y, float w,
                      float h, float alpha, bool flipX, bool flipY) {
    SdlDisplayTexture* t = Prepare(texture, alpha);
    if (!t) return false;
    if (t->alphaMod == 0) return true;  // invisible
    PixelRect d = SnapTopLeft(x, y, w, h);
    SDL_Rect src{source.x, source.y, source.w, source.h};
    SDL_Rect dst{d.x, d.y, d.w, d.h};
    if (dst.w == 0 || dst.h == 0 || src.w <= 0 || src.h <= 0) return true;
    if (OffScreen(dst, viewWidth_, viewHeight_)) return true;
    const bool scaled = dst.w != src.w || dst.h != src.h;
    if (scaled) {
        ClipAxis(src.x, src.w, dst.x, dst.w, viewWidth_, flipX);
        ClipAxis(src.y, src.h, dst.y, dst.h, viewHeight_, flipY);
        if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return true;
    }
    PixelRect area;
    if (t->blendMode == SDL_BLENDMODE_BLEND && t->alphaMod == 255 && !IsOpaqueFormat(t->Format()) &&
        DrawableArea(area)) {
        if (!scaled && !flipX && !flipY) {
            SDL_Rect from = src, to = dst;
            if (!CutCopy(from, to, t->Width(), t->Height(), area)) return true;
            if (BlendCopy(*t, {from.x, from.y, from.w, from.h}, to.x, to.y)) return true;
        } else if (src.x >= 0 && src.y >= 0 && src.x + src.w <= t->Width() &&
                   src.y + src.h <= t->Height()) {
            // The renderer cuts a stretched picture at the screen's edge
            // otherwise than a mirrored one; only the mirrored or the wholly
            // visible are done here.
            const bool inside = dst.x >= area.x && dst.y >= area.y &&
                                dst.x + dst.w <= area.x + area.w &&
                                dst.y + dst.h <= area.y + area.h;
            if ((flipX || flipY || inside) &&
                BlendScaledCopy(*t, {src.x, src.y, src.w, src.h}, {dst.x, dst.y, dst.w, dst.h},
                                area, flipX, flipY))
                return true;
        }
    }
    if (!flipX && !flipY) return SDL_RenderCopy(renderer_, t->Native(), &src, &dst) == 0;
    int flags = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    return SDL_RenderCopyEx(renderer_, t->Native(), &src, &dst, 0.0, nullptr,
                            static_cast<SDL_RendererFlip>(flags)) == 0;
}

bool SdlDisplay::DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx, float cy,
                             float w, float h, float alpha, double degrees) {
    SdlDisplayTexture* t = Prepare(texture, alpha);
    if (!t) return false;
    if (t->alphaMod == 0) return true;
    PixelRect d = SnapCentred(cx, cy, w, h);
    SDL_Rect src{source.x, source.y, source.w, source.h};
    SDL_Rect dst{d.x, d.y, d.w, d.h};
    if (dst.w == 0 || dst.h == 0 || src.w <= 0 || src.h <= 0) return true;
    // Turned, the picture reaches at most half its diagonal from its centre.
    int reach = std::max(dst.w, dst.h) / 2 + 1;
    SDL_Rect extent{dst.x - reach, dst.y - reach, dst.w + 2 * reach, dst.h + 2 * reach};
    if (OffScreen(extent, viewWidth_, viewHeight_)) return true;
    // Turning works on a scratch copy of the picture's full size: refuse sizes
    // no screen needs.
    if (dst.w > 2 * viewWidth_ + 2 || dst.h > 2 * viewHeight_ + 2) return false;
    if (degrees == 0.0) return SDL_RenderCopy(renderer_, t->Native(), &src, &dst) == 0;
    if (!std::isfinite(degrees)) return false;
    return SDL_RenderCopyEx(renderer_, t->Native(), &src, &dst, degrees, nullptr, SDL_FLIP_NONE) ==
           0;
}

std::unique_ptr<Display> MakeWindowDisplay() {
    return std::make_unique<SdlDisplay>();
}

}  // namespace platform
