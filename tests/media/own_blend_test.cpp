// The compositor draws pictures itself; every pixel must come out as SDL's
// software renderer draws it. Random pictures in every texel format, drawn
// plain, stretched, mirrored either way, turned by small, large and whole
// quarter angles, across every edge of the screen, faded, large enough to be
// drawn by runs, and again after their texels change, onto a screen of
// noise, against the renderer drawing the same calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/display_surface.h"

namespace {

using platform::PixelRect;

struct Picture {
    int format = platform::kFormatA8R8G8B8;
    int w = 0, h = 0;
    std::vector<uint32_t> argb;  // rows as bytes blue, green, red, alpha
};

struct Draw {
    PixelRect source;
    float x = 0, y = 0, w = 0, h = 0, alpha = 1;
    bool flipX = false, flipY = false;
    bool turned = false;  // DrawRotated: (x, y) is the centre
    double degrees = 0;

    std::string Describe() const {
        return std::to_string(source.x) + "," + std::to_string(source.y) + " " +
               std::to_string(source.w) + "x" + std::to_string(source.h) + " to " +
               std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(x) + "," +
               std::to_string(y) + " alpha " + std::to_string(alpha) + (flipX ? " mirrored" : "") +
               (flipY ? " upside down" : "") + (turned ? " turned " + std::to_string(degrees) : "");
    }
};

class Random {
  public:
    explicit Random(uint32_t seed) : rng_(seed) {}
    int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    uint32_t Bits() { return rng_(); }

  private:
    std::mt19937 rng_;
};

Picture RandomPicture(Random& r) {
    static const int kFormats[] = {platform::kFormatA8R8G8B8, platform::kFormatX8R8G8B8,
                                   platform::kFormatR5G6B5, platform::kFormatA1R5G5B5,
                                   platform::kFormatA4R4G4B4};
    Picture p;
    p.format = kFormats[r.Below(5)];
    const bool large = r.OneIn(10);  // scenery: drawn by runs
    p.w = large ? 300 + r.Below(500) : 1 + r.Below(64);
    p.h = large ? 256 + r.Below(300) : 1 + r.Below(64);
    p.argb.resize(static_cast<size_t>(p.w) * p.h);
    for (uint32_t& v : p.argb) {
        const int kind = r.Below(4);  // clear, solid, two translucent
        const uint32_t a = kind == 0 ? r.Below(8) : kind == 1 ? 255 - r.Below(8) : r.Below(256);
        v = (a << 24) | (r.Bits() & 0xFFFFFFu);
    }
    return p;
}

float RandomAlpha(Random& r) {
    static const float kAlphas[] = {0.75f, 0.9f, 0.5f, 0.25f, 0.999f};
    if (!r.OneIn(3)) return 1.0f;
    return r.OneIn(4) ? static_cast<float>(r.Below(256)) / 255.0f : kAlphas[r.Below(5)];
}

double RandomAngle(Random& r) {
    switch (r.Below(6)) {
        case 0:
            return 1.0;  // the pointer's tilt
        case 1:
            return (r.Below(2001) - 1000) / 200.0;  // a held weapon's small tilt
        case 2:
            return 90.0 * (r.Below(9) - 4);  // whole quarter turns, 0 and 360 among them
        default:
            return (r.Below(144001) - 72000) / 100.0;
    }
}

// A draw of picture p: plain, stretched, mirrored or turned, somewhere on or
// across the edges of the drawable area (w x h).
Draw RandomDraw(Random& r, const Picture& p, int w, int h) {
    Draw d;
    if (r.OneIn(3)) {
        d.source = {0, 0, p.w, p.h};
    } else {
        const int sx = r.Below(p.w), sy = r.Below(p.h);
        d.source = {sx, sy, 1 + r.Below(p.w - sx), 1 + r.Below(p.h - sy)};
    }
    if (r.OneIn(12)) {
        // Reaching past the texture, which cuts it.
        d.source.x -= r.Below(8);
        d.source.w += r.Below(16);
    }
    const bool large = p.w >= 300;
    const float scale =
        r.OneIn(3) ? 1.0f : (large ? 0.3f + r.Below(100) / 100.0f : 0.2f + r.Below(400) / 100.0f);
    d.w = static_cast<float>(d.source.w) * scale;
    d.h = static_cast<float>(d.source.h) * (r.OneIn(6) ? scale * 1.5f : scale);
    d.alpha = RandomAlpha(r);
    // Anywhere from beyond the left or top edge to beyond the right or bottom.
    d.x = static_cast<float>(r.Below(w + 100) - 50) - d.w / 2 + (r.OneIn(2) ? 0.4f : 0.0f);
    d.y = static_cast<float>(r.Below(h + 100) - 50) - d.h / 2 + (r.OneIn(3) ? 0.7f : 0.0f);
    d.turned = r.OneIn(3);
    if (d.turned) {
        d.degrees = RandomAngle(r);
        d.x += d.w / 2;
        d.y += d.h / 2;
    } else {
        d.flipX = r.OneIn(3);
        d.flipY = r.OneIn(4);
    }
    return d;
}

class Screens {
  public:
    explicit Screens(int clipW = 800, int clipH = 600) : clipW_(clipW), clipH_(clipH) {
        reference_.ownBlends = false;
        for (platform::SurfaceDisplay* d : {&own_, &reference_}) {
            opened_ = d->Open(nullptr, 0, 800, 600) && d->SetClip(clipW, clipH) &&
                      d->BeginFrame() && opened_;
        }
    }
    bool Opened() const { return opened_; }
    int ClipWidth() const { return clipW_; }
    int ClipHeight() const { return clipH_; }

