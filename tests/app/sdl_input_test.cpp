// The desktop's input source on a real (dummy-driver) SDL window. SDL's key
// and button state shows only where a key is at the moment of a read; taps
// that came and went between two reads arrive as queued events, pushed here.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "platform/input_source.h"
#include "platform/pointer_motion.h"
#include "platform/sdl_window.h"

namespace {

struct SdlInputFixture : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(window.Create("input test"));
        input.Init(&source, window.Native());
    }
    void TearDown() override { input.Shutdown(); }

    static void Key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = scancode;
        SDL_PushEvent(&e);
    }
    static void Button(Uint32 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.button = button;
        SDL_PushEvent(&e);
    }

    platform::SdlWindow window;
    platform::SdlInputSource source;
    Input input;
};

}  // namespace

TEST_F(SdlInputFixture, TapsBetweenTwoPollsReadPressedThenReleased) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    const int expected[] = {1, 2, 0};
    for (int poll = 0; poll < 3; ++poll) {
        input.Poll();
        EXPECT_EQ(input.keys[dik::kEscape], expected[poll]) << "poll " << poll;
        EXPECT_EQ(input.buttons[0], expected[poll]) << "poll " << poll;
        EXPECT_EQ(input.buttons[1], expected[poll]) << "poll " << poll;
        EXPECT_EQ(input.buttons[2], 0);
        EXPECT_EQ(input.keys[dik::kM], 0);
    }
}

TEST_F(SdlInputFixture, KeyRepeatsAndUnmappedKeysAreNoTaps) {
    // Repeats come only while a key is held, which the state already shows.
    Key(SDL_KEYDOWN, SDL_SCANCODE_M, true);
    Key(SDL_KEYDOWN, SDL_SCANCODE_AUDIOPLAY);
    input.Poll();
    for (int k = 0; k < 256; ++k) EXPECT_EQ(input.keys[k], 0) << "key " << k;
}

// The desktop source's motion: a relative mouse's reports as they stand,
// else the distance the system's pointer moved, in picture pixels. The
// picture (800 x 600) is scaled to fit the window with its shape kept.
namespace {
struct Read {
    int x, y;      // the pointer, in window pixels
    int relX = 0;  // what a relative mouse reported
    int relY = 0;
    bool known = true;
};
// The motion each read gives, summed.
std::pair<int, int> Motion(int windowWidth, int windowHeight, const std::vector<Read>& reads) {
    platform::PointerMotion motion(800, 600);
    int sumX = 0, sumY = 0;
    for (const Read& r : reads) {
        platform::PointerMotion::Pointer p;
        p.known = r.known;
        p.x = r.x;
        p.y = r.y;
        p.windowWidth = windowWidth;
        p.windowHeight = windowHeight;
        int dx = r.relX, dy = r.relY;
        motion.Read(dx, dy, p);
        sumX += dx;
        sumY += dy;
    }
    return {sumX, sumY};
}
}  // namespace

TEST(PointerMotion, ThePointersDistanceInPicturePixels) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<Read> reads;
        int dx, dy;
    };
    const Case cases[] = {
        {"a plain window", 800, 600, {{400, 300}, {254, 555}}, -146, 255},
        {"full screen, pillarboxed at 1.8", 1920, 1080, {{960, 540}, {697, 999}}, -146, 255},
        {"letterboxed at 1", 800, 1000, {{400, 500}, {300, 700}}, -100, 200},
        {"scaled by 2", 1600, 1200, {{800, 600}, {790, 590}, {780, 580}}, -10, -10},
        // What is left of a picture pixel is kept: nine desktop pixels are five.
        {"single pixels at 1.8",
         1920,
         1080,
         {{960, 540},
          {961, 541},
          {962, 542},
          {963, 543},
          {964, 544},
          {965, 545},
          {966, 546},
          {967, 547},
          {968, 548},
          {969, 549}},
         5,
         5},
        {"to and fro at 1.8",
         1920,
         1080,
         {{960, 540}, {961, 540}, {960, 540}, {961, 540}, {960, 540}},
         0,
         0},
        // The first read only finds the pointer.
        {"one read", 800, 600, {{10, 10}}, 0, 0},
        // Without the focus the pointer goes where it likes; it starts afresh.
        {"focus lost and back",
         800,
         600,
         {{400, 300}, {0, 0, 0, 0, false}, {100, 100}, {110, 100}},
         10,
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Motion(c.width, c.height, c.reads), std::make_pair(c.dx, c.dy)) << c.what;
}

TEST(PointerMotion, ARelativeMouseMovesAsItReports) {
    // At 1.8 its 30 counts stay 30 picture pixels. The pointer it moved is no
    // motion of its own, in that read nor the next (where it may arrive
    // late); after those the pointer's distance counts again.
    const std::vector<Read> reads = {{960, 540}, {990, 560, 30, 20}, {1000, 560}, {1018, 560}};
    EXPECT_EQ(Motion(1920, 1080, {reads[0], reads[1]}), std::make_pair(30, 20));
    EXPECT_EQ(Motion(1920, 1080, {reads[0], reads[1], reads[2]}), std::make_pair(30, 20));
    EXPECT_EQ(Motion(1920, 1080, reads), std::make_pair(40, 20));
}
