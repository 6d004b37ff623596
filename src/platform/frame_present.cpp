#include "platform/frame_present.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/texels.h"

namespace platform {

namespace {

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SONNENDECK_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SONNENDECK_VECTOR_CLONES
#endif

// RGB565 to 32 bits, each channel's bits repeated downward: cut back to
// 5, 6 and 5 bits the channels are the frame's again. swap: red in the low
// byte.
SONNENDECK_VECTOR_CLONES void WidenRow(const uint16_t* __restrict from, int n,
                                       uint32_t* __restrict to, bool swap) {
    for (int x = 0; x < n; ++x) {
        const uint32_t v = from[x];
        const uint32_t r5 = v >> 11, g6 = (v >> 5) & 63u, b5 = v & 31u;
        const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4),
                       b = (b5 << 3) | (b5 >> 2);
        to[x] = 0xFF000000u | (swap ? (b << 16) | (g << 8) | r : (r << 16) | (g << 8) | b);
    }
}

void Fill(SDL_Surface* out, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(out, &r, SDL_MapRGB(out->format, 0, 0, 0));
}

}  // namespace

void FramePresenter::Keep(const uint8_t* frame, int frameW, int frameH, int framePitch,
                          SDL_Surface* out) {
    last_.resize(static_cast<size_t>(frameW) * frameH);
    for (int y = 0; y < frameH; ++y)
        std::memcpy(last_.data() + static_cast<size_t>(y) * frameW,
                    frame + static_cast<size_t>(y) * framePitch, static_cast<size_t>(frameW) * 2);
    lastOn_ = out->pixels;
    lastW_ = out->w;
    lastH_ = out->h;
}

// Only the rows that changed since the last frame, in runs: most frames of
// a still screen differ in a few rows (a pointer, a ship), and each row not
// written is one the window system need not copy either.
bool FramePresenter::PutChanges(const uint8_t* frame, int frameW, int frameH, int framePitch,
                                SDL_Surface* out, const PixelRect& at,
                                std::vector<PixelRect>* written) {
    const Uint32 format = out->format->format;
    const bool swap = format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888;
    const size_t rowBytes = static_cast<size_t>(frameW) * 2;
    auto* pixels = static_cast<uint8_t*>(out->pixels);
    if (written) written->clear();
    // Runs of changed rows with a few unchanged ones between are sent as one.
    constexpr int kJoin = 8;
    int runStart = -1, lastChanged = -1;
    auto endRun = [&] {
        if (runStart >= 0 && written)
            written->push_back({at.x, at.y + runStart, frameW, lastChanged - runStart + 1});
        runStart = -1;
    };
    for (int y = 0; y < frameH; ++y) {
        const uint8_t* row = frame + static_cast<size_t>(y) * framePitch;
        uint16_t* kept = last_.data() + static_cast<size_t>(y) * frameW;
        if (std::memcmp(row, kept, rowBytes) == 0) continue;
        std::memcpy(kept, row, rowBytes);
        uint8_t* to = pixels + static_cast<size_t>(at.y + y) * out->pitch;
        if (format == SDL_PIXELFORMAT_RGB565)
            std::memcpy(to + static_cast<size_t>(at.x) * 2, row, rowBytes);
        else
            WidenRow(reinterpret_cast<const uint16_t*>(row), frameW,
                     reinterpret_cast<uint32_t*>(to) + at.x, swap);
        if (runStart >= 0 && y - lastChanged > kJoin) endRun();
        if (runStart < 0) runStart = y;
        lastChanged = y;
    }
    endRun();
    return true;
}

PixelRect FittedFrame(int frameW, int frameH, int outW, int outH) {
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0) return {0, 0, 0, 0};
    double scale = std::min(static_cast<double>(outW) / frameW, static_cast<double>(outH) / frameH);
    int w = std::max(1, static_cast<int>(std::lround(frameW * scale)));
    int h = std::max(1, static_cast<int>(std::lround(frameH * scale)));
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

