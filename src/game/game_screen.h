#pragma once
#include "engine/app/screen.h"

// (Interim: shows nothing yet; Escape ends the program.)
class GameScreen : public GameScreenBase {
  public:
    ~GameScreen() override;
    void Enter() override;
    int Update() override;
    bool Render() override;
    void LoadResources() override;
    void FreeResources() override;
};
