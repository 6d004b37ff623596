// The program's resident memory over many games, each entered from the
// menu's start button by the replay harness, played for a few seconds by its
// marksman and left with Escape for the menu. Every frame is drawn, since the
// compositor keeps what it works out for a picture when it first draws it,
// and the music flag is on, as the generated settings have it. Prints the
// figures; the generated content must have been built. An argument sets the
// number of games (50).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/app/application.h"
#include "replay.h"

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

}  // namespace

int main(int argc, char** argv) {
    replay::Script script;
    script.name = "memory";
    script.games = argc > 1 ? std::atoi(argv[1]) : 50;
    script.escapeAt = 3.0;
    script.drawEveryFrame = true;

    long first = -1;
    replay::Hooks hooks;
    // Read at the game's loading, which comes after the first polls.
    hooks.eachPoll = [](Application& app, int) { app.musicFlag = 1; };
    hooks.afterGame = [&](Application&, int game) {
        const long rss = StatusKb("VmRSS");
        if (game == 1) first = rss;
        if (game == 1 || game == 10 || game == script.games) {
            std::printf("after game %2d   RSS %7ld kB   peak %7ld kB   %+6ld kB since game 1\n",
                        game, rss, StatusKb("VmHWM"), rss - first);
            std::fflush(stdout);
        }
    };
    const replay::Result r = replay::Run(script, hooks);
    if (r.summary.empty()) {
        std::fprintf(stderr, "no generated content\n");
        return 1;
    }
    std::printf("%d games, %d frames of play\n", script.games, r.facts.gameFrames);
    return r.exitCode == 0 ? 0 : 1;
}
