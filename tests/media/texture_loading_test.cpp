// The picture loader converts rows as libpng decodes them. Here it is held
// against the loader it replaced, which decoded the whole picture first and
// then converted it texel by texel: the same texels in the CPU copy and the
// same pixels on the screen, for every generated picture in every format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/media/png_image.h"
#include "engine/media/texture.h"
#include "media_env.h"

namespace {

// The replaced loader's conversion, kept as it was.
std::vector<uint8_t> OldTexels(const PngImage& image, int format) {
    int outBytes = format == kFormatA8R8G8B8 || format == kFormatX8R8G8B8 ? 4 : 2;
    std::vector<uint8_t> out(static_cast<size_t>(image.width) * image.height * outBytes);
    int step = image.bitsPerPixel == 24 ? 3 : 4;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* p = image.pixels.get() + static_cast<size_t>(y) * image.pitch;
        uint8_t* q = out.data() + static_cast<size_t>(y) * image.width * outBytes;
        for (int x = 0; x < image.width; ++x, p += step) {
            uint32_t b = p[0], g = p[1], r = p[2], a = step == 4 ? p[3] : 255;
            uint32_t v = 0;
            if (outBytes == 4)
                v = (a << 24) | (r << 16) | (g << 8) | b;
            else if (format == kFormatR5G6B5)
                v = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
            else if (format == kFormatA1R5G5B5)
                v = ((a >> 7) << 15) | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
            else
                v = ((a >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4);
            std::memcpy(q + outBytes * x, &v, outBytes);
        }
    }
    return out;
}

// The replaced upload: 16-bit texels with alpha widened to the 32-bit
// texels they are drawn as.
uint32_t OldWidened(int format, uint16_t v) {
    uint32_t a, r, g, b;
    if (format == kFormatA4R4G4B4) {
        a = (v >> 12) * 17u;
        r = ((v >> 8) & 15u) * 17u;
        g = ((v >> 4) & 15u) * 17u;
        b = (v & 15u) * 17u;
    } else {
        a = (v & 0x8000u) ? 255u : 0u;
        r = (v >> 10) & 31u;
        g = (v >> 5) & 31u;
        b = v & 31u;
        r = (r << 3) | (r >> 2);
        g = (g << 3) | (g >> 2);
        b = (b << 3) | (b >> 2);
    }
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A texture holding what the replaced loader drew: the old texels, widened
// as the old upload did for the formats drawn as 32-bit texels.
void MakeOldTexture(Texture& t, const std::vector<uint8_t>& texels, int w, int h, int format) {
    bool wide = format == kFormatA1R5G5B5 || format == kFormatA4R4G4B4;
    t.Create(w, h, wide ? kFormatA8R8G8B8 : format);
    int pitch = 0;
    uint8_t* out = t.Lock(&pitch);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = out + static_cast<size_t>(y) * pitch;
        if (!wide) {
            std::memcpy(row, texels.data() + static_cast<size_t>(y) * pitch, pitch);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            uint16_t v;
            std::memcpy(&v, texels.data() + (static_cast<size_t>(y) * w + x) * 2, 2);
            uint32_t drawn = OldWidened(format, v);
            std::memcpy(row + 4 * x, &drawn, 4);
        }
    }
    t.Unlock();
}

// The frames of both textures drawn 1:1 in screen-sized tiles, compared.
void ExpectSamePixels(MediaEnv& env, const Texture& fresh, const Texture& old) {
    for (int ty = 0; ty < fresh.height; ty += 600) {
        for (int tx = 0; tx < fresh.width; tx += 800) {
            Rect tile{tx, ty, std::min(tx + 800, fresh.width), std::min(ty + 600, fresh.height)};
            env.Clear();
            ASSERT_TRUE(fresh.Draw(&tile, 0, 0, 1.0f, 1.0f, false, false));
            std::vector<uint8_t> a = env.display->FrameRgb();
            env.Clear();
            ASSERT_TRUE(old.Draw(&tile, 0, 0, 1.0f, 1.0f, false, false));
            ASSERT_TRUE(a == env.display->FrameRgb()) << "tile at " << tx << ", " << ty;
        }
    }
}

std::vector<std::string> GeneratedPictures() {
    std::vector<std::string> paths;
    const std::filesystem::path gfx = std::filesystem::path(SONNENDECK_BINARY_DIR) / "content/gfx";
    if (std::filesystem::exists(gfx))
        for (const auto& e : std::filesystem::recursive_directory_iterator(gfx))
            if (e.is_regular_file() && e.path().extension() == ".png")
                paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

TEST(TextureLoading, GeneratedPicturesGiveTheTexelsAndPixelsOfTheOldLoader) {
    MediaEnv env;
    std::vector<std::string> pictures = GeneratedPictures();
    // A few shapes the generated content lacks: odd widths, one pixel, no
    // alpha, interlaced rows, a palette.
    auto colour = [](int x, int y) {
        return static_cast<uint32_t>(x * 2654435761u ^ y * 40503u) | 0x11u * (x % 16);
    };
    pictures.push_back(env.Write("odd.png", testsupport::RgbaPng(333, 77, colour)));
    pictures.push_back(env.Write("one.png", testsupport::RgbaPng(1, 1, colour)));
    pictures.push_back(env.Write("rgb.png", testsupport::RgbPng(801, 601, colour)));
    testsupport::PngSpec laced;
    laced.width = 37;
    laced.height = 19;
    laced.colourType = 2;
    laced.interlaced = true;
    for (int i = 0; i < laced.width * laced.height * 3; ++i)
        laced.rows.push_back(static_cast<uint8_t>(i * 7));
    pictures.push_back(env.Write("laced.png", testsupport::EncodePng(laced)));
    testsupport::PngSpec indexed;
    indexed.width = 5;
    indexed.height = 3;
    indexed.colourType = 3;
    indexed.palette = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    indexed.trns = {255, 128};
    indexed.rows = {0, 1, 2, 1, 0, 2, 2, 1, 0, 1, 1, 1, 0, 0, 2};
    pictures.push_back(env.Write("indexed.png", testsupport::EncodePng(indexed)));
    ASSERT_GT(pictures.size(), 100u) << "the generated content folder is missing";

    const int formats[] = {kFormatA8R8G8B8, kFormatX8R8G8B8, kFormatR5G6B5, kFormatA1R5G5B5,
                           kFormatA4R4G4B4};
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string& path = pictures[i];
        PngImage image;
        image.Load(path);
        auto layout = image.bitsPerPixel == 24 ? platform::SourceLayout::Bgr24
                                               : platform::SourceLayout::Bgra32;
        for (int format : formats) {
            SCOPED_TRACE(path + " in format " + std::to_string(format));
            std::vector<uint8_t> old = OldTexels(image, format);
            auto same = [&](const uint8_t* texels, int pitch) {
                ASSERT_EQ(pitch * image.height, static_cast<int>(old.size()));
                auto diff = std::mismatch(old.begin(), old.end(), texels);
                ASSERT_TRUE(diff.first == old.end())
                    << "first different byte at " << (diff.first - old.begin());
            };
            // Each picture goes through the whole loader, file to screen, in
            // one of the formats; the conversion alone in all of them.
            if (format == formats[i % std::size(formats)]) {
                Texture fresh;
                fresh.LoadFromFile(path, format);
                ASSERT_EQ(fresh.width, image.width);
                ASSERT_EQ(fresh.height, image.height);
                same(fresh.Texels(), fresh.Pitch());
                Texture oldTexture;
                MakeOldTexture(oldTexture, old, image.width, image.height, format);
                ExpectSamePixels(env, fresh, oldTexture);
            } else {
                int y = 0;
                auto made = env.display->CreateTextureFrom(
                    image.width, image.height, format, layout,
                    [&] { return image.pixels.get() + static_cast<size_t>(y++) * image.pitch; });
                ASSERT_NE(made, nullptr);
                same(made->Texels(), made->Pitch());
            }
        }
    }
}

TEST(TextureLoading, ARowSourceThatRunsOutGivesNoTextureInEveryFormat) {
    MediaEnv env;
    const int w = 300, h = 500;  // more rows than one upload strip holds
    std::vector<uint8_t> row(static_cast<size_t>(w) * 4, 0x5A);
    for (int format :
         {kFormatA8R8G8B8, kFormatX8R8G8B8, kFormatR5G6B5, kFormatA1R5G5B5, kFormatA4R4G4B4}) {
        SCOPED_TRACE(format);
        for (int rowsGiven : {0, 1, h - 1}) {
            int given = 0;
            auto made = env.display->CreateTextureFrom(
                w, h, format, platform::SourceLayout::Bgra32,
                [&]() -> const uint8_t* { return given++ < rowsGiven ? row.data() : nullptr; });
            EXPECT_EQ(made, nullptr) << rowsGiven << " rows";
        }
        // The display is still in order: a whole picture loads.
        auto whole = env.display->CreateTextureFrom(w, h, format, platform::SourceLayout::Bgra32,
                                                    [&] { return row.data(); });
        ASSERT_NE(whole, nullptr);
    }
}
