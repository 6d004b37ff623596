// SDL's software turn of a picture (the rotation code its renderer uses for
// SDL_RenderCopyEx): the box the turned picture needs, then each pixel of
// that box sampled back from the picture in 16.16 fixed point, smoothed
// between four texels. Pixels whose sample falls on the picture's last row
// or column stay clear, as they do in SDL. Whole quarter turns are plain
// copies. The same double arithmetic as SDL's, in the same order, so the
// file is built without contracted multiply-adds.
#include <algorithm>
#include <cmath>

#include "platform/blend.h"

namespace platform {

TurnBox TurnFor(int w, int h, double degrees, float cx, float cy) {
    TurnBox t;
    const double radians = degrees * (M_PI / 180.0);
    const double s = std::sin(radians), c = std::cos(radians);
    double xs[4], ys[4];
    const double corners[4][2] = {{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}};
    for (int i = 0; i < 4; ++i) {
        const double sx = corners[i][0] - cx, sy = corners[i][1] - cy;
        xs[i] = c * sx - s * sy + cx;
        ys[i] = s * sx + c * sy + cy;
    }
    auto low = [](const double* v) {
        const double a = v[0] < v[1] ? v[0] : v[1], b = v[2] < v[3] ? v[2] : v[3];
        return a < b ? a : b;
    };
    auto high = [](const double* v) {
        const double a = v[0] > v[1] ? v[0] : v[1], b = v[2] > v[3] ? v[2] : v[3];
        return a > b ? a : b;
    };
    const int minX = static_cast<int>(std::floor(low(xs))),
              maxX = static_cast<int>(std::ceil(high(xs)));
    const int minY = static_cast<int>(std::floor(low(ys))),
              maxY = static_cast<int>(std::ceil(high(ys)));
    t.box = {minX, minY, maxX - minX, maxY - minY};
    // Turned clockwise on the screen: the sampling turns back.
    t.sine = -s;
    t.cosine = c;
    const int quarters = static_cast<int>(degrees / 90);
    if (quarters == degrees / 90) {
        int q = quarters % 4;
        if (q < 0) q += 4;
        t.quarter = q;
        if (q & 1) {
            t.box.w = h;
            t.box.h = w;
            t.cosine = 0;
            t.sine = q == 1 ? -1 : 1;
        } else {
            t.box.w = w;
            t.box.h = h;
            t.cosine = q == 0 ? 1 : -1;
            t.sine = 0;
        }
    }
    return t;
}

void Turn(const uint32_t* pixels, int pitch, int w, int h, const TurnBox& turn, float cx, float cy,
          uint32_t* out) {
    const int bw = turn.box.w, bh = turn.box.h;
    if (turn.quarter >= 0) {
        // Walk the picture in the order the box's pixels take it: from the
        // corner that lands top-left, along a row or down a column.
        int64_t at, stepX, stepRow;
        switch (turn.quarter) {
            case 0:
                at = 0;
                stepX = 1;
                stepRow = pitch - w;
                break;
            case 1:
                at = static_cast<int64_t>(h - 1) * pitch;
                stepX = -pitch;
                stepRow = 1 + static_cast<int64_t>(pitch) * h;
                break;
            case 2:
                at = static_cast<int64_t>(h - 1) * pitch + w - 1;
                stepX = -1;
                stepRow = w - pitch;
                break;
            default:
                at = w - 1;
                stepX = pitch;
                stepRow = -static_cast<int64_t>(pitch) * h - 1;
                break;
        }
        for (int y = 0; y < bh; ++y, at += stepRow)
            for (int x = 0; x < bw; ++x, at += stepX)
                out[static_cast<size_t>(y) * bw + x] = pixels[at];
        return;
    }
    const int isin = static_cast<int>(turn.sine * 65536.0);
    const int icos = static_cast<int>(turn.cosine * 65536.0);
    const int centreX = static_cast<int>(cx * 65536.0), centreY = static_cast<int>(cy * 65536.0);
    constexpr int kHalf = 1 << 15;
    const int lastX = w - 1, lastY = h - 1;
    for (int y = 0; y < bh; ++y) {
        const double fromX = turn.box.x + 0 + 0.5 - cx;
        const double fromY = turn.box.y + y + 0.5 - cy;
        int sx = static_cast<int>((icos * fromX - isin * fromY) + centreX - kHalf);
        int sy = static_cast<int>((isin * fromX + icos * fromY) + centreY - kHalf);
        uint32_t* row = out + static_cast<size_t>(y) * bw;
        for (int x = 0; x < bw; ++x, sx += icos, sy += isin) {
            const int tx = sx >> 16, ty = sy >> 16;
            if (tx < 0 || ty < 0 || tx >= lastX || ty >= lastY) continue;
            const uint32_t* p = pixels + static_cast<size_t>(ty) * pitch + tx;
            const uint32_t c00 = p[0], c01 = p[1], c10 = p[pitch], c11 = p[pitch + 1];
            const int ex = sx & 0xFFFF, ey = sy & 0xFFFF;
            uint32_t v = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int a = static_cast<int>((c00 >> shift) & 255u);
                const int b = static_cast<int>((c01 >> shift) & 255u);
                const int c = static_cast<int>((c10 >> shift) & 255u);
                const int d = static_cast<int>((c11 >> shift) & 255u);
                const int upper = ((((b - a) * ex) >> 16) + a) & 0xFF;
                const int lower = ((((d - c) * ex) >> 16) + c) & 0xFF;
                v |= static_cast<uint32_t>(((((lower - upper) * ey) >> 16) + upper) & 0xFF)
                     << shift;
            }
            row[x] = v;
        }
    }
}

}  // namespace platform
