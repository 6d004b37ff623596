#include "platform/frame_present.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/texels.h"

namespace platform {

namespace {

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

PixelRect FittedFrame(int frameW, int frameH, int outW, int outH) {
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0) return {0, 0, 0, 0};
    double scale = std::min(static_cast<double>(outW) / frameW, static_cast<double>(outH) / frameH);
    int w = std::max(1, static_cast<int>(std::lround(frameW * scale)));
    int h = std::max(1, static_cast<int>(std::lround(frameH * scale)));
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

bool FramePresenter::FindChanges(const uint8_t* frame, int frameW, int frameH, int framePitch,
                                 const SDL_Surface* out, bool compare) {
    const bool comparable = compare && lastOn_ == out->pixels && lastW_ == out->w &&
                            lastH_ == out->h && lastFrameW_ == frameW && lastFrameH_ == frameH;
    const size_t rowBytes = static_cast<size_t>(frameW) * 2;
    last_.resize(static_cast<size_t>(frameW) * frameH);
    changed_.assign(static_cast<size_t>(frameH), 1);
    for (int y = 0; y < frameH; ++y) {
        const uint8_t* row = frame + static_cast<size_t>(y) * framePitch;
        uint16_t* kept = last_.data() + static_cast<size_t>(y) * frameW;
        if (comparable && std::memcmp(row, kept, rowBytes) == 0)
            changed_[y] = 0;
        else
            std::memcpy(kept, row, rowBytes);
    }
    lastOn_ = out->pixels;
    lastW_ = out->w;
    lastH_ = out->h;
    lastFrameW_ = frameW;
    lastFrameH_ = frameH;
    return comparable;
}

// Most frames of a still screen differ from the last in a few rows (a
// pointer, a ship); each row not written is one the window system need not
// copy either.
bool FramePresenter::Put(const uint8_t* frame, int frameW, int frameH, int framePitch,
                         SDL_Surface* out, bool onlyChanges, std::vector<PixelRect>* written) {
    if (!frame || !out || SDL_MUSTLOCK(out)) return false;
    const PixelRect d = FittedFrame(frameW, frameH, out->w, out->h);
    if (d.w <= 0 || d.h <= 0) return false;
    const bool changesOnly = FindChanges(frame, frameW, frameH, framePitch, out, onlyChanges);
    if (written) written->clear();
    if (!changesOnly) {
        Fill(out, 0, 0, out->w, d.y);
        Fill(out, 0, d.y + d.h, out->w, out->h - d.y - d.h);
        Fill(out, 0, d.y, d.x, d.h);
        Fill(out, d.x + d.w, d.y, out->w - d.x - d.w, d.h);
        if (written) written->push_back({0, 0, out->w, out->h});
    }
    // Runs of written output rows, with a few unwritten ones between them
    // joined, for the window system.
    constexpr int kJoin = 8;
    int runStart = -1, runEnd = -1;
    auto wrote = [&](int y) {
        if (!changesOnly || !written) return;
        if (runStart >= 0 && y - runEnd > kJoin) {
            written->push_back({d.x, d.y + runStart, d.w, runEnd - runStart + 1});
            runStart = -1;
        }
        if (runStart < 0) runStart = y;
        runEnd = y;
    };

    const Uint32 format = out->format->format;
    const bool wide32 = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ||
                        format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888;
    const bool swap = format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888;
    auto* pixels = static_cast<uint8_t*>(out->pixels);
    auto* origin = pixels + static_cast<size_t>(d.y) * out->pitch +
                   static_cast<size_t>(d.x) * out->format->BytesPerPixel;
    const bool sameSize = d.w == frameW && d.h == frameH;
    auto frameRow = [&](int y) {
        return reinterpret_cast<const uint16_t*>(frame + static_cast<size_t>(y) * framePitch);
    };
    bool ok = true;

    if (sameSize && (format == SDL_PIXELFORMAT_RGB565 || wide32)) {
        for (int y = 0; y < frameH; ++y) {
            if (!changed_[y]) continue;
            uint8_t* to = origin + static_cast<size_t>(y) * out->pitch;
            if (wide32)
                WidenRow(frameRow(y), frameW, reinterpret_cast<uint32_t*>(to), swap);
            else
                std::memcpy(to, frameRow(y), static_cast<size_t>(frameW) * 2);
            wrote(y);
        }
    } else {
        // Scaled (or another format): filtered, straight into 32-bit outputs,
        // a row at a time through a conversion into others.
        Scale(
            frame, frameW, frameH, framePitch, d.w, d.h, wide32 && swap,
            [&](int y) {
                const int row = rows_[y];
                return changed_[row] || (row + 1 < frameH && rowWeights_[y] && changed_[row + 1]);
            },
            [&](int y) {
                return wide32 ? reinterpret_cast<uint32_t*>(origin +
                                                            static_cast<size_t>(y) * out->pitch)
                              : out_.data();
            },
            [&](int y) {
                if (!wide32)
                    ok = SDL_ConvertPixels(d.w, 1, SDL_PIXELFORMAT_ARGB8888, out_.data(), d.w * 4,
                                           format, origin + static_cast<size_t>(y) * out->pitch,
                                           out->pitch) == 0 &&
                         ok;
                wrote(y);
            });
    }
    if (changesOnly && written && runStart >= 0)
        written->push_back({d.x, d.y + runStart, d.w, runEnd - runStart + 1});
    return ok;
}

namespace {

// Output pixel i of n samples the source of m pixels at its centre: between
// pixel first[i] and the next, weight[i] / 256 of the way; beyond the first
// and the last pixels' centres, those pixels.
void MapAxis(int m, int n, std::vector<int>& first, std::vector<uint16_t>& weight) {
    first.resize(n);
    weight.resize(n);
    for (int i = 0; i < n; ++i) {
        // Output centre i + 1/2 at source x (i + 1/2) m / n - 1/2, in 1/65536ths.
        const int64_t at = ((2 * static_cast<int64_t>(i) + 1) * m << 16) / (2 * n) - 0x8000;
        int f = at < 0 ? 0 : static_cast<int>(at >> 16);
        int w = at < 0 ? 0 : static_cast<int>(((at & 0xFFFF) + 0x80) >> 8);
        if (f >= m - 1) {
            f = std::max(m - 2, 0);
            w = m > 1 ? 256 : 0;
        }
        first[i] = f;
        weight[i] = static_cast<uint16_t>(w);
    }
}

// a and b mixed, b weighing w / 256, byte by byte (red and blue, then alpha
// and green, two at a time in one word), rounded.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = ((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8;
    const uint32_t ag =
        ((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

SONNENDECK_VECTOR_CLONES void StretchRow(const uint32_t* __restrict from,
                                         const int* __restrict first,
                                         const uint16_t* __restrict weight, int n, bool single,
                                         uint32_t* __restrict to) {
    if (single) {
        for (int i = 0; i < n; ++i) to[i] = from[0];
        return;
    }
    for (int i = 0; i < n; ++i) to[i] = Mix(from[first[i]], from[first[i] + 1], weight[i]);
}

// The same byte by byte, which vectorises well: every product and sum fits
// 16 bits.
SONNENDECK_VECTOR_CLONES void MixRows(const uint32_t* a, const uint32_t* b, uint32_t w, int n,
                                      uint32_t* to) {
    const auto* __restrict x = reinterpret_cast<const uint8_t*>(a);
    const auto* __restrict y = reinterpret_cast<const uint8_t*>(b);
    auto* __restrict z = reinterpret_cast<uint8_t*>(to);
    const uint16_t wb = static_cast<uint16_t>(w), wa = static_cast<uint16_t>(256 - w);
    for (int i = 0; i < 4 * n; ++i)
        z[i] = static_cast<uint8_t>(static_cast<uint16_t>(x[i] * wa + y[i] * wb + 128) >> 8);
}

}  // namespace

void FramePresenter::Scale(const uint8_t* frame, int frameW, int frameH, int framePitch, int outW,
                           int outH, bool swap, const std::function<bool(int y)>& needed,
                           const std::function<uint32_t*(int y)>& rowAt,
                           const std::function<void(int y)>& written) {
    if (frameW != mappedFrameW_ || frameH != mappedFrameH_ || outW != mappedOutW_ ||
        outH != mappedOutH_) {
        MapAxis(frameW, outW, columns_, columnWeights_);
        MapAxis(frameH, outH, rows_, rowWeights_);
        mappedFrameW_ = frameW;
        mappedFrameH_ = frameH;
        mappedOutW_ = outW;
        mappedOutH_ = outH;
        wide_.resize(frameW);
        for (std::vector<uint32_t>& s : stretched_) s.resize(outW);
        out_.resize(outW);
    }
    // The frame's rows change from frame to frame.
    stretchedRow_[0] = stretchedRow_[1] = -1;
    auto stretched = [&](int row) -> const uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (stretchedRow_[k] == row) return stretched_[k].data();
        // The other slot holds the row still needed, if any.
        const int k = stretchedRow_[0] == row - 1 ? 1 : 0;
        WidenRow(reinterpret_cast<const uint16_t*>(frame + static_cast<size_t>(row) * framePitch),
                 frameW, wide_.data(), swap);
        StretchRow(wide_.data(), columns_.data(), columnWeights_.data(), outW, frameW < 2,
                   stretched_[k].data());
        stretchedRow_[k] = row;
        return stretched_[k].data();
    };
    for (int y = 0; y < outH; ++y) {
        if (!needed(y)) continue;
        const int row = rows_[y];
        const uint32_t weight = rowWeights_[y];
        const uint32_t* upper = stretched(row);
        uint32_t* to = rowAt(y);
        if (weight == 0 || frameH < 2)
            std::memcpy(to, upper, static_cast<size_t>(outW) * 4);
        else
            MixRows(upper, stretched(row + 1), weight, outW, to);
        if (written) written(y);
    }
}

}  // namespace platform
