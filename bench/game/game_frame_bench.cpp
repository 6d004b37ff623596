// A game frame as a player gets it: Update, the compositor's frame and its
// hand-over to the window, through the window's own display code
// (platform::WindowDisplay) on a window of SDL's dummy video driver. That
// driver gives the window a surface as X11 does, so the same functions run:
// the compositor, FramePresenter::Put into the window's pixels,
// SDL_UpdateWindowSurface; only the X server's side of the hand-over is
// missing (tools/window_bench.sh measures it in a real window). The frames
// are shown unpaced, so the limiter's sleep is left out.
//
// A first run of the two-stage replay on the test surface finds its busiest
// moment (the most live entities); further runs, the same game, time the
// frames around it: in an 800 x 600 window, in a 1920 x 1080 one (the frame
// scaled to 1440 x 1080 between bars), and at 800 x 600 with SDL's software
// renderer for every draw, the reference the compositor's own paths are held
// to. Prints the figures; needs the generated content.
//   game_frame_bench [--all-slots] [FRAMES]
// --all-slots: over the timed frames every free one of the 550 entity slots
// is filled with a copy of a walker then live, placed in view, to show how
// the cost grows with the crowd. FRAMES: frames timed either side of the
// moment (300).
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/app/application.h"
#include "game/game_screen.h"
#include "game/kinds.h"
#include "platform/display_window.h"
#include "platform/window.h"
#include "program/program.h"
#include "replay.h"
#include "replays.h"
#include "test_platform.h"

namespace {

// Milliseconds on the wall clock and on this thread's processor clock: on a
// shared machine the second leaves out the time given to other programs.
struct Stamp {
    double wall = 0, cpu = 0;
};

Stamp Now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double, std::milli>(wall).count(),
            static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6};
}

// One frame of the loop, in milliseconds.
struct Sample {
    double wall = 0, cpu = 0;  // Update to the end of Present
    double update = 0;
    double compose = 0;   // BeginFrame to Present: the clear and the draws
    double handOver = 0;  // Present: the finished frame into the window
    int draws = 0;
};

// The frame being timed, from Update's start to Present's end.
struct Frames {
    bool timing = false;
    bool started = false;
    Stamp start;
    double update = 0;
    double composeStart = 0;
    int draws = 0;
    std::vector<Sample> samples;
};

// The game screen with Update timed while the frames are.
class TimedGame : public GameScreen {
  public:
    int Update() override {
        if (!frames || !frames->timing) return GameScreen::Update();
        frames->start = Now();
        const int code = GameScreen::Update();
        frames->update = Now().wall - frames->start.wall;
        frames->started = true;
        return code;
    }
    Frames* frames = nullptr;
};

class TimedScreens : public ProgramScreens {
  public:
    explicit TimedScreens(Frames& frames) : frames_(frames) {}
    GameScreenBase* MakeGameScreen() override {
        game = new TimedGame;
        game->frames = &frames_;
        return game;
    }
    TimedGame* game = nullptr;

  private:
    Frames& frames_;
};

// The window's display, drawing only the frames the bench asks for (the
// replay's others would only cost time), never paced, its composing and its
// hand-over timed.
class BenchWindow : public platform::WindowDisplay {
  public:
    explicit BenchWindow(Frames& frames) : frames_(frames) {}

    bool drawing = false;
    // SDL's software renderer for every draw, the compositor's reference.
    void RendererForEveryDraw(bool on) { compositor_.ownPaths = !on; }

    void PaceFrames(bool) override { WindowDisplay::PaceFrames(false); }
    bool BeginFrame() override {
        if (!drawing) return IsOpen();
        frames_.composeStart = Now().wall;
        frames_.draws = 0;
        return WindowDisplay::BeginFrame();
    }
    bool Draw(platform::DisplayTexture& texture, const platform::PixelRect& source, float x,
              float y, float w, float h, float alpha, bool flipX, bool flipY) override {
        if (!drawing) return IsOpen();
        ++frames_.draws;
        return WindowDisplay::Draw(texture, source, x, y, w, h, alpha, flipX, flipY);
    }
    bool DrawRotated(platform::DisplayTexture& texture, const platform::PixelRect& source, float cx,
                     float cy, float w, float h, float alpha, double degrees) override {
        if (!drawing) return IsOpen();
        ++frames_.draws;
        return WindowDisplay::DrawRotated(texture, source, cx, cy, w, h, alpha, degrees);
    }
    bool Present() override {
        if (!drawing) return IsOpen();
        const double t0 = Now().wall;
        const bool ok = WindowDisplay::Present();
        const Stamp end = Now();
        if (frames_.timing && frames_.started) {
            Sample s;
            s.wall = end.wall - frames_.start.wall;
            s.cpu = end.cpu - frames_.start.cpu;
            s.update = frames_.update;
            s.compose = t0 - frames_.composeStart;
            s.handOver = end.wall - t0;
            s.draws = frames_.draws;
            frames_.samples.push_back(s);
        }
        frames_.started = false;
        return ok;
    }

  private:
    Frames& frames_;
};

// The test platform's window, with a native SDL window for the display.
class NativeWindow : public platform::FakeWindow {
  public:
    explicit NativeWindow(SDL_Window* window) : window_(window) {}
    void* Native() const override { return window_; }

  private:
    SDL_Window* window_;
};

int LiveEntities(const GameScreen& g) {
    return static_cast<int>(std::count_if(g.entities.begin(), g.entities.end(),
                                          [](const Entity& e) { return e.type != type::kFree; }));
}