bool FramePresenter::Put(const uint8_t* frame, int frameW, int frameH, int framePitch,
                         SDL_Surface* out, bool onlyChanges, std::vector<PixelRect>* written) {
    if (!frame || !out || SDL_MUSTLOCK(out)) return false;
    const PixelRect d = FittedFrame(frameW, frameH, out->w, out->h);
    if (d.w <= 0 || d.h <= 0) return false;
    const Uint32 format = out->format->format;
    const bool wide32 = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ||
                        format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888;
    const bool swap = format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888;
    const bool sameSize = d.w == frameW && d.h == frameH;
    if (sameSize && (wide32 || format == SDL_PIXELFORMAT_RGB565)) {
        if (onlyChanges && lastOn_ == out->pixels && lastW_ == out->w && lastH_ == out->h)
            return PutChanges(frame, frameW, frameH, framePitch, out, d, written);
        Keep(frame, frameW, frameH, framePitch, out);
    } else {
        lastOn_ = nullptr;
    }
    if (written) written->assign(1, {0, 0, out->w, out->h});

    Fill(out, 0, 0, out->w, d.y);
    Fill(out, 0, d.y + d.h, out->w, out->h - d.y - d.h);
    Fill(out, 0, d.y, d.x, d.h);
    Fill(out, d.x + d.w, d.y, out->w - d.x - d.w, d.h);

    auto* pixels = static_cast<uint8_t*>(out->pixels);
    auto frameRow = [&](int y) {
        return reinterpret_cast<const uint16_t*>(frame + static_cast<size_t>(y) * framePitch);
    };

    if (sameSize && format == SDL_PIXELFORMAT_RGB565) {
        for (int y = 0; y < frameH; ++y)
            std::memcpy(pixels + static_cast<size_t>(d.y + y) * out->pitch + d.x * 2, frameRow(y),
                        static_cast<size_t>(frameW) * 2);
        return true;
    }
    if (sameSize && wide32) {
        for (int y = 0; y < frameH; ++y)
            WidenRow(
                frameRow(y), frameW,
                reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(d.y + y) * out->pitch) +
                    d.x,
                swap);
        return true;
    }

    // Scaled: the frame widened once, then stretched with filtering.
    const Uint32 wideFormat = wide32 ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    wide_.resize(static_cast<size_t>(frameW) * frameH);
    for (int y = 0; y < frameH; ++y)
        WidenRow(frameRow(y), frameW, wide_.data() + static_cast<size_t>(y) * frameW, swap);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(wide_.data(), frameW, frameH, 32,
                                                           frameW * 4, wideFormat);
    if (!from) return false;
    bool ok;
    SDL_Rect to{d.x, d.y, d.w, d.h};
    if (wide32 && !sameSize) {
        ok = SDL_SoftStretchLinear(from, nullptr, out, &to) == 0;
    } else {
        // Other output formats: stretched apart, then converted.
        SDL_Surface* scaled = nullptr;
        if (sameSize) {
            scaled = from;
        } else {
            scaled_.resize(static_cast<size_t>(d.w) * d.h);
            scaled = SDL_CreateRGBSurfaceWithFormatFrom(scaled_.data(), d.w, d.h, 32, d.w * 4,
                                                        wideFormat);
            ok = scaled && SDL_SoftStretchLinear(from, nullptr, scaled, nullptr) == 0;
            if (!ok) {
                SDL_FreeSurface(scaled);
                SDL_FreeSurface(from);
                return false;
            }
        }
        ok = SDL_ConvertPixels(d.w, d.h, wideFormat, scaled->pixels, scaled->pitch, format,
                               pixels + static_cast<size_t>(d.y) * out->pitch +
                                   static_cast<size_t>(d.x) * out->format->BytesPerPixel,
                               out->pitch) == 0;
        if (scaled != from) SDL_FreeSurface(scaled);
    }
    SDL_FreeSurface(from);
    return ok;
}

}  // namespace platform
