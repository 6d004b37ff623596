#pragma once
// Only tests that link the `program` library include this.
#include "program/program.h"
#include "test_platform.h"

namespace testsupport {

// Runs the whole game (its own four screens) in a scenario.
inline int RunGame(Scenario& scenario) {
    ProgramScreens screens;
    return scenario.Run(screens);
}

}  // namespace testsupport
