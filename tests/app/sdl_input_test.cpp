// The desktop's input source on a real (dummy-driver) SDL window. SDL's key
// and button state shows only where a key is at the moment of a read; taps
// that came and went between two reads arrive as queued events, pushed here.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "platform/input_source.h"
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
