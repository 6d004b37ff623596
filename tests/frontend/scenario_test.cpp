#include "engine/app/application.h"
#include "engine/app/key_codes.h"
#include "engine/media/text_table.h"
#include "engine/media/texture_cache.h"
#include "engine/score/highscore_table.h"
#include "front_end_fixture.h"
#include "frontend/language_screen.h"
#include "frontend/menu_screen.h"
#include "program/program.h"
#include "program_scenario.h"

namespace {

using frontendtest::Driver;

// Stands in for a whole game: it ends at once with a score, as the game
// screen does when its clock runs out. It counts its games in its factory,
// since the application deletes the screen before the test looks.
class ScoringGame : public GameScreenBase {
  public:
    // The counter belongs to the factory and must outlive the screen.
    ScoringGame(int score, int& games) : games(games), score_(score) {}
    void Enter() override { BeginEnter(); }
    void Leave() override { Screen::Leave(); }
    // Leaves the score where the menu looks for it on entry and asks for the menu at once: a score
    // such as 4321 leads to the name page, 0 to the ranking list.
    int Update() override {
        ++games;
        Application::Instance()->highscores->pendingScore = score_;
        return kToMenu;
    }
    bool Render() override { return true; }
    void LoadResources() override {}
    void FreeResources() override {}
    int& games;

  private:
    int score_;
};

class ScoringScreens : public ProgramScreens {
  public:
    // Games are counted in Update, not here, so a screen that is made but never run does not
    // count.
    GameScreenBase* MakeGameScreen() override { return new ScoringGame(4321, games); }
    int games = 0;
};

class ProgramRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without the generated pictures and sounds the program cannot start, so the test is
        // skipped rather than failed.
        if (!testsupport::LinkGeneratedContent(dir.Path())) GTEST_SKIP() << "no generated content";
        scenario = std::make_unique<testsupport::Scenario>(dir.Path());
        scenario->maxPolls = 20000;
        driver = std::make_unique<Driver>(*scenario);
    }
    // Null while another screen is current, as on the language choice or in the game. The pointer
    // comparison comes first, so the result is non-null only when the menu is really showing.
    static MenuScreen* Menu(Application& app) {
        return app.currentScreen == app.menuScreen ? static_cast<MenuScreen*>(app.menuScreen)
                                                   : nullptr;
    }
    // Builds a wait condition that is simply false while the menu is not the current screen.
    static auto OnPage(int page) {
        return [page](Application& app) { return Menu(app) && Menu(app)->page == page; };
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::Scenario> scenario;
    std::unique_ptr<Driver> driver;
};

TEST_F(ProgramRun, FromTheLanguageChoiceThroughAGameToTheSavedNameAndOut) {
    ScoringScreens screens;
    bool languageFirst = false;
    int typedLanguage = -1;
    // The first step runs before any click, so it sees the screen the program starts on.
    driver->Do([&](Application& app) { languageFirst = app.currentScreen == app.languageScreen; })
        .Click(114 + 97 + 40, 560)  // English
        .Until(OnPage(MenuScreen::kMainPage))
        .Do([&](Application& app) { typedLanguage = app.textTable->language; })
        .Click(600, 500)  // ranking list
        .Until(OnPage(MenuScreen::kRankingPage))
        .Click(700, 500)  // back
        .Until(OnPage(MenuScreen::kMainPage))
        .Click(530, 50)  // credits
        .Until(OnPage(MenuScreen::kCreditsPage))
        .Click(700, 500)  // back
        .Until(OnPage(MenuScreen::kMainPage))
        .Click(100, 200)  // start
        .Until(OnPage(MenuScreen::kNameEntryPage));
    // "RIA" on the name keyboard, then its confirm key.
    for (int key : {13, 17, 20, 38}) {
        keyboard::KeyRect r = keyboard::SourceRect(key);
        driver->Click(r.x + keyboard::kNameOffsetX + 10, r.y + keyboard::kNameOffsetY + 10);
    }
    driver->Until(OnPage(MenuScreen::kRankingPage))
        .Click(700, 500)
        .Until(OnPage(MenuScreen::kMainPage))
        .Click(300, 100);  // quit

    // Runs every queued step and returns the program's exit code once the quit click has ended it.
    EXPECT_EQ(scenario->Run(screens), 0);
    EXPECT_FALSE(scenario->HitPollLimit());
    // Exit code 0 alone would also fit a program that quit early; this makes sure every step was
    // used up.
    EXPECT_TRUE(driver->Finished());
    EXPECT_TRUE(languageFirst);
    EXPECT_EQ(typedLanguage, 1);
    EXPECT_EQ(screens.games, 1);
    EXPECT_TRUE(scenario->Test().messages->boxes.empty());

    HighscoreTable saved(dir.Path() + "/");
    // Read after the program has ended, so the name must have reached the file. With 4321 the
    // entry takes first place.
    saved.Load();
    EXPECT_EQ(saved.entries[0].name, "RIA");
    EXPECT_EQ(saved.entries[0].score, 4321);
}

