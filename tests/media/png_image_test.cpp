/*
 * These tests write small PNG files to a temporary directory, load them through PngImage or
 * Texture and compare the bytes, sizes or error text that come out. Decoding is checked on one- to
 * three-row pictures whose expected bytes can be worked out by hand. The failure tests run each
 * bad file through both classes, since a texture passes the decoder's error on. Pictures that
 * decode but have a layout no texture takes are refused by the texture with a text of its own.
 */
#include "engine/media/png_image.h"

#include <gtest/gtest.h>

#include "engine/media/texture.h"
#include "media_env.h"

using testsupport::EncodePng;
using testsupport::PngSpec;

namespace {

// Describes a picture of two pixels in one row, so rows holds just those two pixels, packed at the
// given depth. The palette and transparency fields keep their defaults until the caller fills them
// in.
PngSpec Spec(int colourType, int depth, std::vector<uint8_t> rows) {
    PngSpec s;
    s.width = 2;
    s.height = 1;
    s.colourType = colourType;
    s.bitDepth = depth;
    s.rows = std::move(rows);
    return s;
}

}  // namespace

TEST(PngImage, DeliversRowsInBlueGreenRedOrder) {
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        PngSpec spec;
        int bits;
        std::vector<uint8_t> bytes;
    };
    PngSpec palette = Spec(3, 8, {0, 1});
    // Entry 0 is red and entry 1 blue, so the indexes 0, 1 decode to 0, 0, 255 and then 255, 0, 0
    // in blue, green, red order.
    palette.palette = {255, 0, 0, 0, 0, 255};
    PngSpec paletteAlpha = palette;
    // One alpha value per palette entry: red stays opaque and blue becomes fully transparent.
    // Having these values is what turns the result from 24 into 32 bits.
    paletteAlpha.trns = {255, 0};
    std::vector<Case> cases = {
        {"rgb", Spec(2, 8, {10, 20, 30, 40, 50, 60}), 24, {30, 20, 10, 60, 50, 40}},
        {"rgba",
         Spec(6, 8, {10, 20, 30, 255, 40, 50, 60, 0}),
         32,
         {30, 20, 10, 255, 60, 50, 40, 0}},
        // Palette pictures arrive in the same order as the others.
        {"palette", palette, 24, {0, 0, 255, 255, 0, 0}},
        {"palette with transparency", paletteAlpha, 32, {0, 0, 255, 255, 255, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.Write("p.png", EncodePng(c.spec));
        PngImage image;
        image.Load(path);
        EXPECT_EQ(image.width, 2);
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(image.bitsPerPixel, c.bits);
        EXPECT_EQ(image.bytesPerPixel, c.bits / 8);
        // Rows are packed without padding: two pixels take 6 bytes at 24 bits, not a multiple of
        // four.
        EXPECT_EQ(image.pitch, 2 * c.bits / 8);
        EXPECT_EQ(image.size, image.pitch);
        // Must stop the test on a mismatch, because the next check reads image.size bytes from the
        // buffer.
        ASSERT_EQ(c.bytes.size(), static_cast<size_t>(image.size));
        EXPECT_EQ(std::vector<uint8_t>(image.pixels.get(), image.pixels.get() + image.size),
                  c.bytes);
    }
}

TEST(PngImage, RowsAreTopDown) {
    testsupport::TempDir dir;
    // The function gives red, green, blue, alpha from the high byte down, so row 0 is red and rows
    // 1 and 2 are blue.
    std::string path = dir.Write("p.png", testsupport::RgbPng(1, 3, [](int, int y) {
                                     return y == 0 ? 0xFF000000u : 0x0000FF00u;
                                 }));
    PngImage image;
    image.Load(path);
    EXPECT_EQ(image.pixels[2], 255);      // top row red (byte 2 of blue, green, red)
    EXPECT_EQ(image.pixels[2 * 3], 255);  // bottom row blue
}

TEST(PngImage, BadFilesFailWithTheirText) {
    MediaEnv env;
    // A valid picture to cut short: its first 8 bytes are the PNG signature, which passes the
    // format check and then fails on reading, as does half the file.
    std::string good = testsupport::RgbaPng(8, 8, [](int, int) { return 0x112233FFu; });
    struct Case {
        const char* name;
        std::string bytes;  // empty name: no file at all
        const char* tail;
    };
    std::vector<Case> cases = {
        {"missing", "", "\n\nCould not open the the file"},
        {"empty", "", "\n\nInvalid file format"},
        {"not a png", "GIF89a this is not a picture", "\n\nInvalid file format"},
        {"signature only", good.substr(0, 8), "\n\nRead error"},
        {"truncated", good.substr(0, good.size() / 2), "\n\nRead error"},
        {"claims 100000 x 100000", testsupport::PngClaimingSize(100000, 100000), "\n\nRead error"},
        {"claims 16000 x 16000", testsupport::PngClaimingSize(16000, 16000), "\n\nRead error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = env.dir.Path() + "/" + c.name + ".png";
        // The name decides whether a file is written. The cases "missing" and "empty" both have no
        // bytes, but "empty" leaves a file of length zero and so gets the format error instead of
        // the open error.
        if (std::string(c.name) != "missing") env.Write(std::string(c.name) + ".png", c.bytes);
        EXPECT_EQ(ErrorOf([&] { PngImage().Load(path); }),
                  "Failed to load image \"" + path + "\"" + c.tail);
        // A texture reports the picture's failure unchanged.
        Texture t;
        EXPECT_EQ(ErrorOf([&] { t.LoadFromFile(path, kFormatA8R8G8B8); }),
                  "Failed to load image \"" + path + "\"" + c.tail);
        // A failed load leaves the texture without a surface.
        EXPECT_EQ(t.surface, nullptr);
    }
}

TEST(PngImage, TexturesRefuseGreyAndDeepPictures) {
    MediaEnv env;
    struct Case {
        const char* name;
        PngSpec spec;
    };
    // The row lengths follow from two pixels: 16-bit rgb takes 2 x 3 x 2 = 12 bytes and rgba 2 x 4
    // x 2 = 16. At 1 bit both grey pixels fit in the top bits of 0x80.
    std::vector<Case> cases = {
        {"grey", Spec(0, 8, {1, 2})},
        {"grey 1 bit", Spec(0, 1, {0x80})},
        {"grey and alpha", Spec(4, 8, {1, 2, 3, 4})},
        {"rgb 16 bit", Spec(2, 16, std::vector<uint8_t>(12, 7))},
        {"rgba 16 bit", Spec(6, 16, std::vector<uint8_t>(16, 7))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = env.Write("deep.png", EncodePng(c.spec));
        Texture t;
        EXPECT_EQ(ErrorOf([&] { t.LoadFromFile(path, kFormatA4R4G4B4); }),
                  "Error while loading texture \"" + path + "\"\n\nInvalid surface format");
    }
}

TEST(PngImage, SubBytePicturesDecodeIntoBuffersOfTheirRealSize) {
    // A 1-bit grey row of 20 pixels takes 3 bytes, not 20 x 0.
    testsupport::TempDir dir;
    PngSpec s;
    s.width = 20;
    s.height = 2;
    s.colourType = 0;
    s.bitDepth = 1;
    s.rows = {0xFF, 0x00, 0xF0, 0x0F, 0xFF, 0x00};
    std::string path = dir.Write("bits.png", EncodePng(s));
    PngImage image;
    image.Load(path);
    EXPECT_EQ(image.bitsPerPixel, 1);
    EXPECT_EQ(image.pitch, 3);
    // Index 3 is the first byte of the second row, which is right only if the first row took 3
    // bytes.
    EXPECT_EQ(image.pixels[3], 0x0F);
}
