#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "game/game_screen.h"

namespace testsupport {
struct TestPlatform;
}

namespace replay {

// Something the player does besides the mission: hitting, with one weapon,
// the entities that `targets` accepts at the moment (the first it can hit,
// else the nearest the view can reach). A goal is worked on while it is open
// and not done; of several, the first in order that has a target in reach.
struct Goal {
    std::string name;
    int weapon = kCamera;
    std::function<bool(GameScreen&)> open;  // null: always
    std::function<bool(GameScreen&)> done;  // checked before every step
    std::function<bool(GameScreen&, const Entity&)> targets;
    int shots = 0;  // above 0: done after this many shots with its weapon
};

// The goals a player who knows the beach's puzzles works through. They name
// their targets as such a player would find them on the screen: by what
// they are (type), where they stand in a row (group) and what they show.
//
// The five items of the puzzle in the upper left, moved into their places
// two at a time, with the camera.
Goal SwapPuzzle();
// The `count` targets of a type in the order of their group numbers (1 up);
// a wrong order would lose the sequence for the game.
Goal InOrder(std::string name, int type, int count, int weapon,
             std::function<bool(GameScreen&)> open = nullptr);
// `count` hits on entities of a type, in slot order.
Goal Hits(std::string name, int type, int count, int weapon,
          std::function<bool(GameScreen&)> open = nullptr);
// `count` hits with a weapon on what `wanted` accepts (the mission's walkers
// when it is null), once the weapon may be chosen.
Goal Shots(std::string name, int weapon, int count,
           std::function<bool(GameScreen&, const Entity&)> wanted = nullptr);

// One replay: the program from its language screen through one game to the
// menu and out, on the fake clock at a fixed frame rate.
struct Script {
    std::string name;
    double fps = 60.0;
    // 0: the generator as the program leaves it; else seeded with this on
    // the poll on which the menu's start button takes its click.
    uint32_t seed = 0;
    // The mission's walkers are shot whenever no goal has a target in reach,
    // until the game reaches this stage (-1: to the end; 0: never); then the
    // player only watches. With the water blaster once it is earned, or the
    // camera.
    int missionsUntilStage = -1;
    bool blasterForMissions = false;
    std::vector<Goal> goals;
    // Seconds of game time (from the first frame) at which P pauses the
    // game, and how long the pause lasts; below 0: never.
    double pauseAt = -1.0;
    double pauseFor = 0.0;
    // Seconds of game time at which Escape leaves the game; below 0: never.
    double escapeAt = -1.0;
    // The name typed on the name entry's keyboard (its letters, digits and
    // '_'); empty: the name entry is left with Escape.
    std::string typedName;
    // score.dat before the run (name, score), best first; empty: none.
    std::vector<std::pair<std::string, int>> table;
    // Games played one after the other, each from the menu's start button
    // back to the menu's main page.
    int games = 1;
    // Draws every frame of the game, not only its last; the summary must
    // not change.
    bool drawEveryFrame = false;
};

// What a caller may add to a run.
struct Hooks {
    ScreenFactory* screens = nullptr;  // null: the program's own
    // Before every poll, after the replay has looked at the game.
    std::function<void(Application&, int poll)> eachPoll;
    // Back on the menu after game n (1, 2, ...).
    std::function<void(Application&, int game)> afterGame;
    // Changes the test platform before the program starts (a bench puts the
    // window's display in place of the test surface). A display other than
    // the test surface draws whatever it lets through, and the summary then
    // tells no digest of the last frame.
    std::function<void(testsupport::TestPlatform&)> platform;
};

// What a run did; the summary tells it one fact per line.
struct Facts {
    int gameFrames = 0;
    double gameSeconds = 0.0;  // of the last game
    bool escaped = false;      // the last game was left with Escape
    float clock = 0.0f;        // left when it ended
    int score = 0;
    int pendingScore = -1;
    int stage = 0;
    int missions = 0;                         // completed
    std::array<int, kKindCount> removed{};    // walkers that vanished, by kind A to I
    std::map<std::string, int> propsHit;      // props that a hit made leave or break
    std::array<int, kWeaponCount> shots{};    // shots that went off, by weapon
    std::array<bool, kWeaponCount> earned{};  // weapons 1 to 4 unlocked at the end
    int pauses = 0;
    std::map<std::string, int> started;  // sounds and music started, by file name
    int menuPage = -1;                   // the menu's page after the last game
    std::string lastGameFrame = "none";  // digest of the last frame the game drew
};

struct Result {
    Facts facts;
    std::string summary;  // one fact per line
    int exitCode = -1;
    bool hitPollLimit = false;
    bool finished = false;  // every step of the run was taken
    // score.dat after the run, best first.
    std::vector<std::pair<std::string, int>> table;
};

// Runs a replay; without generated content it runs nothing and answers an
// empty summary.
Result Run(const Script& script, const Hooks& hooks = {});

}  // namespace replay
