/*
 * Drives the menu screen through its pages with scripted input and checks page changes, sounds,
 * waits, music and drawn pictures. Tests prepare shared application state first, such as the
 * highscore table, the language or the music switch, because entering the menu reads it. They then
 * run frames and look at the screen's fields, the presented pixels and the recorded sounds.
 */
#include "frontend/menu_screen.h"

#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/media/image_region.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/score/highscore_table.h"
#include "engine/sound/music_slots.h"
#include "engine/sound/sound_bank.h"
#include "front_end_fixture.h"

using frontendtest::FrontEnd;

namespace {

class MenuTest : public FrontEnd {
  protected:
    HighscoreTable& Scores() { return *App().highscores; }
    // Ten entries 1000, 900, ... 100.
    void FillTable() {
        for (int i = 0; i < 10; ++i) {
            Scores().entries[i].name = "P" + std::to_string(i);
            Scores().entries[i].score = 1000 - 100 * i;
        }
    }
    void EnterMenu(int pendingScore = -1) {
        // Has to be set before entering, because Enter picks the first page from it. The default
        // of -1 leads to the main page.
        Scores().pendingScore = pendingScore;
        EnterScreen(App().menuScreen);
    }
    bool MenuMusicLooping() { return App().soundBank->music->slots[0].looping; }
    // Pixels of the rectangle where the screen differs from the page picture.
    int ChangedPixels(const Texture& page, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!frontendtest::Near565(ScreenPixel(x, y), TexelAs565(page, x, y))) ++n;
        return n;
    }
};

struct FirstPage {
    int pendingScore, page;
};

TEST_F(MenuTest, FirstPageFollowsTheLastGame) {
    FillTable();
    // The lowest entry is 100, and equalling it is enough for the name entry, while 99 leads to
    // the ranking. A score of 0 still counts as a finished game, unlike -1.
    const FirstPage cases[] = {
        {-1, MenuScreen::kMainPage},       {0, MenuScreen::kRankingPage},
        {150, MenuScreen::kNameEntryPage}, {100, MenuScreen::kNameEntryPage},
        {99, MenuScreen::kRankingPage},
    };
    for (const FirstPage& c : cases) {
        EnterMenu(c.pendingScore);
        EXPECT_EQ(Menu().page, c.page) << "pending score " << c.pendingScore;
    }
}

TEST_F(MenuTest, EscapeQuitsAtOnceFromTheMainPageOnly) {
    EnterMenu();
    // The page is set directly, without clicks, so the sound count at the end is not disturbed by
    // navigation.
    Menu().page = MenuScreen::kRankingPage;
    EXPECT_EQ(PressKey(dik::kEscape), kStay);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    Menu().page = MenuScreen::kCreditsPage;
    EXPECT_EQ(PressKey(dik::kEscape), kStay);
    EXPECT_EQ(Menu().page, MenuScreen::kCreditsPage);

    Menu().page = MenuScreen::kMainPage;
    const int32_t before = App().timer->ElapsedMs();
    platform::InputSnapshot escape;
    escape.Key(dik::kEscape);
    EXPECT_EQ(Frame(escape), kQuit);
    // The limit lies well under the half second that a click on quit waits, so it shows that
    // Escape takes the path without the wait.
    EXPECT_LT(App().timer->ElapsedMs() - before, 100);
    EXPECT_EQ(Plays("button03.wav"), 0);
}

struct Leaving {
    int x, y, code;
    const char* sound;
};

TEST_F(MenuTest, StartAndQuitPlayTheirSoundAndWaitHalfASecondUndrawn) {
    const Leaving cases[] = {{100, 200, kToGame, "button01.wav"},
                             {300, 100, kQuit, "button03.wav"}};
    // Also when the wait spans the timer's reading going negative (after
    // 24.9 days) and wrapping to 0 (after 49.7 days).
    const int64_t runMs[] = {0, (int64_t{1} << 31) - 250, (int64_t{1} << 32) - 250};
    for (int round = 0; round < 3; ++round) {
        const int64_t ms = runMs[round];
        for (const Leaving& c : cases) {
            SCOPED_TRACE(ms);
            Timer& timer = *App().timer;
            // Milliseconds since the timer's start are converted to clock ticks. The clock is set
            // again for each case, because the wait of the first one has already run past the
            // boundary.
            if (ms > 0) test_->clock->Set(timer.startCount + ms * timer.ticksPerSecond / 1000);
            EnterMenu();
            Frame(At(c.x, c.y));
            Frame(At(c.x, c.y, true));
            const int frames = Presented();
            const int32_t before = timer.ElapsedMs();
            EXPECT_EQ(Frame(At(c.x, c.y, true)), c.code);
            // Elapsed time has to be taken with MsBetween, as the readings can change sign: from
            // 2147483500 to -2147483296 is 500 ms. The upper bound leaves room for the 16 ms steps
            // of the clock, since 32 polls make 512 ms.
            EXPECT_GE(MsBetween(before, timer.ElapsedMs()), 500u);
            EXPECT_LT(MsBetween(before, timer.ElapsedMs()), 600u);
            EXPECT_EQ(Presented(), frames);
            // Plays counts from the start of the test, and each round adds one play of each sound.
            EXPECT_EQ(Plays(c.sound), round + 1) << c.sound;
        }
    }
}