    // The picture as a texture on both screens.
    bool Load(const Picture& p) {
        for (int i = 0; i < 2; ++i) {
            int row = 0;
            textures_[i] = Display(i).CreateTextureFrom(
                p.w, p.h, p.format, platform::SourceLayout::Bgra32, [&] {
                    return reinterpret_cast<const uint8_t*>(p.argb.data() +
                                                            static_cast<size_t>(p.w) * row++);
                });
            if (!textures_[i]) return false;
        }
        return true;
    }
    bool Apply(const Draw& d) {
        for (int i = 0; i < 2; ++i) {
            platform::SurfaceDisplay& s = Display(i);
            const bool ok = d.turned ? s.DrawRotated(*textures_[i], d.source, d.x, d.y, d.w, d.h,
                                                     d.alpha, d.degrees)
                                     : s.Draw(*textures_[i], d.source, d.x, d.y, d.w, d.h, d.alpha,
                                              d.flipX, d.flipY);
            if (!ok) return false;
        }
        return true;
    }
    // Writes the same bytes into both textures' texels.
    void Scribble(Random& r) {
        const size_t bytes = static_cast<size_t>(textures_[0]->Pitch()) * textures_[0]->Height();
        for (size_t k = 0; k < bytes / 3 + 1; ++k) {
            const size_t at = static_cast<size_t>(r.Bits()) % bytes;
            const auto v = static_cast<uint8_t>(r.Bits());
            textures_[0]->Texels()[at] = textures_[1]->Texels()[at] = v;
        }
        textures_[0]->Upload();
        textures_[1]->Upload();
    }
    bool Same() { return own_.FrameRgb() == reference_.FrameRgb(); }
    int Differing() {
        int n = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) n += own_.Pixel(x, y) != reference_.Pixel(x, y);
        return n;
    }

  private:
    platform::SurfaceDisplay& Display(int i) { return i == 0 ? own_ : reference_; }

    platform::SurfaceDisplay own_, reference_;
    std::unique_ptr<platform::DisplayTexture> textures_[2];
    int clipW_, clipH_;
    bool opened_ = true;
};

Picture Noise(Random& r) {
    Picture p;
    p.format = platform::kFormatR5G6B5;
    p.w = 800;
    p.h = 600;
    p.argb.resize(800 * 600);
    for (uint32_t& v : p.argb) v = r.Bits();
    return p;
}

// Random pictures, each drawn a few times (the later draws of the same size
// reuse what the first made), now and then changed in between; the screens
// compared every few pictures, so a fault shows in the frames after it.
void DrawAndCompare(Screens& screens, uint32_t seed, int pictures) {
    Random r(seed);
    const Picture noise = Noise(r);
    ASSERT_TRUE(screens.Load(noise));
    ASSERT_TRUE(screens.Apply(Draw{{0, 0, 800, 600}, 0, 0, 800, 600}));
    for (int i = 0; i < pictures; ++i) {
        const Picture p = RandomPicture(r);
        ASSERT_TRUE(screens.Load(p));
        Draw d = RandomDraw(r, p, screens.ClipWidth(), screens.ClipHeight());
        const int times = 1 + r.Below(4);
        for (int k = 0; k < times; ++k) {
            SCOPED_TRACE("picture " + std::to_string(i) + " (format " + std::to_string(p.format) +
                         ", " + std::to_string(p.w) + "x" + std::to_string(p.h) + "), draw " +
                         std::to_string(k) + ": " + d.Describe());
            ASSERT_TRUE(screens.Apply(d));
            if (r.OneIn(4)) screens.Scribble(r);
            d.x += static_cast<float>(r.Below(301) - 150);
            d.y += static_cast<float>(r.Below(301) - 150);
            if (r.OneIn(3)) d.alpha = RandomAlpha(r);
            if (r.OneIn(3)) {
                // Another part of the picture, of the same size.
                d.source.x = r.Below(std::max(p.w - d.source.w, 0) + 1);
                d.source.y = r.Below(std::max(p.h - d.source.h, 0) + 1);
            }
            if (d.turned && r.OneIn(3)) d.degrees = RandomAngle(r);
        }
        if (i % 8 == 7 || i == pictures - 1) {
            SCOPED_TRACE("after picture " + std::to_string(i));
            ASSERT_TRUE(screens.Same()) << screens.Differing() << " pixels differ";
        }
    }
}

TEST(OwnBlend, EveryPixelAsTheRendererDrawsIt) {
    Screens screens;
    ASSERT_TRUE(screens.Opened());
    DrawAndCompare(screens, 20261219, 700);
}

TEST(OwnBlend, AClipSmallerThanTheScreenIsKept) {
    Screens screens(500, 400);
    ASSERT_TRUE(screens.Opened());
    DrawAndCompare(screens, 4711, 500);
}

}  // namespace
