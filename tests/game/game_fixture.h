#pragma once
#include "../frontend/front_end_fixture.h"
#include "game/game_screen.h"

namespace gametest {

// The real Application with the generated content, on the test platform;
// EnterGame enters the game screen as the menu's start button would, and
// Frame (from the front-end fixture) runs one pass of the frame loop on
// the game. The fake clock moves on by msPerFrame at every poll.
class Game : public frontendtest::FrontEnd {
  protected:
    void SetUp() override;

    GameScreen& Screen() { return *static_cast<GameScreen*>(app_.gameScreen); }
    // Loads and starts a game (the loading screen is drawn and presented).
    void EnterGame();
    // Frames with no input until the condition holds or `limit` frames have
    // passed; answers whether it held.
    template <typename Condition>
    bool RunUntil(Condition done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    double msPerFrame = 1000.0 / 60.0;
};

}  // namespace gametest
