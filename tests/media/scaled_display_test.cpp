// A display larger than the 800 x 600 screen, as a full-screen window on a
// desktop is: each frame is composed at 800 x 600 and scaled as one picture,
// its shape kept, centred between black bars.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_surface.h"

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// A texture of one colour per texel from a function giving 0xAARRGGBB.
template <typename F>
std::unique_ptr<platform::DisplayTexture> Picture(platform::Display& d, int w, int h, F argb) {
    std::vector<uint32_t> rows(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rows[static_cast<size_t>(y) * w + x] = argb(x, y);
    int y = 0;
    return d.CreateTextureFrom(w, h, platform::kFormatA8R8G8B8, platform::SourceLayout::Bgra32,
                               [&] { return reinterpret_cast<const uint8_t*>(&rows[w * y++]); });
}

Rgb At(platform::SurfaceDisplay& d, int x, int y) {
    Rgb c;
    d.PixelRgb(x, y, c.r, c.g, c.b);
    return c;
}

}  // namespace

TEST(ScaledDisplay, TheScreenIsScaledWholeAndCentred) {
    struct Case {
        int w, h;
        int x0, y0, x1, y1;  // the picture's first and last pixels on the output
    };
    const Case cases[] = {
        {1024, 768, 0, 0, 1023, 767},    // 4:3, scale 1.28
        {1280, 720, 160, 0, 1119, 719},  // wide: 960 x 720 between bars
        {800, 1000, 0, 200, 799, 799},   // tall: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        platform::SurfaceDisplay d(c.w, c.h);
        ASSERT_TRUE(d.Open(nullptr, 0, 800, 600));
        ASSERT_TRUE(d.SetClip(800, 600));
        auto white = Picture(d, 800, 600, [](int, int) { return 0xFFFFFFFFu; });
        ASSERT_NE(white, nullptr);
        ASSERT_TRUE(d.BeginFrame());
        ASSERT_TRUE(d.Draw(*white, {0, 0, 800, 600}, 0, 0, 800, 600, 1.0f, false, false));
        d.EndFrame();
        ASSERT_TRUE(d.Present());
        int midX = (c.x0 + c.x1) / 2, midY = (c.y0 + c.y1) / 2;
        for (auto [x, y] : {std::pair{c.x0, midY}, {c.x1, midY}, {midX, c.y0}, {midX, c.y1}})
            EXPECT_EQ(At(d, x, y).g, 255) << "inside at " << x << ", " << y;
        for (auto [x, y] :
             {std::pair{c.x0 - 1, midY}, {c.x1 + 1, midY}, {midX, c.y0 - 1}, {midX, c.y1 + 1}}) {
            if (x < 0 || y < 0 || x >= c.w || y >= c.h) continue;
            EXPECT_EQ(At(d, x, y).g, 0) << "bar at " << x << ", " << y;
        }
    }
}
