/*
 * Runs the menu as four pages of one screen, with the page number deciding which update and render
 * method a frame uses. LoadResources builds the pictures, sounds and keyboards, and Enter clears
 * the input and picks the first page from the pending score. The update methods write the button
 * states and the page, and the render methods read them. Clicks count only while PrimaryHeld is
 * true, and a page's update normally ends by waiting for the release, so one press acts once. The
 * language must be set before LoadResources, which picks the ranking picture by it.
 */
#include "frontend/menu_screen.h"

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/base/screen_size.h"
#include "engine/media/font.h"
#include "engine/media/image_region.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/score/highscore_table.h"
#include "engine/sound/sound_bank.h"
#include "frontend/score_registration.h"

namespace {

// In the order of the language index, the same order as the buttons of the language screen.
constexpr const char* kRankingPictures[6] = {
    "rangliste_de.png", "rangliste_en.png", "rangliste_fr.png",
    "rangliste_it.png", "rangliste_sp.png", "rangliste_ru.png",
};

// RenderMainPage addresses these by position: 0 to 3 belong to the buttons of the same index, 4
// and 5 to the music switch.
constexpr const char* kTooltipFiles[6] = {
    "menu_auf_zur_pirsch.png",  "menu_schonzeit.png", "menu_gaestebuch.png",
    "menu_schuetzenverein.png", "menu_musik_an.png",  "menu_musik_aus.png",
};

constexpr const char* kResultFiles[7] = {
    "error_message_0.png",   "error_message_1.png",   "error_message_100.png",
    "error_message_200.png", "error_message_201.png", "error_message_300.png",
    "error_message_501.png",
};

// The page pictures the buttons are cut from.
enum Sheet { kMenuSheet, kCreditsSheet, kRankingSheet, kEntrySheet };

struct ButtonLayout {
    int x, y;
    Sheet sheet;
    int srcX, srcY, width, height;
    const char* sound;  // null: no click sound
};

// The rows follow ButtonIndex, so a new button needs its row at the same position. Register online
// and name OK share the place at 575, 77, which works because they are tested on different pages.
constexpr ButtonLayout kButtons[MenuScreen::kMenuButtons] = {
    {45, 66, kMenuSheet, 1, 601, 136, 320, "button01.wav"},        // start
    {267, 24, kMenuSheet, 139, 601, 84, 140, "button03.wav"},      // quit
    {575, 460, kMenuSheet, 224, 601, 158, 99, "button01.wav"},     // ranking list
    {494, 12, kMenuSheet, 383, 601, 90, 114, "button01.wav"},      // credits
    {419, 155, kMenuSheet, 631, 601, 77, 86, nullptr},             // music switch
    {651, 421, kCreditsSheet, 10, 610, 138, 169, "button02.wav"},  // back from the credits
    {652, 421, kRankingSheet, 10, 610, 138, 169, "button02.wav"},  // back from the ranking list
    {575, 77, kRankingSheet, 10, 790, 117, 67, "button02.wav"},    // register online
    {575, 77, kEntrySheet, 10, 790, 117, 67, nullptr},             // name OK
    {509, 241, kRankingSheet, 10, 790, 117, 67, nullptr},          // submit
    {175, 242, kRankingSheet, 9, 933, 71, 64, nullptr},            // cancel
};

}  // namespace

MenuScreen::MenuScreen() : registrar(MakeScoreRegistrar()) {}

// The program may end while the menu is current: nothing calls Leave then.
MenuScreen::~MenuScreen() {
    FreeResources();
}

// An index outside 0 to 5 falls back to the first picture, which keeps the table from being read
// out of bounds: -1 and 6 both give rangliste_de.png.
const char* MenuScreen::RankingPictureName(int language) {
    if (language < 0 || language > 5) language = 0;
    return kRankingPictures[language];
}

