#include "game/game_screen.h"

#include "engine/app/input.h"
#include "engine/app/key_codes.h"

GameScreen::~GameScreen() = default;
void GameScreen::Enter() {
    BeginEnter();
}
int GameScreen::Update() {
    return input->keys[dik::kEscape] == 1 ? kQuit : kStay;
}
bool GameScreen::Render() {
    return true;
}
void GameScreen::LoadResources() {}
void GameScreen::FreeResources() {}
