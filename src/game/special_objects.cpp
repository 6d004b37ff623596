#include "game/game_screen.h"

// (Interim: the special objects come with the crowd.)
void GameScreen::UpdateSwapItem(Entity&) {}
void GameScreen::UpdatePopUp(Entity&) {}
void GameScreen::UpdateGoat(Entity&) {}
void GameScreen::UpdateCloud(Entity&) {}
void GameScreen::UpdateSpider(Entity&) {}
void GameScreen::UpdateKebabCook(Entity&) {}
void GameScreen::UpdateBarkeeper(Entity&) {}
void GameScreen::UpdateMotorboat(Entity&) {}
void GameScreen::UpdateWaterSkier(Entity&) {}
void GameScreen::UpdateSharkFin(Entity&) {}
void GameScreen::UpdatePump(Entity&) {}
