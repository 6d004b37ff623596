/*
 * Writes small one-colour PNG files into the test environment's folder, loads them by name through
 * the cache, and checks what lookup then returns. Load creates the textures, Get finds them by
 * name, PreloadAll pushes changed texels out, and Clear empties both the map and the folder.
 * Colours read back from the display show which picture a texture really holds.
 */
#include "engine/media/texture_cache.h"

#include <gtest/gtest.h>

#include "media_env.h"

namespace {

// The colour is packed red, green, blue, alpha from the top byte down, so 0xFF0000FF is opaque
// red.
std::string Solid(uint32_t rgba) {
    return testsupport::RgbaPng(2, 2, [=](int, int) { return rgba; });
}

}  // namespace

TEST(TextureCache, LoadsUnderTheFolderAndFindsByExactName) {
    MediaEnv env;
    env.Write("gfx/Red.png", Solid(0xFF0000FFu));
    TextureCache cache;
    // The folder is put directly before the name, so it must end in a slash.
    cache.folder = env.dir.Path() + "/gfx/";
    Texture* red = cache.Load("Red.png", kFormatA4R4G4B4);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(cache.Get("Red.png"), red);
    EXPECT_EQ(red->format, kFormatA4R4G4B4);
    // Names match byte for byte; the message carries the bare name.
    EXPECT_EQ(ErrorOf([&] { cache.Get("red.png"); }),
              "Could not find texture \"red.png\" in cache\n");
    EXPECT_EQ(ErrorOf([&] { cache.Get("Red.png "); }),
              "Could not find texture \"Red.png \" in cache\n");
    // A failed load carries the full path and enters nothing.
    EXPECT_EQ(
        ErrorOf([&] { cache.Load("none.png", kFormatA4R4G4B4); }),
        "Failed to load image \"" + cache.folder + "none.png\"\n\nCould not open the the file");
    EXPECT_EQ(cache.textures.count("none.png"), 0u);
}

TEST(TextureCache, ASecondLoadOfANameKeepsTheFirst) {
    MediaEnv env;
    TextureCache cache;
    cache.folder = env.dir.Path() + "/";
    env.Write("a.png", Solid(0xFF0000FFu));
    Texture* first = cache.Load("a.png", kFormatA8R8G8B8);
    env.Write("a.png", Solid(0x00FF00FFu));
    Texture* second = cache.Load("a.png", kFormatA8R8G8B8);
    EXPECT_NE(first, second);
    EXPECT_EQ(cache.Get("a.png"), first);
    // The second texture is still good to draw until the cache is cleared.
    ASSERT_TRUE(second->Draw(nullptr, 0, 0, 1.0f, 1.0f, false, false));
    // Green shows that the second load read the rewritten file, although Get still returns the red
    // one.
    EXPECT_EQ(env.At(0, 0), kGreen565);
    cache.PreloadAll();
    cache.Clear();
    EXPECT_TRUE(cache.textures.empty());
    EXPECT_TRUE(cache.folder.empty());
    EXPECT_EQ(ErrorOf([&] { cache.Get("a.png"); }), "Could not find texture \"a.png\" in cache\n");
}

TEST(TextureCache, PreloadSendsWrittenTexelsToTheDisplay) {
    MediaEnv env;
    TextureCache cache;
    cache.folder = env.dir.Path() + "/";
    env.Write("a.png", Solid(0xFF0000FFu));
    Texture* t = cache.Load("a.png", kFormatR5G6B5);
    int pitch;
    uint8_t* texels = t->Lock(&pitch);
    // R5G6B5 takes two bytes a texel, low byte first: 0x1F then 0x00 gives 0x001F, all five blue
    // bits set.
    texels[0] = 0x1F;  // texel (0, 0) becomes blue
    texels[1] = 0x00;
    // Unlock is not called, so PreloadAll alone has to send the texels and clear the dirty flag.
    cache.PreloadAll();
    EXPECT_FALSE(t->dirty);
    t->Draw(nullptr, 0, 0, 1.0f, 1.0f, false, false);
    EXPECT_EQ(env.At(0, 0), kBlue565);
    EXPECT_EQ(env.At(1, 0), kRed565);
}