void MenuScreen::LoadResources() {
    soundBank->folder = basePath + "content/sound/sfx/";
    for (const char* s : {"button01.wav", "button02.wav", "button03.wav", "button04.wav"})
        soundBank->AddSound(s, 1);

    const std::string ranking = RankingPictureName(textTable->language);
    // The files are named without a path, so the cache's folder has to be set before each group of
    // loads and stays in force until it is changed again.
    textureCache->folder = basePath + "content/gfx/screens/";
    for (const char* t : {"menu.png", "rangliste_eingabe.png", "credits.png", "keyboard_main.png",
                          "keyboard_hilighted.png"})
        textureCache->Load(t, kFormatA8R8G8B8);
    textureCache->Load(ranking, kFormatA8R8G8B8);
    // The order is that of the page numbers, because DrawBackground uses the page as the index.
    backgrounds[0] = textureCache->Get("menu.png");
    backgrounds[1] = textureCache->Get(ranking);
    backgrounds[2] = textureCache->Get("credits.png");
    backgrounds[3] = textureCache->Get("rangliste_eingabe.png");

    textureCache->folder = basePath + "content/gfx/textimages/";
    for (int i = 0; i < 6; ++i) tooltips[i] = textureCache->Load(kTooltipFiles[i], kFormatA4R4G4B4);

    textureCache->folder = basePath + "content/gfx/screens/";
    for (int i = 0; i < 7; ++i)
        resultPictures[i] = textureCache->Load(kResultFiles[i], kFormatA4R4G4B4);

    textureCache->folder = basePath + "content/gfx/misc/";
    textureCache->Load("font_arial.png", kFormatA4R4G4B4);
    font = std::make_unique<Font>();
    font->texture = textureCache->Get("font_arial.png");
    font->Load(basePath + "content/gfx/misc/font_arial.xml");

    cursor = std::make_unique<Cursor>(backgrounds[0], 709, 601, 41, 41, 0, 0);

    // This order is that of Sheet and differs from the page order: kCreditsSheet is 1, while the
    // credits picture is backgrounds[2]. Indexing backgrounds with a Sheet value would cut the
    // credits and ranking buttons from each other's pictures.
    Texture* sheets[4] = {backgrounds[0], backgrounds[2], backgrounds[1], backgrounds[3]};
    for (int i = 0; i < kMenuButtons; ++i) {
        const ButtonLayout& b = kButtons[i];
        menuButtons[i].pictures[0] =
            std::make_unique<ImageRegion>(static_cast<float>(b.x), static_cast<float>(b.y),
                                          sheets[b.sheet], b.srcX, b.srcY, b.width, b.height);
    }
    // The music switch's looks for "music on" and "pointer on it, music off".
    menuButtons[kMusicSwitch].pictures[1] =
        std::make_unique<ImageRegion>(419.0f, 155.0f, backgrounds[0], 553, 601, 77, 86);
    menuButtons[kMusicSwitch].pictures[2] =
        std::make_unique<ImageRegion>(419.0f, 155.0f, backgrounds[0], 475, 601, 77, 86);
    for (int i = 0; i < kMenuButtons; ++i)
        menuButtons[i].clickSound =
            kButtons[i].sound ? soundBank->FindSound(kButtons[i].sound) : nullptr;

    Texture* keysPicture = textureCache->Get("keyboard_hilighted.png");
    // Both keyboards are cut from the same picture and differ only in their offset on the screen.
    keyboard::Build(nameKeys, keysPicture, keyboard::kNameOffsetX, keyboard::kNameOffsetY,
                    soundBank);
    formPanel = std::make_unique<ImageRegion>(160.0f, 20.0f, backgrounds[1], 160, 610, 480, 300);
    keyboardPicture = std::make_unique<ImageRegion>(
        117.0f, 340.0f, textureCache->Get("keyboard_main.png"), 1, 0, 566, 225);
    keyboard::Build(loginKeys, keysPicture, keyboard::kLoginOffsetX, keyboard::kLoginOffsetY,
                    soundBank);
}

// Resetting an empty pointer does nothing, so this may run again from the destructor after an
// earlier call. The plain texture pointers stay as they are until the next LoadResources
// overwrites them.
void MenuScreen::FreeResources() {
    font.reset();
    cursor.reset();
    for (MenuButton& b : menuButtons) FreeButton(b);
    for (MenuButton& b : nameKeys) FreeButton(b);
    for (MenuButton& b : loginKeys) FreeButton(b);
    formPanel.reset();
    keyboardPicture.reset();
}

// Starts each visit with empty fields, a closed form and dark buttons, so nothing typed in an
// earlier visit survives.
void MenuScreen::Enter() {
    BeginEnter();
    Application& app = *Application::Instance();
    highscores = app.highscores;
    name.clear();
    login.clear();
    password.clear();
    loginActive = passwordActive = formOpen = false;
    for (MenuButton& b : menuButtons) b.state = 0;
    for (MenuButton& b : nameKeys) b.state = 0;
    for (MenuButton& b : loginKeys) b.state = 0;
    menuButtons[kMusicSwitch].state = app.musicOn ? 1 : 0;

    if (app.musicOn) app.soundBank->PlayMusic(0, true, 100);

    // A negative pending score opens the main page and 0 opens the ranking list. A positive one
    // opens the name entry if it qualifies for the list, otherwise the ranking list too.
    int pending = highscores->pendingScore;
    if (pending < 0)
        page = kMainPage;
    else if (pending == 0)
        page = kRankingPage;
    else
        page = highscores->Qualifies(pending) ? kNameEntryPage : kRankingPage;
}

