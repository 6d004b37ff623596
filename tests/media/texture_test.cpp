#include "engine/media/texture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "media_env.h"

namespace {

uint32_t Texel(const Texture& t, int x, int y) {
    int bytes = platform::BytesPerTexel(t.format ? t.format : kFormatX8R8G8B8);
    uint32_t v = 0;
    std::memcpy(&v, t.Texels() + y * t.Pitch() + x * bytes, bytes);
    return v;
}

// A picture with a colour per quadrant: red, green / blue, white; alpha as given.
std::string Quadrants(int w, int h, uint8_t alpha = 255) {
    return testsupport::RgbaPng(w, h, [=](int x, int y) {
        uint32_t c = y < h / 2 ? (x < w / 2 ? 0xFF000000u : 0x00FF0000u)
                               : (x < w / 2 ? 0x0000FF00u : 0xFFFFFF00u);
        return c | alpha;
    });
}

}  // namespace

TEST(Texture, KeepsTexelsInTheFormatAskedFor) {
    MediaEnv env;
    // One pixel of orange (255, 128, 0) at alpha 0x99.
    std::string path =
        env.Write("o.png", testsupport::RgbaPng(1, 1, [](int, int) { return 0xFF800099u; }));
    struct Case {
        int format;
        uint32_t texel;
    };
    std::vector<Case> cases = {
        {kFormatA8R8G8B8, 0x99FF8000u},
        {kFormatR5G6B5, 0xFC00u},
        {kFormatA1R5G5B5, 0xFE00u},  // alpha 0x99 is at least half: opaque
        {kFormatA4R4G4B4, 0x9F80u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Texture t;
        t.LoadFromFile(path, c.format);
        EXPECT_EQ(t.format, c.format);
        EXPECT_EQ(t.width, 1);
        EXPECT_EQ(t.height, 1);
        EXPECT_EQ(Texel(t, 0, 0), c.texel);
    }
}

TEST(Texture, OpaquePicturesGetFullAlpha) {
    MediaEnv env;
    std::string path =
        env.Write("rgb.png", testsupport::RgbPng(1, 1, [](int, int) { return 0x102030FFu; }));
    Texture t;
    t.LoadFromFile(path, kFormatA4R4G4B4);
    EXPECT_EQ(Texel(t, 0, 0) >> 12, 0xFu);
}

TEST(Texture, FailsWithoutADisplayOrWithAnUnknownFormat) {
    MediaEnv env;
    std::string path = env.Write("q.png", Quadrants(4, 4));
    EXPECT_EQ(ErrorOf([&] { Texture().LoadFromFile(path, 7); }),
              "Could not create texture from file \"" + path + "\"");
    EXPECT_EQ(ErrorOf([&] { Texture().Create(16, 16, 99); }), "Could not create texture");
    env.renderer.Release();
    EXPECT_EQ(ErrorOf([&] { Texture().LoadFromFile(path, kFormatA8R8G8B8); }),
              "Could not create texture from file \"" + path + "\"");
    EXPECT_EQ(ErrorOf([&] { Texture().Create(512, 512, kFormatX8R8G8B8); }),
              "Could not create texture");
}

TEST(Texture, DrawCoversTheQuadWithTheHalfPixelOnTheFarEdges) {
    MediaEnv env;
    Texture t;
    t.LoadFromFile(env.Write("q.png", Quadrants(100, 50)), kFormatR5G6B5);
    ASSERT_TRUE(t.Draw(nullptr, 10, 20, 2.0f, 1.0f, false, false));
    MediaEnv::Box b = env.Drawn();
    EXPECT_EQ(b.x0, 10);
    EXPECT_EQ(b.y0, 20);
    EXPECT_EQ(b.x1, 209);
    EXPECT_EQ(b.y1, 119);
    EXPECT_EQ(env.At(12, 22), kRed565);
    EXPECT_EQ(env.At(207, 22), kGreen565);
    EXPECT_EQ(env.At(12, 117), kBlue565);
    EXPECT_EQ(env.At(207, 117), kWhite565);

    // Mirrored: the same pixels, the picture turned round in place.
    env.Clear();
    ASSERT_TRUE(t.Draw(nullptr, 10, 20, 2.0f, 1.0f, true, false));
    MediaEnv::Box m = env.Drawn();
    EXPECT_EQ(std::make_tuple(m.x0, m.y0, m.x1, m.y1), std::make_tuple(10, 20, 209, 119));
    EXPECT_EQ(env.At(12, 22), kGreen565);
    EXPECT_EQ(env.At(207, 117), kBlue565);
    env.Clear();
    ASSERT_TRUE(t.Draw(nullptr, 10, 20, 2.0f, 1.0f, false, true));
    EXPECT_EQ(env.At(12, 22), kBlue565);
}

TEST(Texture, DrawTakesTheSourceRectangleAndSnapsFractions) {
    MediaEnv env;
    Texture t;
    t.LoadFromFile(env.Write("q.png", Quadrants(40, 40)), kFormatA8R8G8B8);
    Rect green{20, 0, 40, 20};
    ASSERT_TRUE(t.Draw(&green, 10.7f, -5.5f, 1.0f, 1.0f, false, false));
    MediaEnv::Box b = env.Drawn();
    // floor(10.7) = 10, floor(-5.5) = -6: rows -6 .. 13 of which 0 .. 13 show.
    EXPECT_EQ(std::make_tuple(b.x0, b.y0, b.x1, b.y1), std::make_tuple(10, 0, 29, 13));
    EXPECT_EQ(env.At(10, 0), kGreen565);
    // A rectangle written right to left is the same rectangle.
    env.Clear();
    Rect reversed{40, 20, 20, 0};
    ASSERT_TRUE(t.Draw(&reversed, 100, 100, 1.0f, 1.0f, false, false));
    b = env.Drawn();
    EXPECT_EQ(std::make_tuple(b.x0, b.y0, b.x1, b.y1), std::make_tuple(100, 100, 119, 119));
}

TEST(Texture, DrawRotatedCentresThePictureAndTurnsItClockwise) {
    MediaEnv env;
    Texture t;
    t.LoadFromFile(env.Write("q.png", Quadrants(41, 41)), kFormatA8R8G8B8);
    ASSERT_TRUE(t.DrawRotated(nullptr, 400, 300, 1.0f, 1.0f, 0.0f));
    MediaEnv::Box b = env.Drawn();
    EXPECT_EQ(std::make_tuple(b.x0, b.y0, b.x1, b.y1), std::make_tuple(379, 279, 419, 319));

    // A quarter turn clockwise brings the top-left (red) quadrant to the top right.
    env.Clear();
    ASSERT_TRUE(t.DrawRotated(nullptr, 400, 300, 1.0f, 1.0f, 90.0f));
    EXPECT_EQ(env.At(415, 285), kRed565);
    EXPECT_EQ(env.At(385, 285), kBlue565);
    EXPECT_EQ(env.At(415, 315), kGreen565);

    // Scaled about the centre.
    env.Clear();
    ASSERT_TRUE(t.DrawRotated(nullptr, 400, 300, 2.0f, 1.0f, 0.0f));
    b = env.Drawn();
    EXPECT_EQ(std::make_tuple(b.x0, b.y0, b.x1, b.y1), std::make_tuple(359, 259, 440, 340));
}

TEST(Texture, AlphaMultipliesThePicturesOwnTransparency) {
    MediaEnv env;
    Texture solid, half;
    solid.LoadFromFile(env.Write("s.png", Quadrants(2, 2, 255)), kFormatA8R8G8B8);
    half.LoadFromFile(env.Write("h.png", Quadrants(2, 2, 128)), kFormatA8R8G8B8);
    Rect red{0, 0, 1, 1};
    auto redOf = [&](int x) {
        uint8_t r, g, b;
        env.display->PixelRgb(x, 0, r, g, b);
        return static_cast<int>(r);
    };
    solid.Draw(&red, 0, 0, 1.0f, 1.0f, false, false);
    solid.Draw(&red, 1, 0, 1.0f, 0.5f, false, false);
    half.Draw(&red, 2, 0, 1.0f, 1.0f, false, false);
    half.Draw(&red, 3, 0, 1.0f, 0.5f, false, false);
    solid.Draw(&red, 4, 0, 1.0f, 0.0f, false, false);
    EXPECT_EQ(redOf(0), 255);
    EXPECT_NEAR(redOf(1), 128, 8);
    EXPECT_NEAR(redOf(2), 128, 8);
    EXPECT_NEAR(redOf(3), 64, 8);
    EXPECT_EQ(redOf(4), 0);
    // Full alpha again after a faded draw.
    solid.Draw(&red, 5, 0, 1.0f, 1.0f, false, false);
    EXPECT_EQ(redOf(5), 255);
}

TEST(Texture, OpaqueFormatsFadeToo) {
    MediaEnv env;
    Texture t;
    t.LoadFromFile(
        env.Write("w.png", testsupport::RgbPng(2, 2, [](int, int) { return 0xFFFFFFFFu; })),
        kFormatR5G6B5);
    t.Draw(nullptr, 0, 0, 1.0f, 0.5f, false, false);
    uint8_t r, g, b;
    env.display->PixelRgb(0, 0, r, g, b);
    EXPECT_NEAR(r, 128, 8);
}

TEST(Texture, CreatedTexturesTakeWrittenTexels) {
    MediaEnv env;
    Texture video;
    video.Create(512, 512, kFormatX8R8G8B8);
    EXPECT_EQ(video.width, 512);
    EXPECT_EQ(video.height, 512);
    int pitch = 0;
    uint8_t* texels = video.Lock(&pitch);
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(pitch, 2048);
    // A red block at rows 290 to 299, pixels 5 to 15 (bytes blue, green, red, 0).
    for (int y = 290; y < 300; ++y)
        for (int x = 5; x < 16; ++x) texels[pitch * y + 4 * x + 2] = 255;
    ASSERT_TRUE(video.Unlock());
    Rect frame{0, 0, 400, 300};
    ASSERT_TRUE(video.Draw(&frame, 0, 0, 2.0f, 1.0f, false, false));
    EXPECT_EQ(env.At(20, 590), kRed565);
    EXPECT_EQ(env.At(40, 590), 0);
    EXPECT_EQ(env.At(20, 570), 0);
}

TEST(Texture, KeepsThePictureSizeAndOutlivesTheDisplay) {
    MediaEnv env;
    Texture t;
    t.LoadFromFile(env.Write("big.png", Quadrants(800, 600)), kFormatR5G6B5);
    EXPECT_EQ(t.width, 800);
    EXPECT_EQ(t.height, 600);
    env.renderer.Release();
    // The display is gone: drawing fails, the texels stay readable.
    EXPECT_FALSE(t.Draw(nullptr, 0, 0, 1.0f, 1.0f, false, false));
    EXPECT_EQ(Texel(t, 0, 0), 0xF800u);
}

TEST(Texture, ScaledPicturesCrossingTheScreenEdgeKeepTheirPlace) {
    MediaEnv env;
    Texture t;
    t.LoadFromFile(env.Write("q.png", Quadrants(40, 40)), kFormatA8R8G8B8);
    // 80 x 80 from (-40, -40): only the white quadrant shows, at 0 .. 39.
    ASSERT_TRUE(t.Draw(nullptr, -40, -40, 2.0f, 1.0f, false, false));
    MediaEnv::Box b = env.Drawn();
    EXPECT_EQ(std::make_tuple(b.x0, b.y0, b.x1, b.y1), std::make_tuple(0, 0, 39, 39));
    EXPECT_EQ(env.At(1, 1), kWhite565);
    EXPECT_EQ(env.At(38, 38), kWhite565);
    // Mirrored at the right edge: the picture's right (green) side shows first.
    env.Clear();
    ASSERT_TRUE(t.Draw(nullptr, 780, 0, 2.0f, 1.0f, true, false));
    b = env.Drawn();
    EXPECT_EQ(std::make_tuple(b.x0, b.y0, b.x1, b.y1), std::make_tuple(780, 0, 799, 79));
    EXPECT_EQ(env.At(785, 5), kGreen565);
    EXPECT_EQ(env.At(785, 75), kWhite565);
    // Vertically mirrored at the bottom edge: the bottom row shows first.
    env.Clear();
    ASSERT_TRUE(t.Draw(nullptr, 0, 590, 2.0f, 1.0f, false, true));
    EXPECT_EQ(env.At(5, 595), kBlue565);
}

TEST(Texture, HugeAndFarAwayDrawsAreHarmless) {
    MediaEnv env;
    Texture t;
    t.LoadFromFile(env.Write("q.png", Quadrants(40, 40)), kFormatA8R8G8B8);
    Rect texel{0, 0, 1, 1};
    // One red texel blown up over the whole screen and far beyond.
    ASSERT_TRUE(t.Draw(&texel, -1e7f, -1e7f, 1e8f, 1.0f, false, false));
    EXPECT_EQ(env.At(0, 0), kRed565);
    EXPECT_EQ(env.At(799, 599), kRed565);
    env.Clear();
    ASSERT_TRUE(t.Draw(&texel, -1e7f, -1e7f, 1e8f, 1.0f, true, true));
    EXPECT_EQ(env.At(400, 300), kRed565);
    EXPECT_TRUE(t.Draw(nullptr, 1e9f, 1e9f, 1.0f, 1.0f, false, false));
    EXPECT_TRUE(t.DrawRotated(nullptr, -1e9f, 0, 1.0f, 1.0f, 30.0f));
    // Turning a picture far larger than the screen is refused.
    EXPECT_FALSE(t.DrawRotated(nullptr, 400, 300, 1e6f, 1.0f, 1.0f));
}

// The device addresses textures with clamping: a source box that reaches past
// the picture shows the texels inside at their own scale and the edge texel
// beyond, over the whole quad.
TEST(Texture, ASourcePastThePictureShowsTheEdgeTexelBeyondIt) {
    MediaEnv env;
    Texture t;
    // 4 x 4: red, green on the top half; blue, white on the bottom half.
    t.LoadFromFile(env.Write("q.png", Quadrants(4, 4)), kFormatA8R8G8B8);
    auto box = [&] {
        MediaEnv::Box b = env.Drawn();
        return std::make_tuple(b.x0, b.y0, b.x1, b.y1);
    };

    // Twice as wide as the picture: the right column repeats.
    Rect wide{0, 0, 8, 4};
    ASSERT_TRUE(t.Draw(&wide, 100, 100, 1.0f, 1.0f, false, false));
    EXPECT_EQ(box(), std::make_tuple(100, 100, 107, 103));
    EXPECT_EQ(env.At(101, 100), kRed565);
    EXPECT_EQ(env.At(102, 100), kGreen565);  // stretched, this was still red
    EXPECT_EQ(env.At(107, 101), kGreen565);
    EXPECT_EQ(env.At(101, 102), kBlue565);
    EXPECT_EQ(env.At(102, 103), kWhite565);
    EXPECT_EQ(env.At(107, 103), kWhite565);

    // Starting above the picture: the top row repeats first.
    env.Clear();
    Rect high{0, -4, 4, 4};
    ASSERT_TRUE(t.Draw(&high, 200, 100, 1.0f, 1.0f, false, false));
    EXPECT_EQ(box(), std::make_tuple(200, 100, 203, 107));
    EXPECT_EQ(env.At(200, 100), kRed565);
    EXPECT_EQ(env.At(203, 103), kGreen565);
    EXPECT_EQ(env.At(200, 105), kRed565);  // stretched, this was blue
    EXPECT_EQ(env.At(200, 106), kBlue565);
    EXPECT_EQ(env.At(203, 107), kWhite565);

    // Scaled: each texel two pixels, the edge beyond as wide as the box asks
    // (a larger picture, so that filtering leaves the quadrants' middles alone).
    env.Clear();
    Texture large;
    large.LoadFromFile(env.Write("l.png", Quadrants(40, 40)), kFormatA8R8G8B8);
    Rect largeWide{0, 0, 80, 40};
    ASSERT_TRUE(large.Draw(&largeWide, 300, 100, 2.0f, 1.0f, false, false));
    EXPECT_EQ(box(), std::make_tuple(300, 100, 459, 179));
    EXPECT_EQ(env.At(320, 120), kRed565);
    EXPECT_EQ(env.At(360, 120), kGreen565);  // stretched, this was still red
    EXPECT_EQ(env.At(420, 120), kGreen565);
    EXPECT_EQ(env.At(459, 100), kGreen565);
    EXPECT_EQ(env.At(320, 160), kBlue565);
    EXPECT_EQ(env.At(459, 179), kWhite565);

    // Mirrored in place: the repeated edge comes first from the left.
    env.Clear();
    ASSERT_TRUE(t.Draw(&wide, 400, 100, 1.0f, 1.0f, true, false));
    EXPECT_EQ(box(), std::make_tuple(400, 100, 407, 103));
    EXPECT_EQ(env.At(400, 100), kGreen565);
    EXPECT_EQ(env.At(405, 100), kGreen565);
    EXPECT_EQ(env.At(406, 100), kRed565);
    EXPECT_EQ(env.At(407, 103), kBlue565);
    env.Clear();
    ASSERT_TRUE(t.Draw(&high, 500, 100, 1.0f, 1.0f, false, true));
    EXPECT_EQ(env.At(500, 100), kBlue565);
    EXPECT_EQ(env.At(500, 102), kRed565);
    EXPECT_EQ(env.At(503, 107), kGreen565);

    // Wholly beside the picture: its edge column over the whole quad.
    env.Clear();
    Rect beside{10, 0, 14, 4};
    ASSERT_TRUE(t.Draw(&beside, 600, 100, 1.0f, 1.0f, false, false));
    EXPECT_EQ(box(), std::make_tuple(600, 100, 603, 103));
    EXPECT_EQ(env.At(600, 100), kGreen565);
    EXPECT_EQ(env.At(603, 103), kWhite565);
}
