/*
 * Supplies the application's main routine with the game's concrete screens, each made with new and
 * handed out as a bare pointer.
 */
#include "program/program.h"

#include "engine/app/entry.h"
#include "frontend/intro_screen.h"
#include "frontend/language_screen.h"
#include "frontend/menu_screen.h"
#include "game/game_screen.h"

Screen* ProgramScreens::MakeIntroScreen() {
    return new IntroScreen();
}
Screen* ProgramScreens::MakeLanguageScreen() {
    return new LanguageScreen();
}
Screen* ProgramScreens::MakeMenuScreen() {
    return new MenuScreen();
}
GameScreenBase* ProgramScreens::MakeGameScreen() {
    return new GameScreen();
}

int RunProgram(Application& app, platform::Platform& platform) {
    // The factory is a local, so it outlives the whole of ProgramMain and ends with it.
    ProgramScreens screens;
    return ProgramMain(app, platform, screens);
}
