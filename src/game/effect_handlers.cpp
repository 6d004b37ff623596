#include "game/game_screen.h"

// (Interim: the effects and motions come with the crowd.)
void GameScreen::UpdateKissEffect(Entity&) {}
void GameScreen::UpdateBubbleEffect(Entity&) {}
void GameScreen::UpdateCameraFlash(Entity&) {}
void GameScreen::UpdateBlasterSplash(Entity&) {}
void GameScreen::UpdateVanishEffect(Entity&) {}
void GameScreen::UpdateBombSplash(Entity&) {}
void GameScreen::UpdateFlyAway(Entity&) {}
void GameScreen::UpdateFall(Entity&) {}
