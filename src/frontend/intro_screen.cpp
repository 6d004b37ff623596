#include "frontend/intro_screen.h"

#include "engine/app/input.h"
#include "platform/input_source.h"

IntroScreen::~IntroScreen() = default;
void IntroScreen::Enter() { BeginEnter(); }
void IntroScreen::Leave() { Screen::Leave(); }
int IntroScreen::Update() { return input->keys[platform::dik::kEscape] == 1 ? kQuit : kStay; }
bool IntroScreen::Render() { return true; }
void IntroScreen::LoadResources() {}
void IntroScreen::FreeResources() {}
