#include "engine/app/application.h"
#include "platform/platform.h"
#include "program/program.h"

namespace {
Application theApplication;  // the single application object of the run
}

int main() {
    platform::Platform desktop = platform::MakeDesktopPlatform();
    return RunProgram(theApplication, desktop);
}
