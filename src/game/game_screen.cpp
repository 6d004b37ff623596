#include "game/game_screen.h"

#include "engine/app/input.h"
#include "platform/input_source.h"

GameScreen::~GameScreen() = default;
void GameScreen::Enter() {
    BeginEnter();
}
void GameScreen::Leave() {
    Screen::Leave();
}
int GameScreen::Update() {
    return input->keys[platform::dik::kEscape] == 1 ? kQuit : kStay;
}
bool GameScreen::Render() {
    return true;
}
void GameScreen::LoadResources() {}
void GameScreen::FreeResources() {}
