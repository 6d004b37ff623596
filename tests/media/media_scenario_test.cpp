// The media layer inside the real frame loop: a screen loads pictures, a
// font and texts from its content folder and draws them; the frame that
// reaches the test surface is probed where the pictures belong.
#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/app/screen.h"
#include "engine/media/font.h"
#include "engine/media/image_region.h"
#include "engine/media/png_image.h"
#include "engine/media/renderer.h"
#include "engine/media/text_table.h"
#include "engine/media/texture_cache.h"
#include "media_env.h"
#include "startup_content.h"

namespace {

// Render uses the objects that LoadResources creates, so it may run only between LoadResources and
// FreeResources.
class PictureScreen : public Screen {
  public:
    void Enter() override { BeginEnter(); }
    void Leave() override { Screen::Leave(); }
    // The first three updates stay and the fourth quits, which gives the three presented frames
    // the test expects.
    int Update() override { return ++frames > 3 ? kQuit : kStay; }
    bool Render() override {
        // The results are joined with &=, which does not short-circuit: a failed draw is reported
        // but the later ones still run.
        bool ok = banner->Draw(100, 100, 1.0f);
        const std::string& text = textTable->takes[0]->texts[textTable->language];
        // The text goes in as an argument and not as the format, so a percent sign in it would
        // print as itself.
        ok &= font->Print(300, 400, 1.0f, "%s", text.c_str());
        ok &= font->PrintCentered(200, 1.0f, "%s", text.c_str());
        ok &= pointer->Draw(input->cursorX, input->cursorY);
        return ok;
    }
    void LoadResources() override {
        textTable->Load(basePath + "content/texts/texts.xml");
        // Slot 3 is Italian. The slots do not follow the order of the elements in the file, where
        // index 3 would be the Spanish text.
        textTable->language = 3;
        // Set before the loads, because the cache looks for its pictures by name in this folder.
        textureCache->folder = basePath + "content/gfx/";
        textureCache->Load("sheet.png", kFormatA4R4G4B4);
        textureCache->Load("font.png", kFormatA4R4G4B4);
        Texture* sheet = textureCache->Get("sheet.png");
        banner = new ImageRegion(sheet, 0, 0, 20, 10);
        // The sheet holds both pictures: the banner in rows 0..9 and the pointer in the 41 rows
        // from row 10.
        pointer = new Cursor(sheet, 0, 10, 41, 41, 0, 0);
        font = new Font();
        font->texture = textureCache->Get("font.png");
        font->Load(basePath + "content/gfx/font.xml");
    }
    // Deletes what LoadResources made with new; the textures came from the cache and are left to
    // it. Setting the pointers to null lets the destructor call this again without deleting twice.
    void FreeResources() override {
        delete banner;
        delete pointer;
        delete font;
        banner = nullptr;
        pointer = nullptr;
        font = nullptr;
    }
    ~PictureScreen() override { FreeResources(); }

    int frames = 0;
    ImageRegion* banner = nullptr;
    Cursor* pointer = nullptr;
    Font* font = nullptr;
};

// Stands in for the screens this scenario does not look at and quits at its first update. It
// derives from GameScreenBase because MakeGameScreen must return that type; as a Screen it also
// fits the other slots.
class IdleScreen : public GameScreenBase {
  public:
    void Enter() override { BeginEnter(); }
    void Leave() override { Screen::Leave(); }
    int Update() override { return kQuit; }
    bool Render() override { return true; }
    void LoadResources() override {}
    void FreeResources() override {}
};

// Only the language slot gets the screen that draws, so the expected pixels depend on the run
// reaching it.
class Screens : public ScreenFactory {
  public:
    Screen* MakeIntroScreen() override { return new IdleScreen(); }
    Screen* MakeLanguageScreen() override { return first = new PictureScreen(); }
    Screen* MakeMenuScreen() override { return new IdleScreen(); }
    GameScreenBase* MakeGameScreen() override { return new IdleScreen(); }
    PictureScreen* first = nullptr;
};

// The paths must match those that PictureScreen::LoadResources builds from basePath.
void WriteContent(const testsupport::TempDir& dir) {
    // Sheet: a red 20 x 10 banner on top of a white 41 x 41 pointer.
    dir.Write("content/gfx/sheet.png", testsupport::RgbaPng(41, 51, [](int x, int y) {
                  if (y < 10) return x < 20 ? 0xFF0000FFu : 0u;
                  return 0xFFFFFFFFu;
              }));
    // Font: A red (x 0..9), B green (x 10..21), 8 rows.
    dir.Write("content/gfx/font.png", testsupport::RgbaPng(22, 8, [](int x, int) {
                  return x < 10 ? 0xFF0000FFu : 0x00FF00FFu;
              }));
    std::string xml = "<font>";
    // Codes go by position, so 33 filler boxes for 32..64 must come before A at 65 and B at 66.
    for (int code = 32; code < 65; ++code)
        xml += "<char left=\"0\" top=\"0\" right=\"0\" bot=\"0\"/>";
    xml += "<char left=\"0\" top=\"0\" right=\"9\" bot=\"7\"/>";
    xml += "<char left=\"10\" top=\"0\" right=\"21\" bot=\"7\"/></font>";
    dir.Write("content/gfx/font.xml", xml);
    // Only the Italian text is AB. Any other slot would start with a green B, so the first pixel
    // of the text already tells a wrong language.
    dir.Write("content/texts/texts.xml",
              "<text><take id=\"0\"><ge>BB</ge><en>BB</en><fr>BB</fr><sp>BA</sp><it>AB</it>"
              "<ru>BB</ru></take></text>");
}

}  // namespace

