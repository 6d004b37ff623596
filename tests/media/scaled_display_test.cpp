// A display larger than the 800 x 600 screen, as a full-screen window on a
// desktop is: each frame is composed at 800 x 600 and scaled as one picture,
// its shape kept, centred between black bars; and the scaling itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The presenter's filtered scaling against a bilinear filter worked out here
// in floating point (sampling at pixel centres, the edge pixels held beyond
// the outer centres), on frames whose every pixel differs from its
// neighbours, up and down, in each kind of output: within the rounding of
// the 8-bit steps (and of the 16-bit output's own steps, one cut down); bars
// black.
TEST(FramePresenter, ScalesAsABilinearFilterBetweenBlackBars) {
    struct Case {
        int frameW, frameH, outW, outH;
        Uint32 format;
    };
    const Case cases[] = {
        {800, 600, 1920, 1080, SDL_PIXELFORMAT_RGB888},   // a full-HD desktop
        {800, 600, 1024, 768, SDL_PIXELFORMAT_ABGR8888},  // red and blue swapped
        {800, 600, 640, 480, SDL_PIXELFORMAT_ARGB8888},   // down
        {7, 5, 23, 30, SDL_PIXELFORMAT_RGB888},           // bars above and below
        {2, 2, 3, 3, SDL_PIXELFORMAT_RGB888},
        {800, 600, 1000, 750, SDL_PIXELFORMAT_RGB565},  // converted after scaling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameW) + " x " + std::to_string(c.frameH) + " to " +
                     std::to_string(c.outW) + " x " + std::to_string(c.outH) + " " +
                     SDL_GetPixelFormatName(c.format));
        std::vector<uint16_t> frame(static_cast<size_t>(c.frameW) * c.frameH);
        uint32_t seed = 12345;
        for (uint16_t& p : frame)
            p = static_cast<uint16_t>((seed = seed * 1103515245u + 12345u) >> 16);
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, c.outW, c.outH, 32, c.format);
        ASSERT_NE(out, nullptr);
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 90, 90, 90));
        platform::FramePresenter presenter;
        // Twice: the second frame reuses what the first worked out.
        for (int round = 0; round < 2; ++round)
            ASSERT_TRUE(presenter.Put(reinterpret_cast<const uint8_t*>(frame.data()), c.frameW,
                                      c.frameH, c.frameW * 2, out));

        const platform::PixelRect d = platform::FittedFrame(c.frameW, c.frameH, c.outW, c.outH);
        auto channel = [&](int x, int y, int k) {
            const uint16_t v = frame[static_cast<size_t>(y) * c.frameW + x];
            const int bits[3] = {(v >> 11) & 31, (v >> 5) & 63, v & 31};
            return k == 1 ? (bits[1] << 2 | bits[1] >> 4) : (bits[k] << 3 | bits[k] >> 2);
        };
        auto sample = [](int at, int n, int m, int& first, double& weight) {
            const double x = std::clamp((at + 0.5) * m / n - 0.5, 0.0, m - 1.0);
            first = std::min(static_cast<int>(x), std::max(m - 2, 0));
            weight = m > 1 ? x - first : 0.0;
        };
        const int slack = c.format == SDL_PIXELFORMAT_RGB565 ? 12 : 3;
        int wrong = 0;
        for (int y = 0; y < c.outH; ++y) {
            for (int x = 0; x < c.outW; ++x) {
                uint32_t value;
                const auto* row = static_cast<const uint8_t*>(out->pixels) + y * out->pitch;
                std::memcpy(&value, row + x * out->format->BytesPerPixel, 4);
                uint8_t got[3];
                SDL_GetRGB(value, out->format, &got[0], &got[1], &got[2]);
                const bool inside = x >= d.x && x < d.x + d.w && y >= d.y && y < d.y + d.h;
                for (int k = 0; k < 3; ++k) {
                    double want = 0.0;
                    if (inside) {
                        int x0, y0;
                        double fx, fy;
                        sample(x - d.x, d.w, c.frameW, x0, fx);
                        sample(y - d.y, d.h, c.frameH, y0, fy);
                        const int x1 = std::min(x0 + 1, c.frameW - 1);
                        const int y1 = std::min(y0 + 1, c.frameH - 1);
                        want =
                            (1 - fy) * ((1 - fx) * channel(x0, y0, k) + fx * channel(x1, y0, k)) +
                            fy * ((1 - fx) * channel(x0, y1, k) + fx * channel(x1, y1, k));
                    }
                    if (std::abs(got[k] - want) > slack && wrong++ < 5)
                        ADD_FAILURE() << "at " << x << ", " << y << " channel " << k << ": "
                                      << int(got[k]) << ", want " << want;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(out);
    }
}

// A window gets only the rows that changed since its last frame (scaled:
// the output rows they reach): what it shows must still be the whole new
// frame, and only changed rows are sent.
TEST(ScaledDisplay, OnlyChangedRowsGoOutAndTheOutputIsTheWholeFrame) {
    const int w = 800, h = 600;
    for (auto [outW, outH] : {std::pair{800, 600}, {1920, 1080}, {1024, 700}}) {
        SCOPED_TRACE(std::to_string(outW) + " x " + std::to_string(outH));
        const bool scaled = outW != w;
        std::vector<uint16_t> frame(static_cast<size_t>(w) * h);
        uint32_t seed = 12345;
        for (uint16_t& p : frame)
            p = static_cast<uint16_t>((seed = seed * 1103515245u + 12345u) >> 16);
        SDL_Surface* window =
            SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* whole =
            SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_TRUE(window && whole);
        platform::FramePresenter presenter, reference;
        std::vector<platform::PixelRect> written;
        auto put = [&](bool onlyChanges) {
            return presenter.Put(reinterpret_cast<const uint8_t*>(frame.data()), w, h, w * 2,
                                 window, onlyChanges, &written);
        };
        auto same = [&] {
            EXPECT_TRUE(
                reference.Put(reinterpret_cast<const uint8_t*>(frame.data()), w, h, w * 2, whole));
            for (int y = 0; y < outH; ++y)
                if (std::memcmp(static_cast<uint8_t*>(window->pixels) + y * window->pitch,
                                static_cast<uint8_t*>(whole->pixels) + y * whole->pitch,
                                static_cast<size_t>(outW) * 4) != 0)
                    return y;
            return -1;
        };
        const platform::PixelRect at = platform::FittedFrame(w, h, outW, outH);
        auto rows = [&] {
            std::vector<std::pair<int, int>> r;
            for (const platform::PixelRect& p : written) {
                if (r.empty() && p.h == outH) {
                    EXPECT_EQ(std::make_pair(p.x, p.w), std::make_pair(0, outW));
                } else {
                    EXPECT_EQ(std::make_pair(p.x, p.w), std::make_pair(at.x, at.w));
                }
                r.emplace_back(p.y, p.y + p.h);
            }
            return r;
        };
        using Runs = std::vector<std::pair<int, int>>;
        // The first frame on an output goes out whole.
        ASSERT_TRUE(put(true));
        EXPECT_EQ(rows(), (Runs{{0, outH}}));
        EXPECT_EQ(same(), -1);
        // Rows 10 to 12 and 15 go as one run; row 300 apart; nothing else.
        const std::vector<uint16_t> before = frame;
        for (int y : {10, 11, 12, 15, 300}) frame[static_cast<size_t>(y) * w + 7] ^= 0x0841;
        ASSERT_TRUE(put(true));
        if (scaled) {
            EXPECT_EQ(rows().size(), 2u);
        } else {
            EXPECT_EQ(rows(), (Runs{{10, 16}, {300, 301}}));
        }
        EXPECT_EQ(same(), -1);
        // A row changed back is a change too; an unchanged frame sends nothing.
        std::copy_n(before.begin() + 300 * w, w, frame.begin() + 300 * w);
        ASSERT_TRUE(put(true));
        if (scaled) {
            EXPECT_EQ(rows().size(), 1u);
        } else {
            EXPECT_EQ(rows(), (Runs{{300, 301}}));
        }
        EXPECT_EQ(same(), -1);
        ASSERT_TRUE(put(true));
        EXPECT_TRUE(written.empty());
        // Asked for the whole frame, or on other pixels, it goes out whole.
        ASSERT_TRUE(put(false));
        EXPECT_EQ(rows(), (Runs{{0, outH}}));
        std::fill(frame.begin(), frame.end(), 0xF800);
        ASSERT_TRUE(presenter.Put(reinterpret_cast<const uint8_t*>(frame.data()), w, h, w * 2,
                                  whole, true, &written));
        EXPECT_EQ(written.size(), 1u);
        SDL_FreeSurface(window);
        SDL_FreeSurface(whole);
    }
}
