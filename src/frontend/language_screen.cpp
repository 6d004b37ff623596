/*
 * Shows the splash picture with six language buttons and, once one is clicked, loads the texts for
 * it and moves on to the menu. LoadResources fills the texture cache and the sound bank, and Enter
 * then cuts the cursor and the buttons' pictures from the sheet, so both must have run before the
 * first Update or Render. Update writes each button's state and Render uses it as the index of the
 * picture to draw. A choice is played out inside a single Update, which draws two extra frames
 * itself.
 */
#include "frontend/language_screen.h"

#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/base/screen_size.h"
#include "engine/media/image_region.h"
#include "engine/media/renderer.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_bank.h"

namespace {

constexpr int kButtonWidth = 87;
constexpr int kButtonHeight = 58;
constexpr int kButtonY = 532;
// Where each button's pictures start on splash.png, left to right.
constexpr int kSourceX[LanguageScreen::kButtons] = {370, 10, 280, 190, 100, 460};

// Button 0 starts at x 114 and button 5 at 599. With a step of 97 and a width of 87, 10 pixels
// stay free between neighbours, so the pointer is never on two buttons.
float ButtonX(int i) {
    return static_cast<float>(114 + 97 * i);
}

}  // namespace

// The screen's objects go with its visit; the program may end during one.
LanguageScreen::~LanguageScreen() {
    FreeResources();
}

const char* LanguageScreen::TextsFile(int button) {
    return button == 5 ? "content/texts/texts_ru.xml" : "content/texts/texts.xml";
}

void LanguageScreen::LoadResources() {
    textureCache->folder = basePath + "content/gfx/screens/";
    textureCache->Load("splash.png", kFormatA8R8G8B8);
    soundBank->folder = basePath + "content/sound/sfx/";
    soundBank->AddSound("button01.wav", 1);
}

void LanguageScreen::Enter() {
    BeginEnter();
    background = textureCache->Get("splash.png");
    cursor = std::make_unique<Cursor>(background, 550, 615, 43, 43, 0, 0);
    for (int i = 0; i < kButtons; ++i) {
        for (int k = 0; k < 4; ++k) {
            // Row k of the sheet holds the look for state k: 610, 670, 730 and 790 from the top.
            languageButtons[i].pictures[k] = std::make_unique<ImageRegion>(
                ButtonX(i), static_cast<float>(kButtonY), background, kSourceX[i], 610 + 60 * k,
                kButtonWidth, kButtonHeight);
        }
        languageButtons[i].clickSound = soundBank->FindSound("button01.wav");
    }
}

void LanguageScreen::FreeResources() {
    cursor.reset();
    for (LanguageButton& b : languageButtons) {
        for (std::unique_ptr<ImageRegion>& p : b.pictures) p.reset();
        b.clickSound = nullptr;
    }
}

void LanguageScreen::DrawFrame() {
    renderer->BeginScene();
    Render();
    renderer->EndScene();
    renderer->Present();
}

int LanguageScreen::Update() {
    const float mx = static_cast<float>(input->cursorX);
    const float my = static_cast<float>(input->cursorY);
    for (LanguageButton& b : languageButtons) b.state = 0;

    if (input->keys[dik::kEscape] == 1) return kQuit;

    // A button still held from the screen before (the click that skipped the
    // intro) chooses nothing here.
    const bool held = input->buttons[0] == 3 && !input->buttonHeldFromBefore[0];
    int chosen = -1;
    for (int i = 0; i < kButtons; ++i) {
        const ImageRegion& p = *languageButtons[i].pictures[0];
        bool over = p.x <= mx && mx <= p.x + static_cast<float>(p.width) && p.y <= my &&
                    my <= p.y + static_cast<float>(p.height);
        if (!over) continue;
        if (held) {
            chosen = i;
            break;
        }
        languageButtons[i].state = 1;
    }
    if (chosen < 0) return kStay;

    LanguageButton& b = languageButtons[chosen];
    if (b.clickSound) b.clickSound->Play();
    b.state = 2;
    // The frame loop cannot draw while this Update runs, so the pressed look is put on screen here
    // and stays until the button is released.
    DrawFrame();
    while (input->buttons[0] != 0) input->Poll();
    b.state = 3;
    DrawFrame();
    textTable->Load(basePath + TextsFile(chosen));
    // The menu uses this index for its ranking picture and tooltip rows, so the order of the
    // buttons must match those tables.
    textTable->language = chosen;
    return kToMenu;
}

bool LanguageScreen::Render() {
    Rect whole = {0, 0, kScreenWidth, kScreenHeight};
    if (!background->Draw(&whole, 0.0f, 0.0f, 1.0f, 1.0f, false, false)) return false;
    for (const LanguageButton& b : languageButtons) {
        const ImageRegion& p = *b.pictures[b.state];
        if (!p.Draw(p.x, p.y, 1.0f)) return false;
    }
    return cursor->Draw(input->cursorX, input->cursorY);
}
