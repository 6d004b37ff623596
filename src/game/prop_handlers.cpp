#include "game/game_screen.h"

// (Interim: the props come with the crowd.)
void GameScreen::UpdateSoundProp(Entity&) {}
void GameScreen::UpdateSequenceItem(Entity&) {}
void GameScreen::OnType17(Entity&) {}
void GameScreen::OnType19(Entity&) {}
void GameScreen::UpdateBombRefill(Entity&) {}
void GameScreen::OnType21(Entity&) {}
void GameScreen::UpdateFallingProp(Entity&) {}
void GameScreen::UpdatePuffProp(Entity&) {}
void GameScreen::UpdateFlyAwayProp(Entity&) {}
void GameScreen::OnType27(Entity&) {}
void GameScreen::OnType28(Entity&) {}
void GameScreen::UpdateDrink(Entity&) {}
void GameScreen::UpdateAlarmClock(Entity&) {}
void GameScreen::UpdateKebabSpit(Entity&) {}
void GameScreen::OnType59(Entity&) {}
void GameScreen::UpdateMirror(Entity&) {}
void GameScreen::UpdateWindmillBlade(Entity&) {}
