#include "game/game_screen.h"

// (Interim: the crowd comes with the spawner.)
void GameScreen::SpawnRandom() {}
void GameScreen::SpawnInitialCrowd() {}
void GameScreen::ReleaseSpawnSlot(Kind, const Entity&) {}
bool GameScreen::RandomTurn(const Entity&) {
    return false;
}