TEST(MediaScenario, AScreenDrawsItsPicturesTextsAndPointer) {
    testsupport::TempDir dir;
    testsupport::WriteStartupContent(dir.Path());
    WriteContent(dir);
    testsupport::Scenario scenario(dir.Path());
    Screens screens;
    int polls3 = 0;
    scenario.onPoll = [&](int poll) {
        if (poll == 3) {
            // The platform holds the display through its base type; the cast gives access to the
            // frame counter and, below, to the pixels.
            auto* d =
                static_cast<platform::SurfaceDisplay*>(scenario.App().platform->display.get());
            polls3 = d->frames;
        }
    };
    ASSERT_EQ(scenario.Run(screens), 0);
    EXPECT_EQ(scenario.Test().messages->boxes.size(), 0u);
    EXPECT_EQ(polls3, 2);  // frames 1 and 2 presented before the third poll

    auto* display = static_cast<platform::SurfaceDisplay*>(scenario.Test().platform.display.get());
    EXPECT_EQ(display->frames, 3);
    // The frame can be kept as a picture; it reads back as drawn.
    ASSERT_TRUE(testsupport::SaveFramePng(*display, dir.Path() + "/frame.png"));
    PngImage saved;
    saved.Load(dir.Path() + "/frame.png");
    ASSERT_EQ(std::make_tuple(saved.width, saved.height, saved.bitsPerPixel),
              std::make_tuple(800, 600, 24));
    // Row 100 starts at 100 * pitch, and pixel 100 lies 300 bytes further at 3 bytes a pixel. The
    // bytes run blue, green, red, so red reads as 0, 0, 255.
    const uint8_t* banner = saved.pixels.get() + 100 * saved.pitch + 100 * 3;
    EXPECT_EQ(std::make_tuple(banner[0], banner[1], banner[2]), std::make_tuple(0, 0, 255));
    // The banner with its top-left corner at (100, 100).
    EXPECT_EQ(display->Pixel(100, 100), kRed565);
    // 20 x 10 pixels from (100, 100) end at (119, 109); the next two probes lie just past the
    // right and bottom edges.
    EXPECT_EQ(display->Pixel(119, 109), kRed565);
    EXPECT_EQ(display->Pixel(120, 105), 0);
    EXPECT_EQ(display->Pixel(110, 110), 0);
    // Italian "AB" (slot 3), not the Spanish "BA", from (300, 400).
    EXPECT_EQ(display->Pixel(300, 400), kRed565);
    // A fills x 300..309 and B 310..321, over rows 400..407, so these probes take the outer
    // corners of both letters and the first column after them.
    EXPECT_EQ(display->Pixel(309, 407), kRed565);
    EXPECT_EQ(display->Pixel(310, 400), kGreen565);
    EXPECT_EQ(display->Pixel(321, 407), kGreen565);
    EXPECT_EQ(display->Pixel(322, 400), 0);
    // Centred: 22 pixels from 389.
    EXPECT_EQ(display->Pixel(388, 203), 0);
    // (800 - 22) / 2 = 389, so A covers 389..398 and B 399..410. Row 203 lies inside the text's
    // rows 200..207.
    EXPECT_EQ(display->Pixel(389, 203), kRed565);
    EXPECT_EQ(display->Pixel(399, 203), kGreen565);
    EXPECT_EQ(display->Pixel(410, 203), kGreen565);
    EXPECT_EQ(display->Pixel(411, 203), 0);
    // The pointer centred on the screen's centre, where BeginEnter put the cursor.
    EXPECT_EQ(display->Pixel(400, 300), kWhite565);
    // The 41-pixel square reaches about 20 pixels from its centre. A probe 15 to the left is
    // inside even with the pointer's slight tilt, and one 30 below is outside.
    EXPECT_EQ(display->Pixel(385, 300), kWhite565);
    EXPECT_EQ(display->Pixel(400, 330), 0);
}

TEST(MediaScenario, AMissingPictureEndsTheProgramWithItsMessage) {
    testsupport::TempDir dir;
    testsupport::WriteStartupContent(dir.Path());
    WriteContent(dir);
    // Removed after WriteContent has made it, so that this picture is the only thing missing.
    std::remove((dir.Path() + "/content/gfx/font.png").c_str());
    testsupport::Scenario scenario(dir.Path());
    Screens screens;
    EXPECT_EQ(scenario.Run(screens), -1);
    // Exactly one box: the failure is reported once, with the full path of the picture.
    ASSERT_EQ(scenario.Test().messages->boxes.size(), 1u);
    EXPECT_EQ(scenario.Test().messages->boxes[0].text,
              "Failed to load image \"" + dir.Path() +
                  "/content/gfx/font.png\"\n\nCould not open the the file");
}
