#include <gtest/gtest.h>

#include "engine/app/key_codes.h"
#include "engine/score/highscore_table.h"
#include "game_fixture.h"

namespace gametest {
namespace {

TEST_F(Game, EscapeEndsTheGameWithAPendingScoreOfZero) {
    EnterGame();
    ASSERT_EQ(Frame(), kStay);
    Screen().score = 1234;
    EXPECT_EQ(PressKey(dik::kEscape), kToMenu);
    EXPECT_EQ(Screen().score, 0);
    EXPECT_EQ(App().highscores->pendingScore, 0);
}

}  // namespace
}  // namespace gametest
