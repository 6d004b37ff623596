#pragma once
#include "engine/app/application.h"

namespace platform {
struct Platform;
}

// The game's four screens.
class ProgramScreens : public ScreenFactory {
  public:
    Screen* MakeIntroScreen() override;
    Screen* MakeLanguageScreen() override;
    Screen* MakeMenuScreen() override;
    GameScreenBase* MakeGameScreen() override;
};

// Runs the whole program on a platform and returns its exit code.
int RunProgram(Application& app, platform::Platform& platform);
