#include "game/game_screen.h"

// (Interim: the walkers come with the crowd.)
void GameScreen::UpdateWalker(Entity&) {}
