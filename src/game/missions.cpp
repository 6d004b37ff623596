#include "game/game_screen.h"

// (Interim: the missions come with the game's rules.)
void GameScreen::CreateMission() {}
void GameScreen::DrawMission() {}
