#include "frontend/menu_screen.h"

#include "engine/app/input.h"
#include "platform/input_source.h"

MenuScreen::~MenuScreen() = default;
void MenuScreen::Enter() { BeginEnter(); }
void MenuScreen::Leave() { Screen::Leave(); }
int MenuScreen::Update() { return input->keys[platform::dik::kEscape] == 1 ? kQuit : kStay; }
bool MenuScreen::Render() { return true; }
void MenuScreen::LoadResources() {}
void MenuScreen::FreeResources() {}
