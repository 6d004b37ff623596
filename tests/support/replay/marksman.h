#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/game_screen.h"
#include "platform/input_source.h"

class Input;
class Layer;

namespace replay {

using Snapshots = std::vector<platform::InputSnapshot>;

// Plays as a player would, from what the screen shows: it puts the
// crosshair on an opaque pixel of a walker in view and clicks, reloads the
// camera when its film is out, and scrolls towards the walkers it wants.
// Its choices depend on the game alone, so a seed and the bot make the same
// game every time.
class Marksman {
  public:
    // Only walkers the mission still asks for, or any walker.
    explicit Marksman(bool missionOnly) : missionOnly_(missionOnly) {}

    // The snapshots of the next polls: a reload, a shot at a wanted walker
    // in view, or a step of the view towards one.
    Snapshots Next(GameScreen& game, const Input& input);
    // Changes to weapon w (0 to 4) on the next poll, when it may be chosen.
    Snapshots Choose(int weapon);
    // A shot at e on the next polls when a pixel of it that nothing in
    // front covers can be hit; empty when there is none.
    Snapshots ShootAt(GameScreen& game, const Input& input, Entity& e);
    // A step of the view that brings e nearer the middle of the screen;
    // empty when no step of the view can bring it there.
    Snapshots ScrollTowards(GameScreen& game, const Input& input, Entity& e);
    // Whether e is in view or the view can bring it there.
    bool InReach(GameScreen& game, const Entity& e) const;
    // A press and hold of the right button: the camera's film is filled.
    static Snapshots Reload();
    // The weapon's effect on screen holds its next shot back.
    static bool HeldBack(const GameScreen& game);

    int shots = 0;
    // Walkers that Next also takes, besides the mission's.
    std::function<bool(GameScreen&, const Entity&)> alsoWanted;

  private:
    bool Wanted(GameScreen& game, const Entity& e) const;
    // A point of the screen at which a shot now would hit e and nothing
    // in front of it.
    bool AimAt(GameScreen& game, Entity& e, int& x, int& y) const;
    // The shift of the front layer that centres e, when the stops allow it.
    bool ShiftToCentre(GameScreen& game, const Entity& e, float& shift) const;
    Snapshots Sweep(GameScreen& game, const Input& input);

    bool missionOnly_;
    int sweep_ = 1;            // 1 right, -1 left
    Entity* chase_ = nullptr;  // the walker the view is moving towards
    // Walkers that were in view and could not be hit, and until when (timer
    // milliseconds) they are not chased.
    std::map<const Entity*, int32_t> passedOver_;
};

// The layer that places an entity of this depth on the screen.
const Layer& LayerOf(const GameScreen& game, const Entity& e);
// The moving walkers take shots and answer them; those reacting do not.
bool Moving(const Entity& e);

}  // namespace replay
