#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/score/highscore_table.h"
#include "game/game_screen.h"

// (Interim: the world runs and Escape ends the game; the game's control follows.)
int GameScreen::Update() {
    crosshairX = input->cursorX;
    crosshairY = input->cursorY;
    if (input->keys[dik::kEscape] == 1) {
        score = 0;
        Application::Instance()->highscores->pendingScore = 0;
        return kToMenu;
    }
    SpawnRandom();
    UpdateWorld();
    return kStay;
}
