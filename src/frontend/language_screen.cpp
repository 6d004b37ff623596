#include "frontend/language_screen.h"

#include "engine/app/input.h"
#include "platform/input_source.h"

LanguageScreen::~LanguageScreen() = default;
void LanguageScreen::Enter() { BeginEnter(); }
void LanguageScreen::Leave() { Screen::Leave(); }
int LanguageScreen::Update() { return input->keys[platform::dik::kEscape] == 1 ? kQuit : kStay; }
bool LanguageScreen::Render() { return true; }
void LanguageScreen::LoadResources() {}
void LanguageScreen::FreeResources() {}
