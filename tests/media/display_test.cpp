/*
 * Checks how rectangles snap to whole pixels, from a corner or a centre, and how many bytes a
 * texel takes. T turns a PixelRect into a tuple so that one comparison covers all four numbers.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

std::tuple<int, int, int, int> T(const platform::PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

TEST(Display, SnapsPicturesToWholePixels) {
    struct Case {
        float x, y, w, h;
        std::tuple<int, int, int, int> topLeft, centred;
    };
    // Positions round down, sizes round to the nearest pixel, and a negative size becomes 0.
    // Centring halves the size before rounding it: 0 - 0.4 / 2 is -0.2, which gives y = -1
    // although the height itself becomes 0.
    std::vector<Case> cases = {
        // 100 x 50 at scale 2: the quad's far edges at +200.5 and +100.5.
        {10, 20, 200, 100, {10, 20, 200, 100}, {-90, -30, 200, 100}},
        {10.7f, 5, 64, 64, {10, 5, 64, 64}, {-22, -27, 64, 64}},
        {-10.7f, 5, 64, 64, {-11, 5, 64, 64}, {-43, -27, 64, 64}},
        // 41 x 41 centred on (400, 300).
        {400, 300, 41, 41, {400, 300, 41, 41}, {379, 279, 41, 41}},
        {0, 0, 24.5f, 0.4f, {0, 0, 25, 0}, {-13, -1, 25, 0}},
        {0, 0, -5, 3, {0, 0, 0, 3}, {2, -2, 0, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(T(platform::SnapTopLeft(c.x, c.y, c.w, c.h)), c.topLeft) << c.x << "," << c.y;
        EXPECT_EQ(T(platform::SnapCentred(c.x, c.y, c.w, c.h)), c.centred) << c.x << "," << c.y;
    }
}

TEST(Display, SnapsWildNumbersWithoutOverflow) {
    // Values beyond the int range must keep their sign and stay large, while a NAN size counts as
    // 0.
    platform::PixelRect r = platform::SnapTopLeft(1e30f, -1e30f, NAN, 1e30f);
    EXPECT_GT(r.x, 1000000);
    EXPECT_LT(r.y, -1000000);
    EXPECT_EQ(r.w, 0);
    EXPECT_GT(r.h, 1000000);
}

TEST(Display, KnowsTheTexelSizes) {
    EXPECT_EQ(platform::BytesPerTexel(platform::kFormatA8R8G8B8), 4);
    EXPECT_EQ(platform::BytesPerTexel(platform::kFormatX8R8G8B8), 4);
    EXPECT_EQ(platform::BytesPerTexel(platform::kFormatR5G6B5), 2);
    EXPECT_EQ(platform::BytesPerTexel(platform::kFormatA1R5G5B5), 2);
    EXPECT_EQ(platform::BytesPerTexel(platform::kFormatA4R4G4B4), 2);
    EXPECT_EQ(platform::BytesPerTexel(1), 0);
}