// Stops the music but leaves musicOn alone, so the next Enter starts it again if the player had it
// on.
void MenuScreen::Leave() {
    Application::Instance()->soundBank->StopMusic(0);
    Screen::Leave();
}

// Exactly one page is updated per call. A page change made there is already seen by the next
// Render, which reads the same member.
int MenuScreen::Update() {
    switch (page) {
        case kMainPage:
            return UpdateMainPage();
        case kRankingPage:
            return UpdateRankingPage();
        case kCreditsPage:
            return UpdateCreditsPage();
        case kNameEntryPage:
            return UpdateNameEntryPage();
        default:
            return kStay;
    }
}

bool MenuScreen::Render() {
    switch (page) {
        case kMainPage:
            return RenderMainPage();
        case kRankingPage:
            return RenderRankingPage();
        case kCreditsPage:
            return RenderCreditsPage();
        case kNameEntryPage:
            return RenderNameEntryPage();
        default:
            return true;
    }
}

void MenuScreen::WaitForRelease() {
    while (input->buttons[0] == 3) input->Poll();
}

void MenuScreen::Pause(int ms) {
    // Nothing is drawn or polled meanwhile; sleeping in steps keeps the wait
    // from spinning the processor.
    const int32_t start = timer->ElapsedMs();
    while (MsBetween(start, timer->ElapsedMs()) < static_cast<uint32_t>(ms)) timer->Sleep(1);
}

void MenuScreen::DrawBackground() {
    // The online form runs on page 3, whose own picture is the name entry, so an open form has to
    // override the page and take the ranking picture.
    Texture* picture = formOpen ? backgrounds[kRankingPage] : backgrounds[page];
    Rect whole = {0, 0, kScreenWidth, kScreenHeight};
    picture->Draw(&whole, 0.0f, 0.0f, 1.0f, 1.0f, false, false);
}

void MenuScreen::DrawPointer() {
    cursor->Draw(input->cursorX, input->cursorY);
}

int MenuScreen::UpdateMainPage() {
    Application& app = *Application::Instance();
    if (input->keys[dik::kEscape] == 1) return kQuit;

    for (int i = kStartButton; i <= kCreditsButton; ++i) menuButtons[i].state = 0;
    MenuButton& music = menuButtons[kMusicSwitch];
    // Derived anew from musicOn in each frame: 0 is off and 1 is on, and with the pointer on the
    // switch 2 is on and 3 is off. A state left by a click therefore lasts only until the next
    // update.
    music.state = app.musicOn ? 1 : 0;

    bool held = PrimaryHeld(*input);
    for (int i = kStartButton; i <= kCreditsButton; ++i) {
        MenuButton& b = menuButtons[i];
        if (!PointerOn(b, *input)) continue;
        b.state = 1;
        // The highlight is set before this test, so a button lights up under the pointer even when
        // nothing is pressed.
        if (!held) continue;
        PlayClick(b);
        switch (i) {
            case kStartButton:
                // Start and quit return from here and so skip WaitForRelease. The mouse button can
                // still be down when the next screen begins, which is the case PrimaryHeld guards
                // against.
                Pause(500);
                return kToGame;
            case kQuitButton:
                Pause(500);
                return kQuit;
            case kRankingButton:
                // This break leaves only the switch. The loop and the music switch still run, and
                // the method ends in WaitForRelease, so the same press cannot click on the new
                // page.
                page = kRankingPage;
                break;
            case kCreditsButton:
                page = kCreditsPage;
                break;
        }
    }

    if (PointerOn(music, *input)) {
        music.state = app.musicOn ? 2 : 3;
        if (held) {
            if (!app.musicOn) {
                music.state = 0;
                app.musicOn = true;
                // Switching off leaves the volume at -10000, so it has to be put back before the
                // music starts.
                app.soundBank->SetMusicVolume(0);
                app.soundBank->PlayMusic(0, true, 100);
            } else {
                music.state = 1;
                app.musicOn = false;
                app.soundBank->SetMusicVolume(-10000);
                app.soundBank->StopMusic(0);
            }
        }
    }

    WaitForRelease();
    return kStay;
}

