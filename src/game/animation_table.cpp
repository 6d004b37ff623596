#include "game/game_screen.h"

// (Interim: the animation table follows.)
void GameScreen::CreateFrameSets() {}
