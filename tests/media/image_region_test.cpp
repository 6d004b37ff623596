#include "engine/media/image_region.h"

#include <gtest/gtest.h>

#include "engine/media/texture.h"
#include "media_env.h"

namespace {

// A 100 x 100 sheet, black but for a 41 x 41 white square at (50, 20) with
// a red pixel at its top-left corner.
struct SheetEnv : MediaEnv {
    SheetEnv() {
        sheet.LoadFromFile(
            Write("sheet.png", testsupport::RgbaPng(100, 100,
                                                    [](int x, int y) {
                                                        if (x == 50 && y == 20) return 0xFF0000FFu;
                                                        if (x >= 50 && x < 91 && y >= 20 && y < 61)
                                                            return 0xFFFFFFFFu;
                                                        return 0x000000FFu;
                                                    })),
            kFormatA8R8G8B8);
    }
    Texture sheet;
};

}  // namespace

TEST(ImageRegion, DrawsAtTheGivenPositionNotTheStoredOne) {
    SheetEnv env;
    ImageRegion button(575, 77, &env.sheet, 50, 20, 41, 41);
    EXPECT_EQ(button.x, 575.0f);
    EXPECT_EQ(button.y, 77.0f);
    EXPECT_EQ(std::make_tuple(button.source.left, button.source.top, button.source.right,
                              button.source.bottom),
              std::make_tuple(50, 20, 91, 61));
    ASSERT_TRUE(button.Draw(10, 10, 1.0f));
    MediaEnv::Box b = env.Drawn();
    EXPECT_EQ(std::make_tuple(b.x0, b.y0, b.x1, b.y1), std::make_tuple(10, 10, 50, 50));
    EXPECT_EQ(env.At(10, 10), kRed565);

    ImageRegion icon(&env.sheet, 50, 20, 41, 41);
    EXPECT_EQ(icon.x, 0.0f);
    EXPECT_EQ(icon.y, 0.0f);
    env.Clear();
    ASSERT_TRUE(icon.Draw(icon.x, icon.y, 0.0f));
    EXPECT_EQ(env.Drawn().x1, -1);  // alpha 0 shows nothing

    ImageRegion loose(nullptr, 0, 0, 1, 1);
    EXPECT_FALSE(loose.Draw(0, 0, 1.0f));
}

TEST(Cursor, IsCentredOnThePointerLessTheHotSpotAndTilted) {
    SheetEnv env;
    Cursor pointer(&env.sheet, 50, 20, 41, 41, 0, 0);
    ASSERT_TRUE(pointer.Draw(400, 300));
    MediaEnv::Box b = env.Drawn();
    // A 41-pixel square centred on (400, 300), tilted by a degree: its box
    // grows by a pixel or so on each side.
    EXPECT_NEAR(b.x0, 379, 1);
    EXPECT_NEAR(b.y0, 279, 1);
    EXPECT_NEAR(b.x1, 420, 1);
    EXPECT_NEAR(b.y1, 320, 1);
    EXPECT_EQ(env.At(400, 300), kWhite565);
    // Tilted: the top edge is not level.
    bool level = true;
    for (int x = b.x0; x <= b.x1; ++x)
        if ((env.At(x, b.y0) != 0) != (env.At(b.x0 + (b.x1 - b.x0) / 2, b.y0) != 0)) level = false;
    EXPECT_FALSE(level);

    env.Clear();
    Cursor offset(&env.sheet, 50, 20, 41, 41, 20, 20);
    ASSERT_TRUE(offset.Draw(400, 300));
    b = env.Drawn();
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, 380, 1);
    EXPECT_NEAR((b.y0 + b.y1) / 2.0, 280, 1);
}
