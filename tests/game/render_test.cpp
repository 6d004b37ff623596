/*
 * Checks what the game screen puts on the display by setting its fields directly, running a frame
 * and reading pixels back. Most tests begin with StartPlain, which covers the scene with a magenta
 * picture, so a HUD element is recognised by its own pixels and an absent one by bare magenta.
 * Frame updates and draws, while RenderOnly draws the state just as the test left it. The last
 * test leaves the backdrop out and empties the layers' tiles, because it is about how world
 * entities are placed and stacked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/media/font.h"
#include "engine/media/image_region.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "game/hud.h"
#include "game/layer.h"
#include "game/weapon.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

class Hud : public Rules {
  protected:
    // A game over the plain backdrop, the crosshair out of the way.
    void StartPlain() {
        // The backdrop is itself an entity, so it has to be placed after ClearWorld, which would
        // otherwise wipe it. The closing frame moves the crosshair to the lower middle, away from
        // the HUD parts checked here.
        Start();
        ClearWorld();
        Backdrop();
        Frame(At(400, 480));
    }
    // The cache's result is dereferenced at once, so the name must be one the cache can supply.
    // The texture stays the cache's own.
    const Texture& Picture(const char* name) { return *Screen().textureCache->Get(name); }
    // Gate 4 will not tick in the next frame, so nothing of the HUD runs down.
    void HoldGateFour() {
        // Covers one frame; tests that run several call it again before each.
        App().timer->fps = 60;
        Screen().tickGate[4] = 0;
    }
    static Rect Cell(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    // Turns an A4R4G4B4 colour into the screen's R5G6B5 and drops the alpha. Multiplying by 17
    // spreads 0..15 over 0..255: 0xF777 gives 119 per channel, then 14, 29 and 14, which is
    // 0x73AE.
    static uint16_t From4444(uint16_t c) {
        const int r = ((c >> 8) & 15) * 17, g = ((c >> 4) & 15) * 17, b = (c & 15) * 17;
        return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }
};

TEST_F(Hud, TheTimeShowsWholeMinutesAndSecondsAndTheScoreSevenDigits) {
    StartPlain();
    struct Case {
        float clock;
        const char* shows;
        // The underscore is needed because `not` is an operator word in C++.
        const char* not_;
    };
    // The time is cut down to whole seconds, not rounded: 119.99 still reads 01:59, and the float
    // just below 60 reads 00:59. The second text is the one a rounding or carrying mistake would
    // give.
    const Case cases[] = {
        {119.99f, "01:59", "02:00"},
        {60.0f, "01:00", "00:60"},
        {std::nextafter(60.0f, 0.0f), "00:59", "01:59"},
        {9.5f, "00:09", "00:10"},
    };
    for (const Case& c : cases) {
        Screen().clock = c.clock;
        // No Update runs, so the clock drawn is exactly the one set above.
        RenderOnly();
        EXPECT_TRUE(TextShown(68.0f, -5.0f, 1.0f, c.shows)) << c.clock;
        EXPECT_FALSE(TextShown(68.0f, -5.0f, 1.0f, c.not_)) << c.clock;
    }
    Screen().score = 1234;
    RenderOnly();
    EXPECT_TRUE(TextShown(640.0f, -5.0f, 1.0f, "0001234"));
    EXPECT_TRUE(Drawn(Picture("icons.png"), Cell(140, 0, 45, 49), 10.0f, 10.0f));
    EXPECT_TRUE(Drawn(Picture("icons.png"), Cell(190, 0, 41, 41), 590.0f, 10.0f));
}

TEST_F(Hud, TheWeaponColumnShowsEachWeaponAvailableOrLocked) {
    StartPlain();
    // These two open the second and fourth rows; the first is expected open without being set. In
    // the sheet the open icons start at x 0 and the locked ones at x 65, with rows 33 apart, while
    // on screen they are 45 apart.
    Screen().WeaponUnlocked(kWaterBlaster) = 1;
    Screen().WeaponUnlocked(kKiss) = 1;
    Frame();
    const Texture& icons = Picture("icons.png");
    EXPECT_TRUE(Drawn(icons, {0, 0, 65, 34}, 10.0f, 100.0f));
    EXPECT_TRUE(Drawn(icons, {0, 33, 66, 67}, 10.0f, 145.0f));     // available
    EXPECT_TRUE(Drawn(icons, {65, 66, 130, 100}, 10.0f, 190.0f));  // locked
    EXPECT_TRUE(Drawn(icons, {0, 99, 65, 133}, 10.0f, 235.0f));
    EXPECT_TRUE(Drawn(icons, {65, 132, 130, 166}, 10.0f, 280.0f));
}

TEST_F(Hud, TheSelectedWeaponsAmmunitionShowsOneIconPerShotOrBomb) {
    StartPlain();
    Frame(At(400, 0));  // the held weapon away from the icons
    const Texture& icons = Picture("icons.png");
    const Rect film = Cell(0, 192, 64, 64), bomb = Cell(64, 192, 64, 64);
    // Icons are 64 wide and 24 apart, growing leftwards from 719. Six shots put the last at 719 -
    // 24 * 5 = 599, three at 671, and none must leave the strip bare.
    for (int shots : {6, 3, 0}) {
        SCOPED_TRACE(shots);
        Screen().weapons[kCamera]->ammo = shots;
        Frame();
        if (shots > 0) {
            // The last icon drawn lies on top at the left; the first one's
            // right part lies under no other.
            const float left = 719.0f - 24.0f * static_cast<float>(shots - 1);
            // Clipped to the 24 columns by which the last icon sticks out; further right, icons
            // faded to 0.75 lie over one another and the plain blend no longer holds.
            const Rect own = {static_cast<int>(left), 499, static_cast<int>(left) + 24, 563};
            EXPECT_TRUE(Drawn(icons, film, left, 499.0f, 1.0f, 0.75f, false, &own));
            const Rect firstOnly = {759, 499, 783, 563};
            EXPECT_TRUE(Drawn(icons, film, 719.0f, 499.0f, 1.0f, 0.75f, false, &firstOnly));
        }
        // Backdrop is expected up to the leftmost icon. With no shots this is 719 + 24 = 743, so
        // the probes also cross the place of the first icon.
        const int end = 719 - 24 * (shots - 1);
        for (int x = 560; x < std::min(end, 783); x += 7) EXPECT_TRUE(ShowsBackdrop(x, 530)) << x;
    }
    Screen().WeaponUnlocked(kWaterBomb) = 1;
    Screen().currentWeapon = kWaterBomb;
    // The camera keeps six so that a count taken from the wrong weapon would show. Two bombs end
    // at 719 - 24 = 695; a third would start at 671 and cover the probe at 690.
    Screen().weapons[kCamera]->ammo = 6;
    Screen().weapons[kWaterBomb]->ammo = 2;
    Frame();
    const Rect own = {695, 499, 719, 563};
    EXPECT_TRUE(Drawn(icons, bomb, 695.0f, 499.0f, 1.0f, 0.9f, false, &own));
    EXPECT_TRUE(ShowsBackdrop(690, 530));
}

TEST_F(Hud, TheFirstPhotoTakenShowsWhileTheCameraIsSelected) {
    StartPlain();
    // Two photos are marked, the higher index first, to show that the lowest index wins: the cells
    // are 50 wide, so photo 3 starts at x 150.
    Screen().photoTaken[16] = true;
    Screen().photoTaken[3] = true;
    Screen().photoTime = 1.0f;
    Frame();
    EXPECT_TRUE(Drawn(Picture("fotos.png"), Cell(150, 0, 50, 50), 10.0f, 499.0f));
    Screen().WeaponUnlocked(kWaterBlaster) = 1;
    Screen().currentWeapon = kWaterBlaster;
    Frame();
    // The middle of the 50 x 50 photo at (10, 499), now bare.
    EXPECT_TRUE(ShowsBackdrop(35, 524));
}

TEST_F(Hud, TheGaugeShowsTheLevelsPictureClampedToItsThirtyTwo) {
    StartPlain();
    struct Case {
        int level;
        const char* sheet;
        int x, y;
    };
    // The expected cells fit one picture per 16 levels, eight to a sheet in two rows of four, at
    // steps of 128 and 256. Level 144 is picture 9, the second of sheet two, at x 128. Level 511
    // is picture 31, the last of sheet four; 512 and above stay there, and negative levels stay at
    // picture 0.
    const Case cases[] = {
        {0, "alcometer1.png", 0, 0},         {144, "alcometer2.png", 128, 0},
        {511, "alcometer4.png", 384, 256},   {512, "alcometer4.png", 384, 256},
        {99999, "alcometer4.png", 384, 256}, {-40, "alcometer1.png", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HoldGateFour();
        Screen().alcoholLevel = c.level;
        Screen().gaugeVisible = true;
        // Even the extreme levels must not make this frame leave the game screen.
        ASSERT_EQ(Frame(), kStay);
        EXPECT_TRUE(Drawn(Picture(c.sheet), Cell(c.x, c.y, 127, 199), 675.0f, 80.0f));
    }
    Screen().alcoholLevel = 0;
    Screen().gaugeVisible = false;
    Frame();
    EXPECT_TRUE(ShowsBackdrop(730, 180));
}

TEST_F(Hud, ThePopupRisesAndSharesTheMessagesTimer) {
    StartPlain();
    UseTexts("texts.xml", 1);
    Screen().popupVisible = true;
    Screen().popupValue = 250;
    Screen().popupX = 300.0f;
    Screen().popupY = 200.0f;
    Screen().messageTimer = 5;
    Frame();  // every gate ticks before the timer has measured a rate
    EXPECT_TRUE(TextShown(300.0f, 200.0f, 1.0f, "250"));
    // Drawn at 200 and left at 199: the popup is drawn first and moved afterwards, so the next
    // frame shows it at 199.
    EXPECT_FLOAT_EQ(Screen().popupY, 199.0f);
    Frame();
    EXPECT_TRUE(TextShown(300.0f, 199.0f, 1.0f, "250"));
    // A message raised while the popup shows keeps both for its 25 steps.
    Screen().MessageShown(Message::ThirtySeconds) = true;
    Screen().messageTimer = 25;
    // After 24 ticks the timer stands at 1 and both still show; the next tick brings it to 0 and
    // clears popup and message together.
    Idle(24);
    EXPECT_TRUE(Screen().popupVisible);
    EXPECT_TRUE(CentredTextShown(250.0f, "Five kisses! +30 seconds"));
    Frame();
    EXPECT_FALSE(Screen().popupVisible);
    EXPECT_FALSE(Screen().MessageShown(Message::ThirtySeconds));
    // A popup raised while a message shows cuts it to five steps.
    Screen().MessageShown(Message::TwentySeconds) = true;
    Screen().messageTimer = 25;
    Idle(3);
    Screen().popupVisible = true;
    Screen().messageTimer = 5;
    Idle(5);
    EXPECT_FALSE(Screen().MessageShown(Message::TwentySeconds));
    EXPECT_FALSE(Screen().popupVisible);
    // The timer stands still on frames without a tick of gate 4.
    Screen().popupVisible = true;
    Screen().messageTimer = 5;
    App().timer->fps = 60;
    Idle(6);
    // Six frames at 60 fps hold a single tick, so the timer goes from 5 to 4.
    EXPECT_EQ(Screen().messageTimer, 4);
}

TEST_F(Hud, MessagesShowAsTextsOrInRussianAsPictureRows) {
    StartPlain();
    HoldGateFour();
    UseTexts("texts.xml", 1);
    Screen().MessageShown(Message::BlasterEarned) = true;
    Screen().messageTimer = 25;
    Frame();
    EXPECT_TRUE(CentredTextShown(250.0f, "Water blaster unlocked!"));

    UseTexts("texts_ru.xml", 5);
    const Texture& rows = Picture("ingame_texts_ru.png");
    struct Case {
        Message message;
        int row;
    };
    // Rows of the picture are 40 high, so StageEnd3 lies at 3 * 40 = 120. The 512 wide row is
    // centred at (800 - 512) / 2 = 144.
    const Case cases[] = {
        {Message::StageEnd0, 0},     {Message::StageEnd3, 120},     {Message::BlasterEarned, 160},
        {Message::StrawEarned, 240}, {Message::KissEarned, 280},    {Message::BombEarned, 200},
        {Message::AlarmClock, 320},  {Message::TwentySeconds, 360}, {Message::ThirtySeconds, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Flags are cleared first, or an earlier message would still be drawn along with this one.
        std::fill(std::begin(Screen().messageShown), std::end(Screen().messageShown), false);
        Screen().MessageShown(c.message) = true;
        HoldGateFour();
        Frame();
        EXPECT_TRUE(Drawn(rows, Cell(0, c.row, 512, 40), 144.0f, 250.0f));
    }
    // Two at once: the later in drawing order lies on top.
    std::fill(std::begin(Screen().messageShown), std::end(Screen().messageShown), false);
    Screen().MessageShown(Message::ThirtySeconds) = true;
    Screen().MessageShown(Message::StageEnd1) = true;
    HoldGateFour();
    Frame();
    // Just the opaque points are compared, since the row of the message underneath may show
    // through the clear ones.
    EXPECT_TRUE(Drawn(rows, Cell(0, 400, 512, 40), 144.0f, 250.0f, 1.0f, 1.0f, true));
}

TEST_F(Hud, ThePauseMessageInBothWays) {
    StartPlain();
    UseTexts("texts.xml", 1);
    PressKey(dik::kP);
    EXPECT_TRUE(CentredTextShown(250.0f, "PAUSED - press P to go on"));
    UseTexts("texts_ru.xml", 5);
    // The game is still paused from the one key press; a new frame is enough to draw the message
    // in the other form.
    Frame();
    EXPECT_TRUE(Drawn(Picture("ingame_texts_ru.png"), Cell(0, 440, 512, 40), 144.0f, 250.0f));
}

TEST_F(Hud, AShortOrDamagedTextsFileDrawsNoMessageWhereItHasNone) {
    StartPlain();
    std::string takes;
    // Ids 0 to 10, the last being the one the pause message uses. English is the sole language
    // given, which the final part relies on.
    for (int i = 0; i <= 10; ++i)
        takes += "<take id=\"" + std::to_string(i) + "\"><en>PAUSE " + std::to_string(i) +
                 "</en></take>";
    const std::string path = dir_.Write("short.xml", "<text>" + takes + "</text>");
    App().textTable->Load(path);
    App().textTable->language = 1;
    // With every message on, a stray text at the pause line's height would spoil its clear points,
    // which are compared too.
    for (int m = 0; m < kMessageCount; ++m) Screen().messageShown[m] = true;
    Screen().messageTimer = 25;
    PressKey(dik::kP);
    EXPECT_TRUE(CentredTextShown(250.0f, "PAUSE 10"));
    // Three entries: nothing at all in the middle of the screen.
    App().textTable->takes.resize(3);
    Frame();
    for (int x = 150; x < 650; x += 5) EXPECT_TRUE(ShowsBackdrop(x, 275)) << x;
    // A take without the language's text.
    App().textTable->language = 2;
    // Loading again brings back all eleven takes, so what is lacking now is the text for language
    // 2 and not the entry.
    App().textTable->Load(path);
    Frame();
    for (int x = 150; x < 650; x += 5) EXPECT_TRUE(ShowsBackdrop(x, 275)) << x;
}

TEST_F(Hud, EntitiesAreDrawnByTheirBandsLayerInDepthOrder) {
    Start();
    ClearWorld();
    // The layers draw nothing, so that only the entities show.
    for (Layer* layer :
         {Screen().frontLayer.get(), Screen().middleLayer.get(), Screen().backLayer.get()})
        layer->tiles.clear();
    Screen().frontLayer->ScrollForward(7500.0f);
    Screen().middleLayer->ScrollForward(1000.0f);
    Screen().backLayer->ScrollForward(500.0f);
    struct Case {
        float worldX;
        int depth;
        uint16_t colour;
        int screenX;
    };
    // The expected x is the world x minus the layer's position: 700 - 500 = 200 at the back, 1300
    // - 1000 = 300 in the middle. The entity at 100 wraps round: 100 + 8000 - 7500 = 600. Depths
    // 3, 4, 15 and 16 sit on both sides of the two band limits.
    const Case cases[] = {
        {700.0f, 3, 0xFF00, 200},    // back
        {1300.0f, 4, 0xF0F0, 300},   // middle
        {1450.0f, 15, 0xF00F, 450},  // middle
        {100.0f, 20, 0xFFF0, 600},   // front, seen beyond the ring's seam
        {7700.0f, 16, 0xF0FF, 200},  // front
    };
    // Depth 16 goes higher up because the back entity also lands at screen x 200 and would be
    // hidden behind it.
    for (const Case& c : cases)
        ASSERT_NE(Place(type::kNone22, c.worldX, c.depth == 16 ? 200.0f : 350.0f, 40, 40, c.depth,
                        c.colour),
                  nullptr);
    // Overlapping: the deeper one is drawn over the other, though its slot
    // comes first.
    Entity* over = Place(type::kNone22, 1300.0f, 380.0f, 40, 40, 9, 0xF777);
    Entity* under = Place(type::kNone22, 1300.0f, 380.0f, 40, 40, 5, 0xF00F);
    ASSERT_TRUE(over && under);
    // Not called again below, so the later removal meets a list made while the entity was still
    // there.
    Screen().UpdateWorld();
    RenderOnly();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_TRUE(frontendtest::Near565(ScreenPixel(c.screenX + 20, c.depth == 16 ? 210 : 360),
                                          From4444(c.colour)));
    }
    // At y 410 just the overlapping pair is hit; the depth 4 entity at the same x ends at 390.
    EXPECT_TRUE(frontendtest::Near565(ScreenPixel(320, 410), From4444(0xF777)));
    // Removed during the frame's update: still listed, not drawn.
    over->type = type::kFree;
    RenderOnly();
    EXPECT_TRUE(frontendtest::Near565(ScreenPixel(320, 410), From4444(0xF00F)));
}

}  // namespace
}  // namespace rulestest
