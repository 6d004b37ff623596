#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/screen.h"
#include "platform/input_source.h"
#include "program/program.h"
#include "scenario_driver.h"
#include "test_platform.h"

class Texture;
class MenuScreen;
class LanguageScreen;
namespace platform {
class SurfaceDisplay;
}

namespace frontendtest {

// The real Application on the test platform with the generated content,
// initialised but not run: a test enters a screen itself and drives its
// frames one poll at a time.
class FrontEnd : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Application& App() { return app_; }
    Input& In() { return *app_.input; }
    platform::ScriptedInputSource& Script() { return *test_->input; }
    platform::SurfaceDisplay& Display();
    LanguageScreen& Language();
    MenuScreen& Menu();

    // Enters a screen as the frame loop would (leaving the current one).
    void EnterScreen(Screen* screen);
    // One pass of the frame loop: a poll of this snapshot, Update, and when
    // it answers 0 a drawn and presented frame. Answers Update's code.
    int Frame(platform::InputSnapshot snapshot = {});
    // A snapshot that moves the cursor from where it is to (x, y).
    platform::InputSnapshot At(int x, int y, bool buttonDown = false);
    // Frames that move to (x, y), press there (state 1) and hold (state 3);
    // answers the code of the holding frame.
    int ClickAt(int x, int y);
    // Frames with a key pressed, then released.
    int PressKey(int code);
    // Number of plays of an effect by its file name.
    int Plays(const std::string& sound) const;
    // Frames presented so far.
    int Presented();

    // RGB565 of a presented screen pixel, and of a texel of a texture as the
    // RGB565 screen would show it drawn opaque.
    uint16_t ScreenPixel(int x, int y);
    static uint16_t TexelAs565(const Texture& texture, int x, int y);
    static bool TexelOpaque(const Texture& texture, int x, int y);
    // A point (ox, oy) of a w x h picture where picture a (from its corner
    // ax, ay) and picture b (from bx, by) are both opaque and clearly differ,
    // and which, put at (screenX, screenY), lies away from the mouse pointer.
    // False when the two pictures look alike everywhere.
    bool FindContrast(const Texture& a, int ax, int ay, const Texture& b, int bx, int by, int w,
                      int h, int screenX, int screenY, int& ox, int& oy);
    // The screen shows picture t's texel (tx, ty) at (x, y).
    ::testing::AssertionResult Shows(const Texture& t, int tx, int ty, int x, int y);

    // Runs before every poll, also inside a screen's own waiting loops.
    std::function<void()> beforePoll;

    testsupport::TempDir dir_;
    std::unique_ptr<testsupport::TestPlatform> test_;
    Application app_;
    ProgramScreens screens_;
    bool started_ = false;
};

// Two 565 colours that the picture conversions may round one step apart.
bool Near565(uint16_t a, uint16_t b);

// The whole-program scenario driver, which the game's tests also use.
using Driver = testsupport::Driver;

}  // namespace frontendtest
