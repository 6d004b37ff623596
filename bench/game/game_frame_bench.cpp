// A game frame on the software renderer's RGB565 surface: Update and Render
// of the frames around the busiest moment of the two-stage replay (the most
// live entities), in the real frame loop. A first run finds the moment, a
// second and a third, the same game, time it: with the
// surface's own blending and with SDL's renderer for every draw. Prints the figures; needs the
// generated content. An argument sets the frames timed either side of the moment (300).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/app/application.h"
#include "game/game_screen.h"
#include "platform/display_surface.h"
#include "platform/platform.h"
#include "program/program.h"
#include "replay.h"
#include "replays.h"

namespace {

using Clock = std::chrono::steady_clock;

int LiveEntities(const GameScreen& g) {
    return static_cast<int>(std::count_if(g.entities.begin(), g.entities.end(),
                                          [](const Entity& e) { return e.type != type::kFree; }));
}

// The game screen with its two frame operations timed while `timing` is set.
class TimedGame : public GameScreen {
  public:
    int Update() override {
        const auto t0 = Clock::now();
        const int code = GameScreen::Update();
        lastUpdate_ = Ms(t0);
        if (timing) update.push_back(lastUpdate_);
        return code;
    }
    bool Render() override {
        const auto t0 = Clock::now();
        const bool ok = GameScreen::Render();
        const double ms = Ms(t0);
        if (timing) {
            render.push_back(ms);
            frame.push_back(lastUpdate_ + ms);
        }
        return ok;
    }
    static double Ms(Clock::time_point t0) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    bool timing = false;
    std::vector<double> update, render, frame;

  private:
    double lastUpdate_ = 0.0;
};

class TimedScreens : public ProgramScreens {
  public:
    GameScreenBase* MakeGameScreen() override { return game = new TimedGame; }
    TimedGame* game = nullptr;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    const int half = argc > 1 ? std::atoi(argv[1]) : 300;
    const replay::Script script = replays::TwoStages();

    int busiestPoll = -1, busiest = -1;
    replay::Hooks find;
    find.eachPoll = [&](Application& app, int poll) {
        if (app.currentScreen != app.gameScreen) return;
        const int live = LiveEntities(*static_cast<GameScreen*>(app.gameScreen));
        if (live > busiest) {
            busiest = live;
            busiestPoll = poll;
        }
    };
    if (replay::Run(script, find).summary.empty()) {
        std::fprintf(stderr, "no generated content\n");
        return 1;
    }

    // The surface's own blending of pictures with alpha, then SDL's
    // software renderer for every draw, on the same frames.
    for (const bool own : {true, false}) {
        TimedScreens screens;
        replay::Hooks time;
        time.screens = &screens;
        time.eachPoll = [&](Application& app, int poll) {
            const bool window = std::abs(poll - busiestPoll) <= half;
            if (screens.game) screens.game->timing = window && app.currentScreen == app.gameScreen;
            auto* display = static_cast<platform::SurfaceDisplay*>(app.platform->display.get());
            display->ownBlends = own;
            // The replay draws only a game's last frames; these are drawn too.
            if (window) display->drawing = true;
        };
        replay::Run(script, time);

        const TimedGame& g = *screens.game;
        const std::vector<double>& frame = g.frame;
        std::printf(
            "two-stage replay, busiest at poll %d with %d live entities; %zu frames timed, %s\n",
            busiestPoll, busiest, frame.size(),
            own ? "the surface's own blending" : "SDL's software renderer for every draw");
        std::printf("  frame (Update + Render)  median %6.3f ms   99th percentile %6.3f ms\n",
                    Percentile(frame, 0.5), Percentile(frame, 0.99));
        std::printf("  Update                   median %6.3f ms   99th percentile %6.3f ms\n",
                    Percentile(g.update, 0.5), Percentile(g.update, 0.99));
        std::printf("  Render                   median %6.3f ms   99th percentile %6.3f ms\n",
                    Percentile(g.render, 0.5), Percentile(g.render, 0.99));
    }
    return 0;
}
