#pragma once
#include <vector>

#include "game/game_screen.h"
#include "platform/input_source.h"

class Input;

namespace gametest {

// Plays as a player would, from what the screen shows: it puts the
// crosshair on an opaque pixel of a walker in view and clicks, reloads the
// camera when its film is out, and scrolls along the beach to find more.
// Its choices depend on the game alone, so a seed and the bot make the same
// game every time.
class Marksman {
  public:
    // Only walkers the mission still asks for, or any walker.
    explicit Marksman(bool missionOnly) : missionOnly_(missionOnly) {}

    // The snapshots of the next polls.
    std::vector<platform::InputSnapshot> Next(GameScreen& game, const Input& input);
    // Changes to weapon w (0 to 4) on the next poll, when it may be chosen.
    std::vector<platform::InputSnapshot> Choose(int weapon);

    int shots = 0;

  private:
    bool Wanted(GameScreen& game, const Entity& e) const;
    // A point of the screen at which a shot now would hit e.
    bool AimAt(GameScreen& game, Entity& e, int& x, int& y) const;
    std::vector<platform::InputSnapshot> Scroll(GameScreen& game, const Input& input);

    bool missionOnly_;
    int sweep_ = 1;  // 1 right, -1 left
};

}  // namespace gametest
