// A display larger than the 800 x 600 screen, as a full-screen window on a
// desktop is: each frame is composed at 800 x 600 and scaled as one picture,
// its shape kept, centred between black bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_surface.h"
#include "platform/frame_present.h"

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

// A window gets only the rows that changed since its last frame: what it
// shows must still be the whole new frame, and only changed rows are sent.
TEST(ScaledDisplay, OnlyChangedRowsGoOutAndTheOutputIsTheWholeFrame) {
    const int w = 800, h = 600;
    std::vector<uint16_t> frame(static_cast<size_t>(w) * h);
    uint32_t seed = 12345;
    for (uint16_t& p : frame) p = static_cast<uint16_t>((seed = seed * 1103515245u + 12345u) >> 16);
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(window && whole);
    platform::FramePresenter presenter, reference;
    std::vector<platform::PixelRect> written;
    auto put = [&](bool onlyChanges) {
        return presenter.Put(reinterpret_cast<const uint8_t*>(frame.data()), w, h, w * 2, window,
                             onlyChanges, &written);
    };
    auto same = [&] {
        EXPECT_TRUE(
            reference.Put(reinterpret_cast<const uint8_t*>(frame.data()), w, h, w * 2, whole));
        for (int y = 0; y < h; ++y)
            if (std::memcmp(static_cast<uint8_t*>(window->pixels) + y * window->pitch,
                            static_cast<uint8_t*>(whole->pixels) + y * whole->pitch, w * 4) != 0)
                return y;
        return -1;
    };
    auto rows = [&] {
        std::vector<std::pair<int, int>> r;
        for (const platform::PixelRect& p : written) {
            EXPECT_EQ(std::make_pair(p.x, p.w), std::make_pair(0, w));
            r.emplace_back(p.y, p.y + p.h);
        }
        return r;
    };
    // The first frame on an output goes out whole.
    ASSERT_TRUE(put(true));
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{0, h}}));
    EXPECT_EQ(same(), -1);
    // Rows 10 to 12 and 15 go as one run; row 300 apart; nothing else.
    const std::vector<uint16_t> before = frame;
    for (int y : {10, 11, 12, 15, 300}) frame[static_cast<size_t>(y) * w + 7] ^= 0x0841;
    ASSERT_TRUE(put(true));
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{10, 16}, {300, 301}}));
    EXPECT_EQ(same(), -1);
    // A row changed back is a change too; an unchanged frame sends nothing.
    std::copy_n(before.begin() + 300 * w, w, frame.begin() + 300 * w);
    ASSERT_TRUE(put(true));
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{300, 301}}));
    EXPECT_EQ(same(), -1);
    ASSERT_TRUE(put(true));
    EXPECT_TRUE(written.empty());
    // Asked for the whole frame, or on other pixels, it goes out whole.
    ASSERT_TRUE(put(false));
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{0, h}}));
    std::fill(frame.begin(), frame.end(), 0xF800);
    ASSERT_TRUE(presenter.Put(reinterpret_cast<const uint8_t*>(frame.data()), w, h, w * 2, whole,
                              true, &written));
    EXPECT_EQ(written.size(), 1u);
    SDL_FreeSurface(window);
    SDL_FreeSurface(whole);
}