// Every free slot gets a copy of one of the zoned walkers live now, at a
// place on its way (between its turning points), so that the crowd spreads
// over the beach as the spawner's walkers do. The zone's count is raised as
// the spawner raises it, so that it stays right when the copies leave.
void FillFreeSlots(GameScreen& g, std::minstd_rand& dice) {
    std::vector<const Entity*> walkers;
    for (const Entity& e : g.entities)
        if (IsWalkerType(e.type) && LiveCountIndex(KindOfType(e.type)) >= 0 && e.group >= 0 &&
            e.group < kZoneCount && e.Selected())
            walkers.push_back(&e);
    if (walkers.empty()) return;
    const int free = kEntitySlots - LiveEntities(g);
    for (int i = 0; i < free; ++i) {
        const Entity& w = *walkers[dice() % walkers.size()];
        EntityTemplate t(w.type, w.x, w.y, w.scale, w.depth, w.frame, w.minX, w.maxX, w.group,
                         w.flip, w.points[0], w.points[1], w.points[2], w.points[3], w.points[4],
                         w.anim, w.altAnim, w.sounds[0], w.sounds[1], w.sounds[2], w.sounds[3],
                         w.sounds[4]);
        if (w.maxX > w.minX)
            t.x = w.minX + (w.maxX - w.minX) * static_cast<float>(dice() % 1000) / 1000.0f;
        if (!g.SpawnEntity(t)) return;
        g.LiveCount(w.group, KindOfType(w.type)) += 1;
    }
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

template <typename F>
std::vector<double> Column(const std::vector<Sample>& samples, F f) {
    std::vector<double> out;
    for (const Sample& s : samples) out.push_back(f(s));
    return out;
}

struct Setup {
    const char* name;
    int width, height;
    bool rendererForEveryDraw;
};

}  // namespace

int main(int argc, char** argv) {
    bool allSlots = false;
    int half = 300;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--all-slots") == 0)
            allSlots = true;
        else
            half = std::max(1, std::atoi(argv[i]));
    }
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

    // The window's display as on a desktop without a graphics card: the
    // frames into the window's own pixels.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no SDL video: %s\n", SDL_GetError());
        return 1;
    }

    std::printf(
        "two-stage replay, busiest at poll %d with %d live entities; the %d frames around it%s,\n"
        "through the window's display on SDL's dummy video driver, unpaced; milliseconds\n",
        busiestPoll, busiest, 2 * half + 1, allSlots ? " with all 550 entity slots kept live" : "");
    std::printf("  %-44s %8s %8s %8s %6s %6s %8s %8s %9s\n", "", "frame", "frame", "cpu", "live",
                "draws", "Update", "compose", "hand-over");
    std::printf("  %-44s %8s %8s %8s %6s %6s %8s %8s %9s\n", "", "median", "99th %", "median",
                "median", "median", "median", "median", "median");
    const Setup setups[] = {
        {"800 x 600 window", 800, 600, false},
        {"1920 x 1080 window (scaled)", 1920, 1080, false},
        {"800 x 600, SDL's software renderer for all", 800, 600, true},
    };
    for (const Setup& setup : setups) {
        SDL_Window* sdl = SDL_CreateWindow("game_frame_bench", 0, 0, setup.width, setup.height, 0);
        if (!sdl) {
            std::fprintf(stderr, "no window: %s\n", SDL_GetError());
            return 1;
        }
        Frames frames;
        TimedScreens screens(frames);
        BenchWindow* display = nullptr;
        std::minstd_rand dice(1);
        std::vector<double> live;
        replay::Hooks time;
        time.screens = &screens;
        time.platform = [&](testsupport::TestPlatform& test) {
            auto window = std::make_unique<NativeWindow>(sdl);
            test.window = window.get();
            test.platform.window = std::move(window);
            auto d = std::make_unique<BenchWindow>(frames);
            display = d.get();
            display->RendererForEveryDraw(setup.rendererForEveryDraw);
            test.platform.display = std::move(d);
        };
        time.eachPoll = [&](Application& app, int poll) {
            const bool inGame = app.currentScreen == app.gameScreen;
            const bool timed = inGame && std::abs(poll - busiestPoll) <= half;
            if (timed && allSlots) FillFreeSlots(*screens.game, dice);
            if (timed) live.push_back(LiveEntities(*screens.game));
            frames.timing = timed;
            display->drawing = timed;
        };
        replay::Run(script, time);
        SDL_DestroyWindow(sdl);

        const std::vector<Sample>& s = frames.samples;
        const std::vector<double> wall = Column(s, [](const Sample& x) { return x.wall; });
        std::printf("  %-44s %8.3f %8.3f %8.3f %6.0f %6.0f %8.3f %8.3f %9.3f\n", setup.name,
                    Percentile(wall, 0.5), Percentile(wall, 0.99),
                    Percentile(Column(s, [](const Sample& x) { return x.cpu; }), 0.5),
                    Percentile(live, 0.5),
                    Percentile(Column(s, [](const Sample& x) { return double(x.draws); }), 0.5),
                    Percentile(Column(s, [](const Sample& x) { return x.update; }), 0.5),
                    Percentile(Column(s, [](const Sample& x) { return x.compose; }), 0.5),
                    Percentile(Column(s, [](const Sample& x) { return x.handOver; }), 0.5));
        std::fflush(stdout);
    }
    std::printf(
        "  frame: Update to the end of Present, wall clock (median, 99th percentile) and this\n"
        "  thread's processor time; draws: pictures drawn a frame; compose: the clear and the\n"
        "  draws; hand-over: Present (the frame finished, FramePresenter::Put into the window's\n"
        "  pixels, SDL_UpdateWindowSurface).\n");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
