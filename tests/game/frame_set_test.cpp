/*
 * Checks how a sheet is cut into frames, which frames and texels count as usable, and how a shot
 * is tested against a frame on the screen. The cutting tests need only a sheet's size, while the
 * pixel and hit tests write single texels and probe around them. A hit test takes a shot point
 * through the layer's scroll, the entity's rectangle, its scale and mirroring down to one texel,
 * after which a hit uses up the shot. The last test draws a real game and compares screen pixels,
 * so that drawing and hit testing agree on unusable frames.
 */
#include "game/frame_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "game/layer.h"
#include "game/picture_table.h"
#include "game_fixture.h"
#include "media_fixtures.h"

namespace gametest {
namespace {

// A sheet of that size with no texels: cutting reads only its size.
Texture Sheet(int width, int height) {
    Texture t;
    t.width = width;
    t.height = height;
    return t;
}

struct Size {
    int width, height;
};
// The arguments of the FrameSet constructor after the sheet. A frame width or height of 0 stands
// for the sheet's own, and a count of 0 for as many whole cells as the sheet holds.
struct Cut {
    int count, frameWidth, frameHeight, startX, startY;
};
struct CutCase {
    const char* name;
    Size sheet;
    Cut cut;
    Size frame;                                // of every frame
    std::vector<std::pair<int, int>> corners;  // top-left of each frame, in order
};

TEST(FrameSetCut, FramesFollowTheCuttingRules) {
    // A frame whose right edge would pass the sheet moves to x 0 in the next row: 900 + 256 = 1156
    // is past 1024, so that cut begins at (0, 100). Count 0 gives 512 / 128 = 4 columns times 300
    // / 142 = 2 rows, 8 frames, even when a later start pushes the last two to y 284, where they
    // run off the sheet.
    const CutCase cases[] = {
        {"a frame ending on the right edge stays in its row",
         {1024, 768},
         {10, 256, 256, 0, 0},
         {256, 256},
         {{0, 0},
          {256, 0},
          {512, 0},
          {768, 0},
          {0, 256},
          {256, 256},
          {512, 256},
          {768, 256},
          {0, 512},
          {256, 512}}},
        {"the next row starts at x 0, not at the start",
         {1024, 1100},
         {3, 256, 275, 512, 550},
         {256, 275},
         {{512, 550}, {768, 550}, {0, 825}}},
        {"the first frame itself may wrap",
         {1024, 300},
         {2, 256, 100, 900, 0},
         {256, 100},
         {{0, 100}, {256, 100}}},
        {"width and height 0 are the sheet's", {300, 200}, {1, 0, 0, 0, 0}, {300, 200}, {{0, 0}}},
        {"width 0 alone gives whole rows",
         {300, 200},
         {2, 0, 100, 0, 0},
         {300, 100},
         {{0, 0}, {0, 100}}},
        {"count 0 takes every whole cell",
         {512, 300},
         {0, 128, 142, 0, 0},
         {128, 142},
         {{0, 0}, {128, 0}, {256, 0}, {384, 0}, {0, 142}, {128, 142}, {256, 142}, {384, 142}}},
        {"count 0 counts the cells from (0, 0) but cuts from the start",
         {512, 300},
         {0, 128, 142, 256, 0},
         {128, 142},
         {{256, 0}, {384, 0}, {0, 142}, {128, 142}, {256, 142}, {384, 142}, {0, 284}, {128, 284}}},
        {"a count below 1 cuts nothing", {512, 300}, {-1, 128, 142, 0, 0}, {128, 142}, {}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Texture sheet = Sheet(c.sheet.width, c.sheet.height);
        FrameSet set(&sheet, c.cut.count, c.cut.frameWidth, c.cut.frameHeight, c.cut.startX,
                     c.cut.startY);
        // Stops the test on a wrong count, as the loop below indexes the frames by the expected
        // corners.
        ASSERT_EQ(set.frames.size(), c.corners.size());
        for (size_t i = 0; i < c.corners.size(); ++i) {
            const Frame& f = set.frames[i];
            EXPECT_EQ(f.source.left, c.corners[i].first) << "frame " << i;
            EXPECT_EQ(f.source.top, c.corners[i].second) << "frame " << i;
            // Right and bottom are exclusive, one past the last column and row of the frame.
            EXPECT_EQ(f.source.right, c.corners[i].first + c.frame.width) << "frame " << i;
            EXPECT_EQ(f.source.bottom, c.corners[i].second + c.frame.height) << "frame " << i;
            // The frames point at the caller's sheet instead of a copy, so a sheet has to outlive
            // the sets cut from it.
            EXPECT_EQ(f.texture, &sheet);
        }
    }
}

TEST(FrameSetCut, HalfSizesAreUnscaledFloats) {
    Texture sheet = Sheet(300, 300);
    FrameSet set(&sheet, 1, 129, 75, 0, 0);
    // 129 / 2 = 64.5; an integer division would lose the half.
    EXPECT_FLOAT_EQ(set.HalfWidth(0), 64.5f);
    EXPECT_FLOAT_EQ(set.HalfHeight(0), 37.5f);
}

// Frames the drawing and the hit test may use: only those in the list and
// wholly on their sheet (a sheet smaller than its table's cut, a handler
// that steps one frame past the end).
TEST(FrameSetCut, OnlyFramesInTheListAndOnTheSheetAreUsable) {
    Texture sheet = Sheet(1024, 1024);
    // The cut still lists all three frames, the third at (0, 825) with its bottom at 825 + 275 =
    // 1100. It is At that returns null for it, so callers have to check its result.
    FrameSet cut(&sheet, 3, 256, 275, 512, 550);  // the third frame reaches y 1100
    EXPECT_NE(cut.At(0), nullptr);
    EXPECT_NE(cut.At(1), nullptr);
    EXPECT_EQ(cut.At(2), nullptr);
    EXPECT_EQ(cut.At(3), nullptr);
    EXPECT_EQ(cut.At(-1), nullptr);
    Texture narrow = Sheet(200, 100);
    FrameSet wide(&narrow, 1, 256, 100, 0, 0);
    EXPECT_EQ(wide.At(0), nullptr);
}

// The sheets' texels as the loader leaves them: 4-bit alpha for the frame
// sets, and the other formats a sheet could arrive in.
TEST(FrameSetPixels, AnyAlphaAboveZeroIsOpaque) {
    struct Case {
        int format;
        uint32_t texel;
        bool opaque;
    };
    // Only the alpha bits decide: 0x1000 is black with the lowest alpha above zero, 0x0FFF is full
    // colour with none. A format without alpha bits is opaque even for a texel of 0.
    const Case cases[] = {
        {kFormatA4R4G4B4, 0x1000, true},      {kFormatA4R4G4B4, 0x0FFF, false},
        {kFormatA4R4G4B4, 0xF000, true},      {kFormatA8R8G8B8, 0x01000000, true},
        {kFormatA8R8G8B8, 0x00FFFFFF, false}, {kFormatA1R5G5B5, 0x8000, true},
        {kFormatA1R5G5B5, 0x7FFF, false},     {kFormatR5G6B5, 0x0000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "format " << c.format << " texel " << std::hex << c.texel);
        auto t = CpuTexture(4, 4, c.format);
        SetTexel(*t, 2, 1, c.texel);
        EXPECT_EQ(TexelOpaque(*t, 2, 1), c.opaque);
    }
}

TEST(FrameSetPixels, PointsPastTheSheetReadItsLastColumnAndRow) {
    auto sheet = CpuTexture(64, 32, kFormatA4R4G4B4);
    // Two frames side by side fill the sheet, so going past frame 1's right edge also goes past
    // the sheet's.
    FrameSet set(sheet.get(), 2, 32, 32, 0, 0);
    // In frame 1's own coordinates this is (31, 5) and the next texel (8, 31), because 32 is taken
    // off x.
    SetTexel(*sheet, 63, 5, kOpaque4444);
    SetTexel(*sheet, 40, 31, kOpaque4444);
    SetTexel(*sheet, 3, 2, kOpaque4444);
    EXPECT_TRUE(set.IsOpaqueAt(0, 3, 2));
    EXPECT_FALSE(set.IsOpaqueAt(0, 4, 2));
    EXPECT_FALSE(set.IsOpaqueAt(1, 3, 2));   // frame 1 starts at x 32
    EXPECT_TRUE(set.IsOpaqueAt(1, 31, 5));   // frame 1's last column is the sheet's
    EXPECT_TRUE(set.IsOpaqueAt(1, 32, 5));   // past it: clamped to the last column
    EXPECT_TRUE(set.IsOpaqueAt(1, 500, 5));  // far past it: the same
    EXPECT_TRUE(set.IsOpaqueAt(1, 8, 32));   // past the bottom: the last row
    // Only the row is clamped here: (9, 32) reads sheet texel (41, 31), next to the opaque one, so
    // the column must be kept.
    EXPECT_FALSE(set.IsOpaqueAt(1, 9, 32));
    EXPECT_FALSE(set.IsOpaqueAt(2, 0, 0));  // no such frame
}

// The hit test on a game screen outside any application; its layers are
// transparent unless a test makes a texel opaque.
class HitTest : public World {
  protected:
    // Made before the frame sets in the tests, which keep a pointer to it, and alive until the
    // test is over.
    HitTest() : sheet(CpuTexture(256, 256, kFormatA4R4G4B4)) {}
    std::unique_ptr<Texture> sheet;
};

TEST_F(HitTest, RectangleEdgesAreInclusive) {
    FrameSet set(sheet.get(), 1, 64, 32, 0, 0);
    Entity& e = Place(&set, 20, 100.0f, 50.0f);
    // The water bomb needs only the rectangle, so the texels play no part.
    const struct {
        int x, y;
        bool hit;
    } shots[] = {{100, 50, true},  {164, 82, true},  {164, 50, true},
                 {100, 82, true},  {99, 50, false},  {165, 82, false},
                 {100, 49, false}, {100, 83, false}, {132, 66, true}};
    for (const auto& s : shots) {
        // Each check needs a new shot, as a hit uses up the one before. Shoot also has to clear
        // shotConsumed, or a miss after a hit would read 1.
        Shoot(s.x, s.y, kWaterBomb);
        EXPECT_EQ(game->HitTest(e), s.hit) << "shot at " << s.x << ", " << s.y;
        EXPECT_EQ(game->shotConsumed, s.hit ? 1 : 0);
    }
}

TEST_F(HitTest, OnlyOpaqueTexelsTakeShotsButTheWaterBombTakesTheRectangle) {
    FrameSet set(sheet.get(), 2, 64, 32, 0, 0);
    SetTexel(*sheet, 10, 5, 0x1000);       // alpha 1 of 15
    SetTexel(*sheet, 11, 5, 0x0FFF);       // alpha 0, whatever the colour
    SetTexel(*sheet, 64 + 20, 6, 0xF000);  // frame 1's texel
    Entity& e = Place(&set, 20, 100.0f, 50.0f);
    // At scale 1 the texel is the shot minus the entity's place: (110, 55) gives (10, 5). Shot
    // (120, 56) gives (20, 6), which is opaque in frame 1 only.
    const struct {
        int frame, x, y, weapon;
        bool hit;
    } shots[] = {
        {0, 110, 55, kCamera, true},        {0, 111, 55, kCamera, false},
        {0, 111, 55, kWaterBlaster, false}, {0, 111, 55, kWaterBomb, true},
        {0, 120, 56, kStraw, false},        {1, 120, 56, kKiss, true},
        {1, 110, 55, kCamera, false},
    };
    for (const auto& s : shots) {
        e.frame = s.frame;
        Shoot(s.x, s.y, s.weapon);
        EXPECT_EQ(game->HitTest(e), s.hit)
            << "frame " << s.frame << " shot at " << s.x << ", " << s.y << " weapon " << s.weapon;
    }
}

TEST_F(HitTest, HalfScaleMapsTheFarEdgeOntoTheTexelBeyondTheFrame) {
    auto tall = CpuTexture(128, 256, kFormatA4R4G4B4);
    FrameSet set(tall.get(), 1, 128, 256, 0, 0);
    Entity& e = Place(&set, 20, 100.0f, 50.0f, 0.5f);
    SetTexel(*tall, 127, 255, kOpaque4444);  // (128, 256) clamped onto the sheet
    SetTexel(*tall, 20, 40, kOpaque4444);
    // On the screen the frame is 64 by 128, and an offset is divided by the scale: (164, 178)
    // gives (64, 128) / 0.5 = (128, 256), one past the last texel. One pixel further in, (163,
    // 177) gives (126, 254), which is transparent.
    const struct {
        int x, y;
        bool hit;
    } shots[] = {{164, 178, true}, {163, 177, false}, {110, 70, true},
                 {111, 70, false}, {165, 178, false}, {164, 179, false}};
    for (const auto& s : shots) {
        Shoot(s.x, s.y);
        EXPECT_EQ(game->HitTest(e), s.hit) << "shot at " << s.x << ", " << s.y;
    }
    // Texel (0, 0) is transparent, so this hit comes from the scaled rectangle alone.
    Shoot(100, 50, kWaterBomb);
    EXPECT_TRUE(game->HitTest(e));
}

TEST_F(HitTest, AMirroredFrameHasItsColumnZeroOnTheRight) {
    FrameSet set(sheet.get(), 1, 64, 32, 0, 0);
    // Mirroring takes the offset from the width: a shot 10 pixels in reads column 64 - 10 = 54,
    // not 53. The shot at 111 reads 53 and misses, and without the flip column 54 is found at 100
    // + 54 = 154.
    for (int y = 0; y < 32; ++y) SetTexel(*sheet, 64 - 10, y, kOpaque4444);
    Entity& e = Place(&set, 20, 100.0f, 50.0f, 1.0f, 1);
    Shoot(110, 60);
    EXPECT_TRUE(game->HitTest(e));
    Shoot(111, 60);
    EXPECT_FALSE(game->HitTest(e));
    e.flip = 0;
    Shoot(110, 60);
    EXPECT_FALSE(game->HitTest(e));
    Shoot(154, 60);
    EXPECT_TRUE(game->HitTest(e));
}

// Each band is placed by its own layer's scroll.
TEST_F(HitTest, EachBandIsPlacedByItsLayer) {
    FrameSet set(sheet.get(), 1, 10, 10, 0, 0);
    // Three different scrolls make a wrong layer show: a shot at screen x 400 is world x 700 in
    // front, 600 in the middle and 500 at the back. The frame is only 10 wide, far less than the
    // 100 between them.
    game->frontLayer->ScrollForward(300.0f);
    game->middleLayer->ScrollForward(200.0f);
    game->backLayer->ScrollForward(100.0f);
    const struct {
        int depth;
        float worldX;
    } cases[] = {{20, 700.0f}, {16, 700.0f}, {10, 600.0f}, {4, 600.0f}, {3, 500.0f}, {0, 500.0f}};
    // The depths lie on both sides of the band limits: 16 still belongs to the front layer, 4 to
    // the middle one and 3 to the back one.
    for (const auto& c : cases) {
        Entity& e = Place(&set, c.depth, c.worldX, 300.0f);
        Shoot(400, 300, kWaterBomb);
        EXPECT_TRUE(game->HitTest(e)) << "depth " << c.depth;
        Shoot(395, 300, kWaterBomb);
        EXPECT_FALSE(game->HitTest(e)) << "depth " << c.depth;
        e.type = type::kFree;
    }
}

TEST_F(HitTest, OpaqueLayersInFrontOfTheBandStopTheShot) {
    FrameSet set(sheet.get(), 1, 64, 64, 0, 0);
    // With the whole sheet opaque, a miss below can come only from the layers.
    FillTexels(*sheet, kOpaque4444);
    // The shot point (420, 310): the front tile's row 134, the middle tile's row 734.
    const int x = 420, y = 310;
    enum Layers { kNone, kFront, kMiddle, kBoth };
    // Below depth 4 either layer stops the shot, from 4 up to 15 just the front one does, and from
    // 16 on neither does. The cases at 3, 4, 15 and 16 pin these limits.
    const struct {
        int depth;
        Layers opaque;
        bool hit;
    } cases[] = {
        {2, kNone, true},    {2, kFront, false}, {2, kMiddle, false},
        {3, kBoth, false},   {4, kNone, true},   {10, kFront, false},
        {15, kMiddle, true}, {16, kBoth, true},  {40, kFront, true},
    };
    Texture& picture = LayerPicture(1);
    for (const auto& c : cases) {
        // The front and the middle tile are both covered through this one picture and differ only
        // in the row, so the last case's texels have to go first.
        FillTexels(picture, 0);
        if (c.opaque == kFront || c.opaque == kBoth) SetTexel(picture, x, y - 176, kOpaque8888);
        if (c.opaque == kMiddle || c.opaque == kBoth) SetTexel(picture, x, y + 424, kOpaque8888);
        Entity& e = Place(&set, c.depth, 400.0f, 300.0f);
        // The water bomb ignores the target's own transparent texels but not a layer in front, so
        // both weapons must give the same answer.
        for (int weapon : {kCamera, kWaterBomb}) {
            Shoot(x, y, weapon);
            EXPECT_EQ(game->HitTest(e), c.hit)
                << "depth " << c.depth << " opaque layers " << c.opaque << " weapon " << weapon;
        }
        e.type = type::kFree;
    }
}

TEST_F(HitTest, AShotHitsOnceAndOnlyInItsFrame) {
    FrameSet set(sheet.get(), 1, 64, 64, 0, 0);
    FillTexels(*sheet, kOpaque4444);
    // The two rectangles overlap at (130, 130), where either could be hit. The one asked first
    // takes the shot, so callers have to ask the nearest entity first.
    Entity& near = Place(&set, 30, 100.0f, 100.0f);
    Entity& far = Place(&set, 20, 120.0f, 120.0f);
    Shoot(130, 130);
    EXPECT_TRUE(game->HitTest(near));
    EXPECT_FALSE(game->HitTest(far));
    EXPECT_FALSE(game->HitTest(near));
    EXPECT_EQ(game->shotConsumed, 1);

    // Clearing shotConsumed alone doesn't allow another hit: there must also be a pending shot.
    game->shotPending = 0;
    game->shotConsumed = 0;
    EXPECT_FALSE(game->HitTest(near));
    EXPECT_EQ(game->shotConsumed, 0);
}

// A frame the drawing skips is never hit, not even by the water bomb.
TEST_F(HitTest, FramesWithoutAPictureTakeNoShot) {
    auto small = CpuTexture(256, 32, kFormatA4R4G4B4);  // half the eight frames cut from it
    FillTexels(*small, kOpaque4444);
    // Four frames of 64 fill the only row. Frames 4 to 7 are in the list but below the sheet, 8
    // and -1 aren't in the list, and for animIndex 1 and 2 the entity has no usable set.
    FrameSet set(small.get(), 8, 64, 32, 0, 0);
    Entity& e = Place(&set, 20, 100.0f, 100.0f);
    const struct {
        int animIndex, frame;
        bool hit;
    } cases[] = {{0, 3, true},   {0, 4, false}, {0, 7, false}, {0, 8, false},
                 {0, -1, false}, {1, 0, false}, {2, 0, false}};
    for (const auto& c : cases) {
        e.animIndex = c.animIndex;
        e.frame = c.frame;
        Shoot(110, 110, kWaterBomb);
        EXPECT_EQ(game->HitTest(e), c.hit) << "set " << c.animIndex << " frame " << c.frame;
        EXPECT_EQ(game->shotConsumed, c.hit ? 1 : 0);
    }
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// A water skier's sheet with room for only four of its eight frames: the
// others draw nothing, and the frames on the sheet draw as ever.
TEST_F(Game, FramesPastASmallSheetDrawNothing) {
    // The small sheet has to be in place before EnterGame, so that the game starts with it.
    const std::string path = OwnContentFile(dir_.Path(), "gfx/objects/wasserskifahrer.png");
    {
        std::ofstream out(path, std::ios::binary);
        out << testsupport::RgbaPng(256, 32, [](int, int) { return 0xF02020FFu; });
    }
    EnterGame();
    ASSERT_EQ(Frame(), kStay);
    GameScreen& game = Screen();
    Entity* slot = nullptr;
    for (Entity& e : game.entities)
        if (e.type == type::kFree) {
            slot = &e;
            break;
        }
    ASSERT_NE(slot, nullptr);
    Entity& skier = *slot;
    skier.anim = game.frameSets[set::kWaterSkier].get();
    skier.animIndex = 0;
    skier.scale = 1.0f;
    skier.depth = 1000;  // in front of everything
    // Adding the front layer's scroll puts the skier at screen x 100, where the pixels are read
    // below.
    skier.x = game.frontLayer->position + 100.0f;
    skier.y = 300.0f;
    // The skier is put into the list by hand, since the test calls Render without another game
    // update. At the end and with the greatest depth, it keeps the list in order.
    game.liveEntities.push_back(&skier);

    // The skier's rectangle on the screen as one frame draws it.
    auto drawn = [&](int type, int frame) {
        skier.type = type;
        skier.frame = frame;
        App().renderer->BeginScene();
        game.Render();
        App().renderer->EndScene();
        App().renderer->Present();
        std::vector<uint16_t> pixels;
        for (int y = 300; y < 332; ++y)
            for (int x = 100; x < 164; ++x) pixels.push_back(ScreenPixel(x, y));
        return pixels;
    };
    // The picture to compare with: a free entity isn't drawn, though it is still in the list.
    const std::vector<uint16_t> without = drawn(type::kFree, 0);
    // Frames 4 to 7 lie off the sheet, and 8 is one past the end of the list.
    for (int frame = 4; frame <= 8; ++frame)
        EXPECT_EQ(drawn(type::kObstacle, frame), without) << "frame " << frame;
    // Shows that the comparison can fail at all: a frame that is on the sheet must change these
    // pixels.
    EXPECT_NE(drawn(type::kObstacle, 2), without);
    skier.type = type::kFree;
}

}  // namespace
}  // namespace gametest
