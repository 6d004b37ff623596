// The program's resident memory over many games: each game is entered
// (loaded), played for two seconds with the mouse moving, and left for the
// menu. Prints the figures; the generated content must have been built.
// An argument sets the number of games (50).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/screen.h"
#include "engine/media/renderer.h"
#include "platform/input_source.h"
#include "program/program.h"
#include "test_platform.h"

namespace {

// Kilobytes of the process's resident set and its peak, from the kernel.
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

void Report(const char* when) {
    std::printf("%-22s RSS %7ld kB   peak %7ld kB\n", when, StatusKb("VmRSS"), StatusKb("VmHWM"));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 50;
    const int framesPerGame = 120;
    testsupport::TempDir dir;
    if (!testsupport::LinkGeneratedContent(dir.Path())) {
        std::fprintf(stderr, "no generated content under %s\n",
                     testsupport::GeneratedContentDir().c_str());
        return 1;
    }
    auto test = testsupport::MakeTestPlatform(dir.Path());
    test->input->beforeRead = [&]() { test->clock->AdvanceMs(1000.0 / 60.0); };
    if (test->platform.start && !test->platform.start()) return 1;
    Application app;
    ProgramScreens screens;
    app.Init(test->platform, screens);
    Report("before the first game");

    auto enter = [&](Screen* screen) {
        if (app.currentScreen && app.currentScreen->soundBank) app.currentScreen->Leave();
        app.currentScreen = screen;
        screen->Enter();
    };
    for (int game = 1; game <= games; ++game) {
        enter(app.gameScreen);
        for (int f = 0; f < framesPerGame; ++f) {
            platform::InputSnapshot s;
            s.Move(f % 40 < 20 ? 9 : -9, f % 30 < 15 ? 4 : -4);
            test->input->Push(s);
            app.input->Poll();
            if (app.currentScreen->Update() != kStay) break;
            if (app.renderer->BeginScene()) {
                app.currentScreen->Render();
                app.renderer->EndScene();
            }
            app.renderer->Present();
        }
        const bool report = game == 1 || game == 10 || game == games;
        char when[64];
        if (report) {
            std::snprintf(when, sizeof when, "in game %d", game);
            Report(when);
        }
        enter(app.menuScreen);
        if (report) {
            std::snprintf(when, sizeof when, "after game %d", game);
            Report(when);
        }
    }
    if (app.currentScreen && app.currentScreen->soundBank) app.currentScreen->Leave();
    app.Shutdown();
    if (test->platform.stop) test->platform.stop();
    return 0;
}