struct Edge {
    int x, y;
    uint8_t state;
};

TEST_F(MenuTest, AButtonIncludesItsRightAndBottomEdge) {
    EnterMenu();
    // The start button covers columns 45 to 181 and rows 66 to 386, both ends included. One pixel
    // further right, down or left is outside.
    const Edge cases[] = {{45, 66, 1}, {181, 386, 1}, {182, 386, 0}, {181, 387, 0}, {44, 200, 0}};
    for (const Edge& c : cases) {
        Frame(At(c.x, c.y));
        EXPECT_EQ(Menu().menuButtons[MenuScreen::kStartButton].state, c.state)
            << "at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(MenuTest, RankingAndCreditsOpenAndGoBack) {
    EnterMenu();
    // ClickAt begins with the button up, so the hold that opened a page cannot also click the
    // button on the next one.
    EXPECT_EQ(ClickAt(600, 500), kStay);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_EQ(ClickAt(700, 500), kStay);
    EXPECT_EQ(Menu().page, MenuScreen::kMainPage);
    EXPECT_EQ(ClickAt(530, 50), kStay);
    EXPECT_EQ(Menu().page, MenuScreen::kCreditsPage);
    EXPECT_EQ(ClickAt(700, 500), kStay);
    EXPECT_EQ(Menu().page, MenuScreen::kMainPage);
    // The two openings played button01.wav and the two returns button02.wav.
    EXPECT_EQ(Plays("button01.wav"), 2);
    EXPECT_EQ(Plays("button02.wav"), 2);
}

TEST_F(MenuTest, AButtonHeldFromTheGameDoesNotClick) {
    Script().Push(At(100, 200, true));
    // Polling without an Update makes the button already down when the menu is entered.
    In().Poll();
    EnterMenu();
    EXPECT_EQ(Frame(At(100, 200, true)), kStay);
    // The button still lights up under the pointer; just the click is withheld.
    EXPECT_EQ(Menu().menuButtons[MenuScreen::kStartButton].state, 1);
    EXPECT_EQ(Plays("button01.wav"), 0);
    // Pressed anew, it clicks.
    EXPECT_EQ(ClickAt(100, 200), kToGame);
}

TEST_F(MenuTest, HoldingTheButtonOnAnEmptySpotStopsDrawingUntilReleased) {
    EnterMenu();
    Frame(At(300, 450, true));
    platform::InputSnapshot held;
    held.Button(0);
    // These are queued ahead of the snapshot that Frame pushes, and one Frame call uses them all
    // up. Update therefore keeps polling by itself while the button is held on an empty spot.
    for (int i = 0; i < 5; ++i) Script().Push(held);
    const int frames = Presented();
    EXPECT_EQ(Frame(held), kStay);
    EXPECT_TRUE(Script().script.empty());
    // State 2 is the release, read by the poll after the script ran out. The one new frame is the
    // one Frame draws once Update has returned.
    EXPECT_EQ(In().buttons[0], 2);
    EXPECT_EQ(Presented(), frames + 1);
}

TEST_F(MenuTest, RegistrationIsOfferedOnlyForABestScoreAboveTheRegisteredOne) {
    FillTable();
    // The best entry is 1000, which is not above 1000, so the button stays dead. With 999 below it
    // comes alive.
    Scores().registeredScore = 1000;
    EnterMenu(0);
    Frame(At(600, 100));
    EXPECT_EQ(Menu().menuButtons[MenuScreen::kRegisterButton].state, 0);
    ClickAt(600, 100);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_FALSE(Menu().formOpen);

    // Changed without entering the menu again, so the screen must look at the registered score
    // while it runs.
    Scores().registeredScore = 999;
    Frame(At(600, 100));
    EXPECT_EQ(Menu().menuButtons[MenuScreen::kRegisterButton].state, 1);
    ClickAt(600, 100);
    EXPECT_EQ(Menu().page, MenuScreen::kNameEntryPage);
    EXPECT_TRUE(Menu().formOpen);
    EXPECT_TRUE(Menu().loginActive);
    EXPECT_FALSE(Menu().passwordActive);
    EXPECT_EQ(Plays("button02.wav"), 1);
}

TEST_F(MenuTest, TheMusicSwitchStopsAndResumesTheMenuMusic) {
    EnterMenu();
    ASSERT_TRUE(App().musicOn);
    EXPECT_TRUE(MenuMusicLooping());
    // The state combines two facts: 1 is on and 2 is on under the pointer, 0 is off and 3 is off
    // under the pointer.
    MenuButton& music = Menu().menuButtons[MenuScreen::kMusicSwitch];
    EXPECT_EQ(music.state, 1);
    Frame(At(450, 200));
    EXPECT_EQ(music.state, 2);

    ClickAt(450, 200);
    EXPECT_FALSE(App().musicOn);
    EXPECT_FALSE(MenuMusicLooping());
    Frame(At(450, 200));
    EXPECT_EQ(music.state, 3);
    Frame(At(450, 400));
    EXPECT_EQ(music.state, 0);

    ClickAt(450, 200);
    EXPECT_TRUE(App().musicOn);
    EXPECT_TRUE(MenuMusicLooping());
    // Leaving the menu stops its music.
    EnterScreen(App().languageScreen);
    EXPECT_FALSE(MenuMusicLooping());
}

TEST_F(MenuTest, TheMenuOfASilencedRunStaysSilent) {
    // Set before entering, since the menu decides on entry whether to start its music. The switch
    // shows the off state before a single frame has run.
    App().musicOn = false;
    EnterMenu();
    EXPECT_FALSE(MenuMusicLooping());
    EXPECT_EQ(Menu().menuButtons[MenuScreen::kMusicSwitch].state, 0);
}

struct LanguagePictures {
    int language;
    const char* ranking;
};

TEST_F(MenuTest, TheLanguageChoosesTheRankingPictureAndTheTooltipRow) {
    const LanguagePictures cases[] = {
        {3, "rangliste_it.png"}, {4, "rangliste_sp.png"}, {0, "rangliste_de.png"}};
    for (const LanguagePictures& c : cases) {
        // The language has to be in place before the menu is entered, because the ranking picture
        // is picked then.
        App().textTable->language = c.language;
        EnterMenu();
        // Compares pointers, so the background must be the very texture that the cache holds under
        // this name.
        EXPECT_EQ(Menu().backgrounds[1], Menu().textureCache->Get(c.ranking));

        Frame(At(100, 200));  // on the start button
        const Texture& tip = *Menu().tooltips[0];
        int ox, oy;
        // Tooltip rows are 42 pixels high and ordered by language index, so language 4 starts at
        // row 168. The point is chosen to differ from the following language's row, which would
        // expose a tooltip drawn one row off.
        ASSERT_TRUE(FindContrast(tip, 0, 42 * c.language, tip, 0, 42 * ((c.language + 1) % 6), 256,
                                 42, 110, 210, ox, oy));
        EXPECT_TRUE(Shows(tip, ox, 42 * c.language + oy, 110 + ox, 210 + oy));
    }
}

TEST_F(MenuTest, TheMainPageShowsTheHighlightUnderThePointerOnly) {
    EnterMenu();
    const Texture& menu = *Menu().backgrounds[0];
    Frame(At(300, 100));  // on quit
    int ox, oy;
    // The normal look is part of the page picture and has the same coordinates there as on the
    // screen. The highlight is stored apart at (139, 601) in that texture.
    ASSERT_TRUE(FindContrast(menu, 267, 24, menu, 139, 601, 84, 140, 267, 24, ox, oy));
    EXPECT_TRUE(Shows(menu, 139 + ox, 601 + oy, 267 + ox, 24 + oy));
    // With the pointer moved away, the same point must show the normal look again, which proves
    // that the highlight is not left behind.
    Frame(At(300, 450));
    EXPECT_TRUE(Shows(menu, 267 + ox, 24 + oy, 267 + ox, 24 + oy));
}

TEST_F(MenuTest, EachPageShowsItsOwnPicture) {
    FillTable();
    EnterMenu(150);  // a qualifying score: the name entry first
    const int pages[] = {MenuScreen::kNameEntryPage, MenuScreen::kRankingPage,
                         MenuScreen::kCreditsPage, MenuScreen::kMainPage};
    for (int page : pages) {
        Menu().page = page;
        Frame(At(400, 580));
        const Texture& own = *Menu().backgrounds[page];
        // Page numbers double as indexes into the backgrounds. The next picture, wrapping from the
        // last to the first, serves as the one that must not appear.
        const Texture& other = *Menu().backgrounds[(page + 1) % 4];
        int ox, oy;
        // Above the name, the table rows and the buttons' highlights.
        ASSERT_TRUE(FindContrast(own, 0, 0, other, 0, 0, 800, 150, 0, 0, ox, oy));
        EXPECT_TRUE(Shows(own, ox, oy, ox, oy)) << "page " << page;
    }
}

TEST_F(MenuTest, TheRankingListPrintsEachEntryInItsRow) {
    FillTable();
    // An empty name makes it possible to check that nothing is printed in the name column.
    Scores().entries[1].name = "";
    EnterMenu(0);
    Frame(At(400, 580));
    // Rows are 27 pixels apart, so row 1 starts at 206 + 27 = 233. The printed columns need just a
    // minimum of changed pixels, independent of the exact letter shapes, while the empty name must
    // leave exactly 0. The pointer at (400, 580) is outside all these rectangles.
    const Texture& page = *Menu().backgrounds[1];
    // Row 0 carries a name, row 1 none; both carry a place and a score.
    EXPECT_GT(ChangedPixels(page, 202, 206, 300, 226), 20);
    EXPECT_EQ(ChangedPixels(page, 202, 233, 300, 253), 0);
    EXPECT_GT(ChangedPixels(page, 142, 233, 180, 253), 5);
    EXPECT_GT(ChangedPixels(page, 552, 233, 660, 253), 10);
}

}  // namespace