TEST_F(ProgramRun, AGameLeftWithoutPointsReturnsToTheRankingList) {
    // Its own factory, because the score is fixed when the screen is made: 0 points must skip the
    // name page.
    class Abandoned : public ProgramScreens {
      public:
        GameScreenBase* MakeGameScreen() override { return new ScoringGame(0, games); }
        int games = 0;
    } screens;
    bool sawRanking = false;
    driver->Click(150, 560)
        .Until(OnPage(MenuScreen::kMainPage))
        .Click(100, 200)
        .Until(OnPage(MenuScreen::kRankingPage))
        .Do([&](Application&) { sawRanking = true; })
        .Click(700, 500)
        .Until(OnPage(MenuScreen::kMainPage))
        .Key(dik::kEscape);
    EXPECT_EQ(scenario->Run(screens), 0);
    EXPECT_FALSE(scenario->HitPollLimit());
    EXPECT_TRUE(sawRanking);
    EXPECT_EQ(screens.games, 1);
}

class EachLanguage : public ProgramRun, public ::testing::WithParamInterface<int> {};

TEST_P(EachLanguage, ItsButtonReachesTheMenuInThatLanguage) {
    const int language = GetParam();
    const char* expected[] = {"rangliste_de.png", "rangliste_en.png", "rangliste_fr.png",
                              "rangliste_it.png", "rangliste_sp.png", "rangliste_ru.png"};
    int seen = -1;
    bool rankingPicture = false;
    // The buttons stand 97 pixels apart, so language 2 is clicked at 114 + 194 + 40 = 348.
    driver->Click(114 + 97 * language + 40, 560)
        .Until(OnPage(MenuScreen::kMainPage))
        .Do([&](Application& app) {
            seen = app.textTable->language;
            MenuScreen& menu = *Menu(app);
            // Compares the textures' identity, not their pixels: the menu must hold the very
            // texture the cache keeps under this language's file name.
            rankingPicture = menu.backgrounds[1] == menu.textureCache->Get(expected[language]);
        })
        .Key(dik::kEscape);
    EXPECT_EQ(testsupport::RunGame(*scenario), 0);
    EXPECT_FALSE(scenario->HitPollLimit());
    EXPECT_TRUE(driver->Finished());
    EXPECT_EQ(seen, language);
    EXPECT_TRUE(rankingPicture);
}

// Range excludes its end, giving 0 to 5, one for each of the six file names above.
INSTANTIATE_TEST_SUITE_P(Buttons, EachLanguage, ::testing::Range(0, 6));

TEST_F(ProgramRun, EscapeOnTheLanguageScreenEndsTheProgram) {
    bool reachedMenu = false;
    // The wait is not meant to be met: its condition records whether the menu was ever current,
    // and the program should end while it is still waiting. For that reason the driver is not
    // asked whether it finished.
    driver->Key(dik::kEscape).Until([&](Application& app) {
        return reachedMenu = app.currentScreen == app.menuScreen;
    });
    EXPECT_EQ(testsupport::RunGame(*scenario), 0);
    EXPECT_FALSE(scenario->HitPollLimit());
    EXPECT_FALSE(reachedMenu);
}

}  // namespace
