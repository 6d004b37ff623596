/*
 * Plays the menu's score pages through scripted input: entering a name after a game, and the
 * online form that sends the best score. The fixture fills the table with known scores, saves it
 * and puts a fake registrar into the menu, so a test can count requests, read them and choose the
 * answer. Tests reach a page by setting the pending score before entering the menu, then click
 * keys by their place on the keyboard picture or press real keys. Results are read from the menu,
 * from the screen's pixels and from the table file loaded afresh. A hook in the fake runs inside
 * the request, which lets a test script the input that arrives while the result picture is up.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/media/font.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/score/highscore_table.h"
#include "front_end_fixture.h"
#include "frontend/keyboards.h"
#include "frontend/menu_screen.h"
#include "frontend/score_registration.h"

using frontendtest::FrontEnd;

namespace {

// Answers every request with `result` and keeps a record of it. The count and the request are
// stored before the hook runs, and `result` is read after it, so a hook sees the current request
// and may still change the answer.
class FakeRegistrar : public ScoreRegistrar {
  public:
    int Register(const ScoreRequest& request) override {
        ++calls;
        last = request;
        // The hook is empty by default, and calling an empty std::function throws, hence the test.
        if (onRegister) onRegister();
        return result;
    }
    int result = kRegistrationNoConnection;
    int calls = 0;
    ScoreRequest last;
    std::function<void()> onRegister;
};

class NameEntryTest : public FrontEnd {
  protected:
    // The base set-up may skip the test; without the early return the lines below would use an
    // application that was not set up.
    void SetUp() override {
        FrontEnd::SetUp();
        if (IsSkipped()) return;
        // Scores run 1000, 900, down to 100. A score of 550 therefore belongs between 600 at index
        // 4 and 500 at index 5, and no entry has it beforehand.
        for (int i = 0; i < 10; ++i) {
            Scores().entries[i].name = "P" + std::to_string(i);
            Scores().entries[i].score = 1000 - 100 * i;
        }
        // Saved now so that tests can compare the file with what it held before their own input.
        Scores().Save();
        auto fake = std::make_unique<FakeRegistrar>();
        // The menu takes ownership two lines on; the raw pointer is taken before the move, which
        // leaves `fake` null.
        registrar = fake.get();
        Menu().registrar = std::move(fake);
    }
    HighscoreTable& Scores() { return *App().highscores; }
    // The name entry after a game that scored 550.
    void EnterNameEntry() {
        Scores().pendingScore = 550;
        // The pending score is set first because the menu picks its page on entry: 550 leads to
        // the name page, 0 to the ranking list.
        EnterScreen(App().menuScreen);
        ASSERT_EQ(Menu().page, MenuScreen::kNameEntryPage);
        ASSERT_FALSE(Menu().formOpen);
    }
    // The online form, opened from the ranking list.
    void OpenForm() {
        // With nothing registered yet, the table's best score of 1000 can still be sent, so the
        // button at (600, 100) opens the form. The form belongs to the name entry page, hence
        // `page` reads kNameEntryPage while it is open.
        Scores().registeredScore = 0;
        Scores().pendingScore = 0;
        EnterScreen(App().menuScreen);
        ClickAt(600, 100);
        ASSERT_TRUE(Menu().formOpen);
    }
    // Clicks key k of the name keyboard or of the form's keyboard.
    void ClickKey(int k) {
        // Both keyboards use the same source rectangles and differ only in their offset on the
        // screen, so the open form decides which offset applies. The click goes to the middle of
        // the key, away from shared edges.
        bool form = Menu().formOpen;
        keyboard::KeyRect r = keyboard::SourceRect(k);
        int x = r.x + (form ? keyboard::kLoginOffsetX : keyboard::kNameOffsetX) + r.width / 2;
        int y = r.y + (form ? keyboard::kLoginOffsetY : keyboard::kNameOffsetY) + r.height / 2;
        ClickAt(x, y);
    }
    // The position in kCharacters is the key number; the underscore is handled apart as key 36.
    // Any other character must occur in kCharacters, since find's result is used unchecked.
    void Type(const std::string& text) {
        const std::string keys = keyboard::kCharacters;
        for (char c : text) ClickKey(c == '_' ? 36 : static_cast<int>(keys.find(c)));
    }
    // The table as the file holds it.
    HighscoreTable Saved() {
        HighscoreTable t(dir_.Path() + "/");
        t.Load();
        return t;
    }
    // Reads in binary so that two results are equal only if the file's bytes are; a file that
    // cannot be opened gives an empty string.
    std::string FileBytes() {
        std::ifstream in(Scores().FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    platform::InputSnapshot KeyDown(int code) {
        platform::InputSnapshot s;
        s.Key(code);
        return s;
    }

    // Owned by the menu; valid only until the menu's registrar is replaced.
    FakeRegistrar* registrar = nullptr;
};

TEST_F(NameEntryTest, TheTypedNameGoesIntoTheSavedTable) {
    EnterNameEntry();
    Type("ANNA_7");
    EXPECT_EQ(Menu().name, "ANNA_7");
    EXPECT_EQ(Plays("button03.wav"), 5);
    EXPECT_EQ(Plays("button01.wav"), 1);
    ClickKey(keyboard::kConfirmKey);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_EQ(Scores().pendingScore, -1);
    HighscoreTable saved = Saved();
    // 550 takes index 5 and pushes the old 500 down to index 6.
    EXPECT_EQ(saved.entries[5].name, "ANNA_7");
    EXPECT_EQ(saved.entries[5].score, 550);
    EXPECT_EQ(saved.entries[6].score, 500);
}

TEST_F(NameEntryTest, NamesStopAtSixteenCharactersAndDeletingStopsAtEmpty) {
    EnterNameEntry();
    // Seventeen letters: the sixteenth is H, and the final J must be dropped.
    Type("QWERTYUIOPASDFGHJ");
    EXPECT_EQ(Menu().name, "QWERTYUIOPASDFGH");
    // One deletion more than there are characters; the seventeenth meets an empty name and must
    // change nothing.
    for (int i = 0; i < 17; ++i) ClickKey(keyboard::kDeleteKey);
    EXPECT_EQ(Menu().name, "");
    Type("AB");
    PressKey(dik::kBackspace);
    EXPECT_EQ(Menu().name, "A");
    PressKey(dik::kBackspace);
    // Backspace on the empty name must neither fail nor leave the page.
    PressKey(dik::kBackspace);
    EXPECT_EQ(Menu().name, "");
    EXPECT_EQ(Menu().page, MenuScreen::kNameEntryPage);
}

TEST_F(NameEntryTest, EnterOnTheKeyboardEntersEvenAnEmptyName) {
    EnterNameEntry();
    PressKey(dik::kReturn);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_EQ(Saved().entries[5].name, "");
    EXPECT_EQ(Saved().entries[5].score, 550);
}

TEST_F(NameEntryTest, TheOkButtonEntersTheName) {
    EnterNameEntry();
    Type("OK");
    // The same point that opens the form on the ranking list is the OK button on the name page.
    ClickAt(600, 100);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_EQ(Saved().entries[5].name, "OK");
}

TEST_F(NameEntryTest, EscapeLeavesWithoutEnteringTheScore) {
    EnterNameEntry();
    const std::string before = FileBytes();
    Type("X");
    PressKey(dik::kEscape);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    // The score stays pending because it was never entered, and the file keeps its exact bytes.
    EXPECT_EQ(Scores().pendingScore, 550);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(NameEntryTest, TwoConfirmationsInOneFrameEnterTheScoreOnce) {
    EnterNameEntry();
    keyboard::KeyRect r = keyboard::SourceRect(keyboard::kConfirmKey);
    const int x = r.x + keyboard::kNameOffsetX + 10, y = r.y + keyboard::kNameOffsetY + 10;
    // The pointer first rests on the key, then the button goes down, and Return joins while the
    // button is still held. The click and the key both ask for the same confirmation, which must
    // be carried out once.
    Frame(At(x, y));
    Frame(At(x, y, true));
    platform::InputSnapshot both = At(x, y, true);
    both.Key(dik::kReturn);
    Frame(both);
    // The starting scores are multiples of 100, so each 550 in the file comes from this input; a
    // second entry would make the count 2.
    int entries550 = 0;
    for (const HighscoreTable::Entry& e : Saved().entries) entries550 += e.score == 550;
    EXPECT_EQ(entries550, 1);
}

TEST_F(NameEntryTest, AClickOnTheEdgeTwoKeysShareTypesOneCharacter) {
    EnterNameEntry();
    // Keys "2" and "3" meet at source x 119.
    ClickAt(keyboard::kNameOffsetX + 119, keyboard::kNameOffsetY + 20);
    EXPECT_EQ(Menu().name, "2");
    // Besides typing a single character, the shared edge must light a single key: state 1 on both
    // neighbours would make the sum 2.
    int lit = 0;
    for (const MenuButton& k : Menu().nameKeys) lit += k.state == 1;
    EXPECT_EQ(lit, 1);
}

TEST_F(NameEntryTest, AnUnwritableFileKeepsTheTableAndTheOldFile) {
    EnterNameEntry();
    const std::string before = FileBytes();
    // Answering false stops the save just before the new file takes the old one's place. The table
    // in memory then holds the new name while the file still has 500 at index 5.
    Scores().beforeReplace = [] { return false; };
    Type("LOST");
    PressKey(dik::kReturn);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_EQ(Scores().entries[5].name, "LOST");
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Saved().entries[5].score, 500);
}

TEST_F(NameEntryTest, TheNamePageShowsTheTypedNameAndTheKeyUnderThePointer) {
    EnterNameEntry();
    const Texture& page = *Menu().backgrounds[3];
    // The pointer is parked away from the keys and the name, so hover effects do not enter the
    // count.
    Frame(At(400, 580));
    // Counts the pixels of the name's area that differ from the bare page. The area may differ
    // before typing too, so the test compares two counts and asks for more than 20 additional
    // pixels.
    int changedBefore = 0;
    for (int x = 192; x < 300; ++x)
        for (int y = 170; y < 200; ++y)
            changedBefore += !frontendtest::Near565(ScreenPixel(x, y), TexelAs565(page, x, y));
    Type("WW");
    Frame(At(400, 580));
    int changedAfter = 0;
    for (int x = 192; x < 300; ++x)
        for (int y = 170; y < 200; ++y)
            changedAfter += !frontendtest::Near565(ScreenPixel(x, y), TexelAs565(page, x, y));
    EXPECT_GT(changedAfter, changedBefore + 20);

    // Key Q lit under the pointer.
    const Texture& keys = *Menu().textureCache->Get("keyboard_hilighted.png");
    keyboard::KeyRect q = keyboard::SourceRect(10);
    const int qx = q.x + keyboard::kNameOffsetX, qy = q.y + keyboard::kNameOffsetY;
    Frame(At(qx + 30, qy + 35));
    // FindContrast fills in an offset inside the key where the lit key and the page can be told
    // apart. The same pixel is then checked twice: it must show the lit key under the pointer and
    // the page once the pointer has gone.
    int ox, oy;
    ASSERT_TRUE(FindContrast(keys, q.x, q.y, page, qx, qy, q.width, q.height, qx, qy, ox, oy));
    EXPECT_TRUE(Shows(keys, q.x + ox, q.y + oy, qx + ox, qy + oy));
    Frame(At(400, 580));
    EXPECT_TRUE(Shows(page, qx + ox, qy + oy, qx + ox, qy + oy));
}

TEST_F(NameEntryTest, TheFormTakesTheLoginThenThePassword) {
    OpenForm();
    PressKey(dik::kReturn);  // empty login: nothing
    EXPECT_TRUE(Menu().loginActive);
    // The login holds eight characters, so the last two of the ten typed are dropped.
    Type("PLAYER_123");
    EXPECT_EQ(Menu().login, "PLAYER_1");
    PressKey(dik::kReturn);
    EXPECT_FALSE(Menu().loginActive);
    EXPECT_TRUE(Menu().passwordActive);
    PressKey(dik::kReturn);  // empty password: nothing
    EXPECT_EQ(registrar->calls, 0);
    Type("ABC");
    EXPECT_EQ(Menu().password, "ABC");
    // Deleting acts on the active field alone: the password loses a letter and the login stays
    // whole.
    PressKey(dik::kBackspace);
    EXPECT_EQ(Menu().password, "AB");
    EXPECT_EQ(Menu().login, "PLAYER_1");
}

TEST_F(NameEntryTest, TheFormShowsItsPanelKeyboardAndAStarPerPasswordCharacter) {
    OpenForm();
    Type("AB");
    PressKey(dik::kReturn);
    Type("XYZ");
    Frame(At(400, 590));
    const Texture& ranking = *Menu().backgrounds[1];
    const Texture& board = *Menu().textureCache->Get("keyboard_main.png");
    int ox, oy;
    // The keyboard picture is drawn from source column 1, so the source offset is (1 + ox, oy) for
    // the screen point (117 + ox, 340 + oy).
    ASSERT_TRUE(FindContrast(board, 1, 0, ranking, 117, 340, 566, 225, 117, 340, ox, oy));
    EXPECT_TRUE(Shows(board, 1 + ox, oy, 117 + ox, 340 + oy));
    // The panel is cut from the ranking picture itself, and the page behind it too.
    EXPECT_TRUE(Shows(ranking, 160 + 5, 610 + 5, 160 + 5, 20 + 5));
    EXPECT_TRUE(Shows(ranking, 40, 300, 40, 300));

    // The password line ends where three stars and the caret end.
    int right = -1;
    for (int x = 160; x < 640; ++x)
        for (int y = 176; y < 215; ++y)
            if (!frontendtest::Near565(ScreenPixel(x, y),
                                       TexelAs565(ranking, 160 + (x - 160), 610 + (y - 20))))
                right = std::max(right, x);
    std::string three = "***";
    three += MenuScreen::kCaret;
    std::string two = "**";
    two += MenuScreen::kCaret;
    // The text starts at x 192 at scale 1.5. Ending no later than three stars and a caret, give or
    // take one column, rules out a fourth star; ending beyond two stars and a caret rules out a
    // lost one.
    EXPECT_LE(right, 192 + Menu().font->Measure(three.c_str(), 1.5f) + 1);
    EXPECT_GT(right, 192 + Menu().font->Measure(two.c_str(), 1.5f));
}

TEST_F(NameEntryTest, KeyThirtyEightSendsEvenAnEmptyPassword) {
    OpenForm();
    Type("A");
    ClickKey(keyboard::kConfirmKey);
    ASSERT_TRUE(Menu().passwordActive);
    // Unlike Return, which ignores an empty password, the confirm key sends it.
    ClickKey(keyboard::kConfirmKey);
    EXPECT_EQ(registrar->calls, 1);
    EXPECT_EQ(registrar->last.login, "A");
    EXPECT_EQ(registrar->last.password, "");
    // The request carries the table's best score, entry 0.
    EXPECT_EQ(registrar->last.score, 1000);
}

TEST_F(NameEntryTest, SubmitReactsOnlyWithBothFieldsFilled) {
    OpenForm();
    Type("A");
    Frame(At(550, 270));
    // With the password empty the button does not even light under the pointer, and the click
    // sends nothing.
    EXPECT_EQ(Menu().menuButtons[MenuScreen::kSubmitButton].state, 0);
    ClickAt(550, 270);
    EXPECT_EQ(registrar->calls, 0);
    PressKey(dik::kReturn);
    Type("B");
    Frame(At(550, 270));
    EXPECT_EQ(Menu().menuButtons[MenuScreen::kSubmitButton].state, 1);
    ClickAt(550, 270);
    EXPECT_EQ(registrar->calls, 1);
}

TEST_F(NameEntryTest, WithoutAServerTheFormShowsNoConnectionAndStartsOver) {
    // This destroys the fake, so `registrar` must not be used in the rest of the test.
    Menu().registrar = MakeScoreRegistrar();  // the program's own
    OpenForm();
    Type("A");
    PressKey(dik::kReturn);
    Type("B");
    PressKey(dik::kReturn);
    // A failed request keeps the form open, empties both fields and makes the login active again.
    // The registered score stays 0, so another attempt is possible.
    EXPECT_EQ(Menu().page, MenuScreen::kNameEntryPage);
    EXPECT_TRUE(Menu().formOpen);
    EXPECT_EQ(Menu().login, "");
    EXPECT_EQ(Menu().password, "");
    EXPECT_TRUE(Menu().loginActive);
    EXPECT_FALSE(Menu().passwordActive);
    EXPECT_EQ(Scores().registeredScore, 0);
}

TEST_F(NameEntryTest, TheResultPictureShowsForFourSecondsUnlessDismissed) {
    OpenForm();
    Type("A");
    PressKey(dik::kReturn);
    Type("B");
    // Shown to the end while the button stays held from the submit click.
    const Texture& result = *Menu().resultPictures[5];
    // The picture stacks one row of 85 pixels per language; language 2, for example, starts at row
    // 170.
    const int row = 85 * App().textTable->language;
    int ox, oy;
    ASSERT_TRUE(
        FindContrast(result, 0, row, *Menu().backgrounds[1], 144, 160, 512, 85, 144, 160, ox, oy));
    platform::InputSnapshot held;
    held.Button(0);
    int framesAtStart = -1;
    bool shown = false;
    // Runs inside the request, before the result picture is displayed, so the input queued here is
    // what the wait reads. The button is down in every snapshot and never comes up, so it must not
    // count as a new press.
    registrar->onRegister = [&] {
        Script().PushRepeated(held, 400);
        framesAtStart = Presented();
        beforePoll = [&] {
            // Looks only after a further frame has been presented, since the screen still shows
            // the form until then. Once found, the picture is not searched for again.
            if (Presented() > framesAtStart && !shown)
                shown = Shows(result, ox, row + oy, 144 + ox, 160 + oy);
        };
    };
    // A machine left on for weeks: the display spans the timer's reading
    // turning negative after 24.9 days.
    Timer& timer = *App().timer;
    // Sets the clock so that the timer reads 2147482648, one second before a signed 32-bit value
    // overflows. Four seconds later it reads about -2147480648, and the wait must still have
    // measured 4000 ms.
    test_->clock->Set(timer.startCount + ((int64_t{1} << 31) - 1000) * timer.ticksPerSecond / 1000);
    int32_t start = timer.ElapsedMs();
    ClickAt(550, 270);
    // The hook refers to locals of this test and must not outlive them.
    beforePoll = nullptr;
    EXPECT_GE(MsBetween(start, timer.ElapsedMs()), 4000u);
    // The frames of the wait showed the no-connection picture's row of the language.
    EXPECT_TRUE(shown);

    // A fresh press ends it early.
    Script().script.clear();
    Type("A");
    PressKey(dik::kReturn);
    Type("B");
    registrar->onRegister = [&] {
        // The button is seen up for three polls first; only then is its going down a new press
        // that ends the display.
        Script().PushRepeated(platform::InputSnapshot{}, 3);
        Script().Push(held);
    };
    start = timer.ElapsedMs();
    PressKey(dik::kReturn);
    EXPECT_LT(MsBetween(start, timer.ElapsedMs()), 1000u);
    EXPECT_EQ(registrar->calls, 2);
}

TEST_F(NameEntryTest, ASuccessfulRegistrationIsSavedAndShowsTheRankingList) {
    registrar->result = kRegistrationOk;
    OpenForm();
    Type("A");
    PressKey(dik::kReturn);
    Type("B");
    PressKey(dik::kReturn);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_FALSE(Menu().formOpen);
    EXPECT_EQ(Scores().registeredScore, 1000);
    // Checked on disk as well, so the score still counts as registered after a restart.
    EXPECT_EQ(Saved().registeredScore, 1000);
    Frame(At(600, 100));
    // The pointer is over the button that opened the form, but with the best score registered it
    // no longer lights.
    EXPECT_EQ(Menu().menuButtons[MenuScreen::kRegisterButton].state, 0);
}

TEST_F(NameEntryTest, CancelAndEscapeCloseTheFormWithoutARequest) {
    OpenForm();
    Type("A");
    ClickAt(200, 270);
    EXPECT_FALSE(Menu().formOpen);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);

    ClickAt(600, 100);
    Type("A");
    PressKey(dik::kReturn);
    ASSERT_TRUE(Menu().passwordActive);
    // Escape on the password closes the whole form rather than going back to the login.
    PressKey(dik::kEscape);
    EXPECT_FALSE(Menu().formOpen);
    EXPECT_EQ(Menu().page, MenuScreen::kRankingPage);
    EXPECT_EQ(registrar->calls, 0);

    // Opened again, the form starts on the login field alone.
    ClickAt(600, 100);
    EXPECT_TRUE(Menu().loginActive);
    EXPECT_FALSE(Menu().passwordActive);
    EXPECT_EQ(Menu().login, "");
}

}  // namespace

// The press that dismisses the result is still held in the next frames; it
// must not click what lies under the pointer: a key of the emptied login, or
// the cancel button.
TEST_F(NameEntryTest, ThePressThatDismissesTheResultClicksNothingUnderThePointer) {
    const keyboard::KeyRect q = keyboard::SourceRect(10);  // the Q key
    const int qx = q.x + keyboard::kLoginOffsetX + q.width / 2;
    const int qy = q.y + keyboard::kLoginOffsetY + q.height / 2;
    const int cancelX = 210, cancelY = 274;
    // One pass with the pointer on a key, one with it on Cancel; a leaked click would type a
    // letter in the first and close the form in the second.
    for (auto [x, y] : {std::pair{qx, qy}, std::pair{cancelX, cancelY}}) {
        SCOPED_TRACE(x);
        OpenForm();
        Type("A");
        PressKey(dik::kReturn);
        Type("B");
        // The result shows; the pointer moves onto the key and presses there.
        registrar->onRegister = [&, x = x, y = y] {
            Script().Push(At(x, y));
            platform::InputSnapshot press;
            press.Button(0);
            Script().Push(press);
        };
        const int clicksBefore = Plays("button03.wav") + Plays("button01.wav");
        // This one frame holds the request and the whole display of the result: the wait consumes
        // both queued snapshots before the call returns.
        Frame(KeyDown(dik::kReturn));
        ASSERT_EQ(registrar->calls, 1);
        ASSERT_EQ(In().cursorX, x);
        ASSERT_EQ(In().buttons[0], 1);  // the press that ended the display
        // Held over the key, then released there.
        Frame(At(x, y, true));
        Frame(At(x, y, true));
        Frame(At(x, y));
        EXPECT_EQ(Menu().login, "");
        EXPECT_TRUE(Menu().formOpen);
        EXPECT_EQ(Menu().page, MenuScreen::kNameEntryPage);
        // The sounds are counted too, since a click that changed nothing else could still be
        // heard.
        EXPECT_EQ(Plays("button03.wav") + Plays("button01.wav"), clicksBefore);
        // A new click there acts again.
        ClickAt(x, y);
        if (x == qx)
            EXPECT_EQ(Menu().login, "Q");
        else
            EXPECT_FALSE(Menu().formOpen);
        registrar->onRegister = nullptr;
        // The second pass asserts a count of 1 again.
        registrar->calls = 0;
    }
}
