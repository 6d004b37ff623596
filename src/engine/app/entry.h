#pragma once

class Application;
class ScreenFactory;
namespace platform {
struct Platform;
}

// The program entry: starts the platform, refuses to run on a system that
// lacks what the game needs, and runs the application inside one handler
// that turns every failure into a message box. Returns the exit code.
int ProgramMain(Application& app, platform::Platform& platform, ScreenFactory& screens);
