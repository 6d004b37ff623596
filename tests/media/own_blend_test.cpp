// The surface display blends copies with per-texel alpha itself; every pixel
// must come out as SDL's software renderer draws it. Random pictures, in each
// format with alpha, drawn plain, stretched, mirrored, across the screen's
// edges, large enough to be drawn by runs, and faded (left to the renderer).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/display_surface.h"

namespace {

struct Draw {
    std::vector<uint32_t> argb;
    int format, w, h;
    platform::PixelRect source;
    float x, y, dw, dh, alpha;
    bool flipX, flipY;
};

Draw RandomDraw(std::mt19937& rng) {
    static const int kFormats[] = {platform::kFormatA8R8G8B8, platform::kFormatA4R4G4B4,
                                   platform::kFormatA1R5G5B5};
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Draw d;
    d.format = kFormats[below(3)];
    const bool large = below(8) == 0;  // scenery: drawn by runs
    d.w = large ? 300 + below(500) : 1 + below(64);
    d.h = large ? 256 + below(300) : 1 + below(64);
    d.argb.resize(static_cast<size_t>(d.w) * d.h);
    for (uint32_t& p : d.argb) {
        const int kind = below(4);  // clear, solid, two translucent
        const uint32_t a = kind == 0 ? below(8) : kind == 1 ? 255 - below(8) : below(256);
        p = (a << 24) | (rng() & 0xFFFFFFu);
    }
    const int sx = below(d.w), sy = below(d.h);
    d.source = {sx, sy, 1 + below(d.w - sx), 1 + below(d.h - sy)};
    const bool same = below(3) == 0;
    d.dw = static_cast<float>(same ? d.source.w : 1 + below(220));
    d.dh = static_cast<float>(same ? d.source.h : 1 + below(220));
    d.x = static_cast<float>(below(900) - 50) - d.dw / 2 + (below(2) ? 0.4f : 0.0f);
    d.y = static_cast<float>(below(700) - 50) - d.dh / 2;
    d.alpha = below(8) == 0 ? 0.5f : 1.0f;
    d.flipX = below(2) == 0;
    d.flipY = below(3) == 0;
    return d;
}

bool Apply(platform::SurfaceDisplay& display, const Draw& d) {
    int row = 0;
    auto t = display.CreateTextureFrom(d.w, d.h, d.format, platform::SourceLayout::Bgra32, [&] {
        return reinterpret_cast<const uint8_t*>(d.argb.data() + static_cast<size_t>(d.w) * row++);
    });
    return t && display.Draw(*t, d.source, d.x, d.y, d.dw, d.dh, d.alpha, d.flipX, d.flipY);
}

}  // namespace

TEST(OwnBlend, EveryPixelAsTheRendererDrawsIt) {
    platform::SurfaceDisplay own, reference;
    reference.ownBlends = false;
    for (platform::SurfaceDisplay* d : {&own, &reference}) {
        ASSERT_TRUE(d->Open(nullptr, 0, 800, 600));
        ASSERT_TRUE(d->SetClip(800, 600));
        ASSERT_TRUE(d->BeginFrame());
    }
    std::mt19937 rng(20261219);
    for (int i = 0; i < 600; ++i) {
        const Draw d = RandomDraw(rng);
        SCOPED_TRACE("draw " + std::to_string(i) + ": format " + std::to_string(d.format) +
                     ", source " + std::to_string(d.source.w) + " x " + std::to_string(d.source.h) +
                     " to " + std::to_string(d.dw) + " x " + std::to_string(d.dh) + " at " +
                     std::to_string(d.x) + ", " + std::to_string(d.y) +
                     (d.flipX ? ", mirrored" : "") + (d.flipY ? ", upside down" : ""));
        ASSERT_TRUE(Apply(own, d));
        ASSERT_TRUE(Apply(reference, d));
        // Each draw lands on what the earlier ones left, so a fault anywhere
        // shows in the frames after it.
        if (i % 10 == 9) {
            ASSERT_EQ(own.FrameRgb(), reference.FrameRgb());
        }
    }
}

TEST(OwnBlend, AClipSmallerThanTheScreenIsKept) {
    platform::SurfaceDisplay own, reference;
    reference.ownBlends = false;
    std::vector<uint32_t> argb(300 * 300);
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = (i % 3 ? 0xFF000000u : 0x80000000u) | 0x40C0E0u;
    for (platform::SurfaceDisplay* d : {&own, &reference}) {
        ASSERT_TRUE(d->Open(nullptr, 0, 800, 600));
        ASSERT_TRUE(d->SetClip(500, 400));
        ASSERT_TRUE(d->BeginFrame());
        int row = 0;
        auto t = d->CreateTextureFrom(
            300, 300, platform::kFormatA8R8G8B8, platform::SourceLayout::Bgra32,
            [&] { return reinterpret_cast<const uint8_t*>(argb.data() + 300 * row++); });
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(d->Draw(*t, {0, 0, 300, 300}, 350, 250, 300, 300, 1.0f, false, false));
        ASSERT_TRUE(d->Draw(*t, {0, 0, 300, 300}, 300, 200, 450, 450, 1.0f, true, false));
    }
    EXPECT_EQ(own.Pixel(499, 399), reference.Pixel(499, 399));
    EXPECT_EQ(own.Pixel(500, 300), 0);
    EXPECT_EQ(own.FrameRgb(), reference.FrameRgb());
}
