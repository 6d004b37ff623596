/*
 * Plays scripted pointer and key input to the language screen and checks the choice it makes, the
 * texts it loads and the pictures it presents. The fixture enters the screen before each test, and
 * some tests enter it again to see how input held from earlier is treated. A choice takes a press
 * followed by a frame that still holds the button.
 */
#include "frontend/language_screen.h"

#include <filesystem>

#include "engine/app/key_codes.h"
#include "engine/media/image_region.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "front_end_fixture.h"

namespace fs = std::filesystem;
using frontendtest::FrontEnd;

namespace {

class LanguageScreenTest : public FrontEnd {
  protected:
    void SetUp() override {
        FrontEnd::SetUp();
        // After a skip in the base class the application is not initialised, so there is no screen
        // to enter.
        if (IsSkipped()) return;
        EnterScreen(App().languageScreen);
    }
    int HoveredButton() {
        int hovered = -1;
        for (int i = 0; i < LanguageScreen::kButtons; ++i)
            if (Language().languageButtons[i].state == 1) hovered = i;
        return hovered;
    }
    // Texts files of our own, so that the loaded one can be told apart.
    void WriteOwnTexts() {
        // fs::remove does not follow a link: if this entry is one, the link goes and the files
        // behind it stay.
        fs::remove(fs::path(dir_.Path()) / "content/texts");
        const char* take =
            "<text><take id=\"1\"><ge>%s</ge><en>%s</en><fr>%s</fr><sp>%s</sp>"
            "<it>%s</it><ru>%s</ru></take></text>";
        // Puts the same word into all six languages, so a loaded text tells which file it came
        // from. The search restarts at the front each time, so the word must not contain the
        // placeholder itself.
        auto texts = [&](const std::string& w) {
            std::string s = take;
            for (size_t at; (at = s.find("%s")) != std::string::npos;) s.replace(at, 2, w);
            return s;
        };
        dir_.Write("content/texts/texts.xml", texts("plain"));
        dir_.Write("content/texts/texts_ru.xml", texts("cyrillic"));
    }
};

struct Hover {
    int x, y, button;
};

TEST_F(LanguageScreenTest, ButtonsIncludeTheirEdgesAndNothingBetweenThem) {
    // Buttons start 97 pixels apart and include both end columns: button 0 covers 114 to 201,
    // button 1 starts at 211, and button 5 ends at 686. Rows run from 532 to 590.
    const Hover cases[] = {
        {114, 532, 0},  {201, 560, 0}, {202, 560, -1}, {210, 560, -1}, {211, 560, 1},
        {250, 531, -1}, {250, 590, 1}, {250, 591, -1}, {686, 590, 5},  {687, 560, -1},
    };
    for (const Hover& c : cases) {
        EXPECT_EQ(Frame(At(c.x, c.y)), kStay);
        EXPECT_EQ(HoveredButton(), c.button) << "at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(LanguageScreenTest, APressIsNotYetAChoiceHoldingChooses) {
    Frame(At(150, 560));
    EXPECT_EQ(Frame(At(150, 560, true)), kStay);
    EXPECT_EQ(Language().languageButtons[0].state, 1);
    // The holding frame answers kToMenu, so Frame draws nothing and both counted frames come from
    // inside Update.
    const int before = Presented();
    EXPECT_EQ(Frame(At(150, 560, true)), kToMenu);
    // The pressed and the chosen look, each presented once outside the frame loop.
    EXPECT_EQ(Presented(), before + 2);
    EXPECT_EQ(Language().languageButtons[0].state, 3);
    EXPECT_EQ(In().buttons[0], 0);  // the wait ended with the button up
    EXPECT_EQ(Plays("button01.wav"), 1);
}

TEST_F(LanguageScreenTest, AButtonHeldFromOutsideChoosesOnceOnAButton) {
    Frame(At(400, 300, true));
    EXPECT_EQ(Frame(At(400, 300, true)), kStay);
    // 700 - 97 * 2 is 506, inside button 4, which starts at 114 + 97 * 4 = 502. The press was read
    // off the buttons, so the hold alone chooses here.
    EXPECT_EQ(Frame(At(700 - 97 * 2, 560, true)), kToMenu);
    EXPECT_EQ(App().textTable->language, 4);
}

struct Choice {
    int button;
    const char* word;
};

TEST_F(LanguageScreenTest, EachButtonLoadsItsTextsFileAndSetsItsIndex) {
    WriteOwnTexts();
    const Choice cases[] = {{0, "plain"}, {3, "plain"}, {4, "plain"}, {5, "cyrillic"}};
    for (const Choice& c : cases) {
        EnterScreen(App().languageScreen);
        int x = 114 + 97 * c.button + 40;
        Frame(At(x, 560));
        Frame(At(x, 560, true));
        ASSERT_EQ(Frame(At(x, 560, true)), kToMenu);
        EXPECT_EQ(App().textTable->language, c.button);
        // One take after every choice shows that loading replaces the table and does not append to
        // it.
        ASSERT_EQ(App().textTable->takes.size(), 1u);
        EXPECT_EQ(App().textTable->takes[0]->texts[c.button], c.word);
    }
}

TEST_F(LanguageScreenTest, EscapeEndsTheProgramOnlyWhenPressedHere) {
    platform::InputSnapshot escape;
    escape.Key(dik::kEscape);
    // Held down from the screen before: reads held, not pressed.
    Script().Push(escape);
    In().Poll();
    EnterScreen(App().languageScreen);
    EXPECT_EQ(Frame(escape), kStay);
    EXPECT_EQ(Frame(escape), kStay);
    // A frame with the key up is needed before the next press can count as new.
    EXPECT_EQ(Frame(), kStay);
    EXPECT_EQ(Frame(escape), kQuit);
}

TEST_F(LanguageScreenTest, TheClickThatLeftTheScreenBeforeChoosesNothing) {
    // This press is polled before the screen is entered. Unlike a press made outside the buttons
    // while the screen runs, holding it on does not choose, until a frame with the button up has
    // passed.
    Script().Push(At(0, 0, true));
    In().Poll();
    EnterScreen(App().languageScreen);
    EXPECT_EQ(Frame(At(150, 560, true)), kStay);
    EXPECT_EQ(Frame(At(150, 560, true)), kStay);
    EXPECT_EQ(HoveredButton(), 0);
    Frame(At(150, 560));
    Frame(At(150, 560, true));
    EXPECT_EQ(Frame(At(150, 560, true)), kToMenu);
}

TEST_F(LanguageScreenTest, FramesShowTheSplashTheHoveredAndTheChosenLook) {
    const Texture& splash = *Language().background;
    // The background away from the buttons.
    Frame(At(100, 100));
    ASSERT_TRUE(TexelOpaque(splash, 700, 300));
    EXPECT_TRUE(Shows(splash, 700, 300, 700, 300));

    // Button 2 under the pointer shows its second picture (source row 670).
    const int bx = 308, by = 532, srcX = 280;
    // The pointer sits near the button's lower right corner, at (388, 582), which leaves the
    // picture's upper and left parts for FindContrast to search. The frame must come first, since
    // the search reads the cursor position.
    Frame(At(bx + 80, by + 50));
    int ox, oy;
    ASSERT_TRUE(FindContrast(splash, srcX, 610, splash, srcX, 670, 87, 58, bx, by, ox, oy));
    EXPECT_TRUE(Shows(splash, srcX + ox, 670 + oy, bx + ox, by + oy));
    // Button 1 beside it keeps its normal look.
    EXPECT_TRUE(Shows(splash, 10 + ox, 610 + oy, 211 + ox, by + oy));

    // The last frame of a choice shows the chosen look (source row 790).
    Frame(At(bx + 80, by + 50, true));
    ASSERT_EQ(Frame(At(bx + 80, by + 50, true)), kToMenu);
    // Searched anew because a point that tells row 670 from the normal look need not tell row 790
    // from it.
    ASSERT_TRUE(FindContrast(splash, srcX, 610, splash, srcX, 790, 87, 58, bx, by, ox, oy));
    EXPECT_TRUE(Shows(splash, srcX + ox, 790 + oy, bx + ox, by + oy));
}

}  // namespace
