/*
 * Turns float positions and sizes into whole-pixel rectangles, and format numbers into texel
 * sizes. Corners are floored and sizes rounded separately, so a picture keeps its size wherever it
 * moves.
 */
#include "platform/display.h"

#include <cmath>

namespace platform {

namespace {

// Beyond this a coordinate cannot be on the screen; clamping keeps the
// float-to-int conversions defined for any input.
constexpr double kCoordinateLimit = 1 << 24;

int ClampToInt(double v) {
    // NaN fails both comparisons below and would reach the undefined cast.
    if (std::isnan(v)) return 0;
    if (v < -kCoordinateLimit) return static_cast<int>(-kCoordinateLimit);
    if (v > kCoordinateLimit) return static_cast<int>(kCoordinateLimit);
    return static_cast<int>(v);
}

// 2.4 gives 2 and 2.5 gives 3; negative and NaN sizes give 0.
int RoundedSize(float size) {
    int n = ClampToInt(static_cast<double>(size) + 0.5);
    return n > 0 ? n : 0;
}

}  // namespace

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

// Width 5 centred on 10 starts at floor(7.5) = 7.
PixelRect SnapCentred(float cx, float cy, float w, float h) {
    return {ClampToInt(std::floor(static_cast<double>(cx) - static_cast<double>(w) * 0.5)),
            ClampToInt(std::floor(static_cast<double>(cy) - static_cast<double>(h) * 0.5)),
            RoundedSize(w), RoundedSize(h)};
}

}  // namespace platform
