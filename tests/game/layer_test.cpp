/*
 * Checks how the three scrolling layers wrap round their rings, turn world into screen
 * coordinates, read single texels and draw their tiles. The arithmetic tests build layers of their
 * own, the pixel tests borrow the game's, and the drawing tests load a layer from a cache with one
 * colour per tile and read the presented screen. Scrolling comes before pixel reads and drawing,
 * because it sets first tile and offset along with the position.
 */
#include "game/layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "game_fixture.h"

namespace gametest {
namespace {

enum class Which { Front, Middle, Back };

std::unique_ptr<Layer> MakeLayer(Which which) {
    switch (which) {
        case Which::Front:
            return std::make_unique<FrontLayer>();
        case Which::Middle:
            return std::make_unique<MiddleLayer>();
        case Which::Back:
            break;
    }
    return std::make_unique<BackLayer>();
}

const char* Name(Which which) {
    return which == Which::Front ? "front" : which == Which::Middle ? "middle" : "back";
}

// Hands out the game's own layer, so a position left by one case is still there for the next,
// unlike with MakeLayer.
Layer& Of(GameScreen& game, Which which) {
    return which == Which::Front    ? *game.frontLayer
           : which == Which::Middle ? *game.middleLayer
                                    : *game.backLayer;
}

// The scroll position, first tile and offset; tile i begins at 1024 i also
// when the last tile is narrower.
TEST(LayerScroll, PositionsWrapOnceAndTilesFollow) {
    struct Step {
        bool back;
        float amount;
    };
    struct Result {
        float position;
        int firstTile;
        float tileOffset;
    };
    // The rings are 8000, 7000 and 6000 wide for front, middle and back. In the first case 5 - 10
    // = -5 wraps to 7995; tile 7 begins at 7168, which leaves 827. A step of -20000 on the front
    // ring gains three rings: 4000, tile 3, offset 928.
    const struct {
        const char* name;
        Which which;
        std::vector<Step> steps;
        Result result;
    } cases[] = {
        {"back over the seam", Which::Front, {{false, 5}, {true, 10}}, {7995, 7, 827}},
        {"forward onto the ring's length is 0",
         Which::Front,
         {{false, 5}, {true, 10}, {false, 5}},
         {0, 0, 0}},
        {"back by 0 at 0 stays 0", Which::Middle, {{true, 0}}, {0, 0, 0}},
        {"the back layer's short last tile", Which::Back, {{false, 5999.5f}}, {5999.5f, 5, 879.5f}},
        {"the middle layer's short last tile", Which::Middle, {{false, 6900}}, {6900, 6, 756}},
        {"a fraction stays in the offset", Which::Front, {{false, 1024.25f}}, {1024.25f, 1, 0.25f}},
        {"a step back of more than a ring", Which::Front, {{true, 20000}}, {4000, 3, 928}},
        {"a step forward of more than a ring", Which::Back, {{false, 13000}}, {1000, 0, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Layer> layer = MakeLayer(c.which);
        // Eight, seven or six tiles, as Load would append them.
        layer->tiles.resize(c.which == Which::Front ? 8 : c.which == Which::Middle ? 7 : 6);
        for (const Step& s : c.steps) {
            if (s.back)
                layer->ScrollBack(s.amount);
            else
                layer->ScrollForward(s.amount);
        }
        EXPECT_FLOAT_EQ(layer->position, c.result.position);
        EXPECT_EQ(layer->firstTile, c.result.firstTile);
        EXPECT_FLOAT_EQ(layer->tileOffset, c.result.tileOffset);
    }
}

// A point is moved one ring to the right when the position is at most 800 short of the end and the
// world x is below 800. On the front layer that begins at 7200: 100 + 8000 - 7200 = 900, while at
// 7199 the same point stays at -7099.
TEST(LayerScroll, WorldToScreenBringsTheRingsStartInOnlyNearItsEnd) {
    const struct {
        Which which;
        float position;
        float worldX;
        float screenX;
    } cases[] = {
        {Which::Front, 7500.0f, 100.0f, 600.0f},   {Which::Front, 7500.0f, 7900.0f, 400.0f},
        {Which::Front, 7199.0f, 100.0f, -7099.0f}, {Which::Front, 7200.0f, 100.0f, 900.0f},
        {Which::Front, 7500.0f, 800.0f, -6700.0f}, {Which::Back, 5300.0f, 0.0f, 700.0f},
        {Which::Middle, 6300.0f, 799.0f, 1499.0f}, {Which::Front, 0.0f, 7990.0f, 7990.0f},
        {Which::Middle, 50.0f, 10.0f, -40.0f},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Layer> layer = MakeLayer(c.which);
        layer->position = c.position;
        float x = 0.0f, y = 0.0f;
        layer->WorldToScreen(&x, &y, c.worldX, 123.5f);
        EXPECT_FLOAT_EQ(x, c.screenX)
            << Name(c.which) << " at " << c.position << ", world x " << c.worldX;
        EXPECT_FLOAT_EQ(y, 123.5f);
    }
}

// The pixel test reads one texel of one picture: the case's texel alone is
// made opaque, and the point must turn opaque with it.
class LayerPixels : public World {};

TEST_F(LayerPixels, APointReadsItsTilesTexel) {
    // The column is position plus x, taken round the ring and counted from the tile's start:
    // 7500.7 + 700 - 8000 gives column 200 of picture 1. The front layer's row is y - 176 and the
    // middle layer's y + 424, so y 300 is row 124 and y 200 is row 624.
    const struct {
        Which which;
        float position;
        int x, y;
        int picture;  // layer12_0n
        int column, row;
    } cases[] = {
        {Which::Front, 0.0f, 300, 176, 1, 300, 0},
        {Which::Front, 7500.7f, 700, 300, 1, 200, 124},
        {Which::Middle, 6900.0f, 150, 0, 1, 50, 424},
        {Which::Front, 1000.0f, 100, 400, 2, 76, 224},
        {Which::Front, 7000.0f, 800, 300, 8, 632, 124},
        {Which::Middle, 6500.0f, 600, 200, 1, 100, 624},
        {Which::Middle, 0.0f, 1023, 10, 1, 1023, 434},
        // The screen's bottom row: each layer reads its tile's last row.
        {Which::Middle, 0.0f, 10, 600, 1, 10, 1023},
        {Which::Front, 0.0f, 10, 600, 1, 10, 423},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << Name(c.which) << " at " << c.position << ", point " << c.x << ", " << c.y);
        Layer& layer = Of(*game, c.which);
        // Back to 0 first, since ScrollForward adds to where the last case left the layer. The
        // scroll also brings first tile and offset into line, which assigning the position alone
        // would not do.
        layer.position = 0.0f;
        layer.ScrollForward(c.position);
        Texture& picture = LayerPicture(c.picture);
        EXPECT_TRUE(layer.IsTransparentAt(c.x, c.y));
        SetTexel(picture, c.column, c.row, kOpaque8888);
        EXPECT_FALSE(layer.IsTransparentAt(c.x, c.y));
        SetTexel(picture, c.column, c.row, 0x01000000);  // alpha 1 stops a shot too
        EXPECT_FALSE(layer.IsTransparentAt(c.x, c.y));
        // Zero alpha lets the shot through whatever the colour bits, and leaves the picture
        // transparent again for the next case that uses it.
        SetTexel(picture, c.column, c.row, 0x00FFFFFF);
        EXPECT_TRUE(layer.IsTransparentAt(c.x, c.y));
    }
}

// With picture 1 wholly opaque, a transparent answer at y 175 shows that the point lies above the
// front layer; one pixel lower it reads row 0 and the answer turns.
TEST_F(LayerPixels, AboveTheFrontLayerAndOnTheBackLayerNothingIsRead) {
    FillTexels(LayerPicture(1), kOpaque8888);
    EXPECT_TRUE(game->frontLayer->IsTransparentAt(300, 175));
    EXPECT_TRUE(game->frontLayer->IsTransparentAt(0, 0));
    EXPECT_FALSE(game->frontLayer->IsTransparentAt(300, 176));
    EXPECT_FALSE(game->middleLayer->IsTransparentAt(300, 0));
    EXPECT_TRUE(game->backLayer->IsTransparentAt(300, 100));
}

// Drawing on the RGB565 test surface: each tile of a layer in a colour of
// its own, so the screen shows which tile lies where.
class LayerDrawing : public Game {
  protected:
    // Drops the low bits to fit 5, 6 and 5: the channels 8, 200, 0 become 1, 50, 0, packed as
    // 3648.
    static uint16_t Rgb565(int r, int g, int b) {
        return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }
    // Picture n's colour: its front rows, its middle rows, or the back tile's.
    static uint16_t FrontColour(int n) { return Rgb565(8 * n, 200, 0); }
    static uint16_t MiddleColour(int n) { return Rgb565(0, 4 * n, 8 * n + 64); }
    static uint16_t BackColour(int n) { return Rgb565(248, 8 * n, 16 * n); }
    // Undoes Rgb565 with the low bits left zero, so packing the result again gives the same value
    // and screen pixels can be compared for equality: 3648 becomes 0xFF08C800.
    static uint32_t Argb(uint16_t c) {
        const uint32_t r = (c >> 11) << 3, g = ((c >> 5) & 63) << 2, b = (c & 31) << 3;
        return 0xFF000000u | (r << 16) | (g << 8) | b;
    }

    void SetUp() override {
        Game::SetUp();
        // Returning from the base SetUp does not stop this one, so a skipped or failed start is
        // caught here.
        if (IsSkipped() || HasFatalFailure()) return;
        for (int n = 1; n <= 8; ++n) {
            // One picture serves two layers: the rows from 424 down keep the middle colour, and
            // those above are painted over with the front colour.
            auto t = SolidTexture(1024, 1024, kFormatA8R8G8B8, Argb(MiddleColour(n)));
            for (int y = 0; y < 424; ++y)
                for (int x = 0; x < 1024; ++x) SetTexel(*t, x, y, Argb(FrontColour(n)));
            t->Unlock();
            cache.textures["layer12_0" + std::to_string(n) + ".png"] = std::move(t);
        }
        for (int n = 1; n <= 6; ++n)
            cache.textures["layer3_0" + std::to_string(n) + ".png"] =
                SolidTexture(1024, 307, kFormatR5G6B5, BackColour(n));
    }

    // Needs a newly made layer, since the scroll is relative. The scene is ended and presented
    // even when Draw answers false, so a failed draw leaves no scene open.
    bool DrawAt(Layer& layer, float position) {
        layer.Load(cache);
        layer.ScrollForward(position);
        App().renderer->BeginScene();
        const bool drawn = layer.Draw();
        App().renderer->EndScene();
        App().renderer->Present();
        return drawn;
    }

    TextureCache cache;
};

TEST_F(LayerDrawing, TilesFollowEachOtherAcrossTheScreen) {
    struct Pixel {
        int x, y;
        uint16_t colour;
    };
    // The points lie close beside the seams. The front layer at 1000 has 24 columns of tile 1
    // left, hence 22 and 26; at 7900 its ring ends after 100, hence 98 and 101. Colour 0 means
    // that nothing was drawn there.
    const struct {
        const char* name;
        Which which;
        float position;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"the back layer just short of its ring's end shows its first tile",
         Which::Back,
         5999.5f,
         {{0, 10, BackColour(1)}, {799, 306, BackColour(1)}, {400, 307, 0}}},
        {"the front layer starts at y 176",
         Which::Front,
         1000.0f,
         {{0, 176, FrontColour(1)},
          {22, 599, FrontColour(1)},
          {26, 300, FrontColour(2)},
          {799, 300, FrontColour(2)},
          {10, 175, 0}}},
        {"the front layer's short last tile and its seam",
         Which::Front,
         7900.0f,
         {{0, 300, FrontColour(8)}, {98, 300, FrontColour(8)}, {101, 300, FrontColour(1)}}},
        {"the tile before the front layer's last",
         Which::Front,
         7000.0f,
         {{166, 300, FrontColour(7)}, {170, 300, FrontColour(8)}, {799, 300, FrontColour(8)}}},
        {"the middle layer's short last tile is followed at once by the first",
         Which::Middle,
         6900.0f,
         {{0, 0, MiddleColour(7)},
          {98, 599, MiddleColour(7)},
          {101, 0, MiddleColour(1)},
          {799, 300, MiddleColour(1)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Layer> layer = MakeLayer(c.which);
        ASSERT_TRUE(DrawAt(*layer, c.position));
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(ScreenPixel(p.x, p.y), p.colour) << "pixel " << p.x << ", " << p.y;
    }
}

// At 100 the first tile ends at x 924, past the screen, so the released second picture is not
// needed. At 500 it ends at 524 and the second has to follow.
TEST_F(LayerDrawing, ATileThatCannotBeDrawnEndsTheDrawingWithFalse) {
    cache.textures["layer12_02.png"]->Release();
    FrontLayer front;
    EXPECT_TRUE(DrawAt(front, 100.0f));  // the first tile alone reaches x 800
    FrontLayer second;
    EXPECT_FALSE(DrawAt(second, 500.0f));
}

}  // namespace
}  // namespace gametest
