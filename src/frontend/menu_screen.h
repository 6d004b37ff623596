#pragma once
#include <memory>
#include <string>

#include "engine/app/screen.h"
#include "frontend/keyboards.h"
#include "frontend/menu_button.h"

class HighscoreTable;
class Font;
class Cursor;
class ImageRegion;
class Texture;
class ScoreRegistrar;

// The screen between games: the main page, the ranking list, the credits,
// and page 3, which is the name entry after a qualifying game or the online
// registration form.
class MenuScreen : public Screen {
  public:
    // Pages.
    static constexpr int kMainPage = 0;
    static constexpr int kRankingPage = 1;
    static constexpr int kCreditsPage = 2;
    static constexpr int kNameEntryPage = 3;

    // menuButtons by index.
    enum ButtonIndex {
        kStartButton = 0,
        kQuitButton = 1,
        kRankingButton = 2,
        kCreditsButton = 3,
        kMusicSwitch = 4,
        kCreditsBack = 5,
        kRankingBack = 6,
        kRegisterButton = 7,
        kNameOkButton = 8,
        kSubmitButton = 9,
        kCancelButton = 10,
        kMenuButtons = 11,
    };

    static constexpr size_t kMaxName = 16;
    static constexpr size_t kMaxLogin = 8;
    static constexpr size_t kMaxPassword = 8;
    static constexpr char kCaret = static_cast<char>(182);

    MenuScreen();
    ~MenuScreen() override;
    void Enter() override;
    void Leave() override;
    int Update() override;
    bool Render() override;
    void LoadResources() override;
    void FreeResources() override;

    void DrawBackground();
    int UpdateMainPage();
    bool RenderMainPage();
    int UpdateRankingPage();
    bool RenderRankingPage();
    int UpdateCreditsPage();
    bool RenderCreditsPage();
    int UpdateNameEntryPage();
    bool RenderNameEntryPage();
    // Sends the best score to the score server and shows the outcome; 0 on success.
    int RegisterScoreOnline();

    // The ranking picture's file name for a language index.
    static const char* RankingPictureName(int language);

    HighscoreTable* highscores = nullptr;
    int32_t page = kMainPage;
    bool formOpen = false;
    bool loginActive = false;
    bool passwordActive = false;
    std::string name;
    std::string login;
    std::string password;
    std::unique_ptr<Font> font;
    std::unique_ptr<Cursor> cursor;
    std::unique_ptr<ImageRegion> formPanel;
    std::unique_ptr<ImageRegion> keyboardPicture;
    Texture* backgrounds[4] = {};
    Texture* tooltips[6] = {};
    Texture* resultPictures[7] = {};
    MenuButton menuButtons[kMenuButtons];
    MenuButton nameKeys[keyboard::kKeys];
    MenuButton loginKeys[keyboard::kKeys];

    // Who answers a registration; replaced by tests.
    std::unique_ptr<ScoreRegistrar> registrar;

  private:
    // The wait that ends each page's Update: while the primary button is
    // held, poll without drawing until it changes, so a click acts once.
    void WaitForRelease();
    // The busy wait before starting or quitting.
    void Pause(int ms);
    void DrawPointer();
    void DrawFormPage();
    void UpdateNameEntry();
    void UpdateForm();
    void StartRegistration();
};
