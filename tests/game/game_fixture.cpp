#include "game_fixture.h"

#include "test_platform.h"

namespace gametest {

void Game::SetUp() {
    FrontEnd::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The front end's 16 ms per poll is replaced by the game's own frame time.
    test_->input->beforeRead = [this]() {
        test_->clock->AdvanceMs(msPerFrame);
        if (beforePoll) beforePoll();
    };
}

void Game::EnterGame() {
    EnterScreen(app_.gameScreen);
}

}  // namespace gametest