bool MenuScreen::RenderMainPage() {
    DrawBackground();
    for (int i = kStartButton; i <= kCreditsButton; ++i) DrawHighlight(menuButtons[i]);
    const MenuButton& music = menuButtons[kMusicSwitch];
    // All three looks of the switch lie at the same place, so picture 0's position serves for
    // each. State 0 draws nothing and lets the background show.
    const float mx = music.pictures[0]->x, my = music.pictures[0]->y;
    switch (music.state) {
        case 1:
            music.pictures[1]->Draw(mx, my, 1.0f);
            break;
        case 2:
            music.pictures[0]->Draw(mx, my, 1.0f);
            break;
        case 3:
            music.pictures[2]->Draw(mx, my, 1.0f);
            break;
        default:
            break;
    }
    DrawPointer();

    // Each tooltip picture holds one 256 x 42 row per language.
    const int lang = textTable->language;
    // Language 2, for example, uses the rows of pixels from 84 to 126.
    Rect row = {0, 42 * lang, 256, 42 * lang + 42};
    const float cx = static_cast<float>(input->cursorX);
    const float cy = static_cast<float>(input->cursorY);
    auto tip = [&](int picture, float x, float y) {
        tooltips[picture]->Draw(&row, x, y, 1.0f, 1.0f, false, false);
    };
    // The tooltips come after the pointer and therefore lie over it. They are placed relative to
    // the cursor and move with it.
    if (menuButtons[kStartButton].state == 1) tip(0, cx + 10, cy + 10);
    if (menuButtons[kQuitButton].state == 1) tip(1, cx + 10, cy + 10);
    if (menuButtons[kRankingButton].state == 1) tip(2, cx - 50, cy + 20);
    if (menuButtons[kCreditsButton].state == 1) tip(3, cx + 10, cy + 10);
    // The pictures are crossed against the states because the tooltip offers what a click would
    // do: picture 5 while the music is on, picture 4 while it is off.
    if (music.state == 2) tip(5, cx + 10, cy + 10);
    if (music.state == 3) tip(4, cx + 10, cy + 10);
    return true;
}

int MenuScreen::UpdateRankingPage() {
    bool held = PrimaryHeld(*input);
    MenuButton& back = menuButtons[kRankingBack];
    back.state = PointerOn(back, *input) ? 1 : 0;
    if (back.state == 1 && held) {
        PlayClick(back);
        page = kMainPage;
    }

    MenuButton& reg = menuButtons[kRegisterButton];
    // The state also gates the click below, so without a top score above the registered one the
    // button neither lights up nor opens the form.
    reg.state = PointerOn(reg, *input) && highscores->IsTopAboveRegistered() ? 1 : 0;
    if (reg.state == 1 && held) {
        PlayClick(reg);
        page = kNameEntryPage;
        loginActive = true;
        passwordActive = false;  // a form left on its password field must open on the login
        // This flag makes page 3 the registration form instead of the name entry, so it must be
        // set together with the page.
        formOpen = true;
        login.clear();
        password.clear();
    }

    WaitForRelease();
    return kStay;
}

bool MenuScreen::RenderRankingPage() {
    DrawBackground();
    for (int i = 0; i < HighscoreTable::kEntries; ++i) {
        // Rank 1 is printed at y 206, rank 2 at 233, and so on in steps of 27.
        const float y = static_cast<float>(206 + 27 * i);
        const HighscoreTable::Entry& e = highscores->entries[i];
        font->Print(142.0f, y, 1.3f, "%2i", i + 1);
        font->Print(202.0f, y, 1.3f, "%s", e.name.c_str());
        font->Print(552.0f, y, 1.3f, "%7i", e.score);
    }
    DrawHighlight(menuButtons[kRankingBack]);
    DrawHighlight(menuButtons[kRegisterButton]);
    DrawPointer();
    return true;
}

int MenuScreen::UpdateCreditsPage() {
    MenuButton& back = menuButtons[kCreditsBack];
    back.state = PointerOn(back, *input) ? 1 : 0;
    // The click needs the state just computed, so what is lit and what can be clicked are always
    // the same here.
    if (back.state == 1 && PrimaryHeld(*input)) {
        PlayClick(back);
        page = kMainPage;
    }
    WaitForRelease();
    return kStay;
}

bool MenuScreen::RenderCreditsPage() {
    DrawBackground();
    DrawHighlight(menuButtons[kCreditsBack]);
    return cursor->Draw(input->cursorX, input->cursorY);
}
