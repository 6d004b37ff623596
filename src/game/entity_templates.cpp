#include "game/game_screen.h"

// (Interim: the template tables follow; an empty scene.)
void GameScreen::DefineEntityTemplates() {
    sceneTemplates.clear();
    EntityTemplate end;
    end.type = type::kEndOfScene;
    sceneTemplates.push_back(end);
}
