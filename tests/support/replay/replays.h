#pragma once
#include "replay.h"

// The replays kept as regression fixtures, each with its expected summary
// under tests/replays/expected/; the benchmarks play the first.
namespace replays {

// The mission's walkers with the camera until two stages are done; then
// the player watches the clock run out, and gives up the name entry.
replay::Script TwoStages();
// Earns the four locked weapons through the beach's puzzles and sequences,
// uses each, pauses and resumes; the clock ends it.
replay::Script AllWeapons();
// Plays the mission for a minute and leaves with Escape.
replay::Script EscapeMidway();
// Its own seed; one mission, then the clock runs out on a score that
// enters a table of ten, and a name is typed on the on-screen keyboard.
replay::Script Qualifying();

}  // namespace replays
