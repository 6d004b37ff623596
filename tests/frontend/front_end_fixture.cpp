/*
 * Runs the application frame by frame under a test's control. SetUp builds the platform and
 * initialises the application, EnterScreen makes a screen current, and Frame then feeds it one
 * input snapshot, updates it and draws it. ClickAt and PressKey are sequences of Frame calls. The
 * pixel helpers reduce texels to the screen's RGB565 so that a presented frame can be compared
 * with its source picture.
 */
#include "front_end_fixture.h"

#include <cstdlib>

#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "frontend/language_screen.h"
#include "frontend/menu_screen.h"
#include "platform/audio.h"
#include "platform/display_surface.h"

namespace frontendtest {

// GTEST_SKIP and ASSERT_TRUE return from this function alone, so a derived SetUp goes on running
// and has to test IsSkipped itself. started_ stays false on those paths, which keeps TearDown from
// shutting down an application that was not initialised.
void FrontEnd::SetUp() {
    if (!testsupport::LinkGeneratedContent(dir_.Path())) {
        GTEST_SKIP() << "no generated content";
    }
    test_ = testsupport::MakeTestPlatform(dir_.Path());
    // Time moves on with every poll, as in a running program.
    test_->input->beforeRead = [this]() {
        // The clock moves before the hook runs, so beforePoll sees the new time. A screen that
        // polls while it waits for the timer gets past its wait because of this step.
        test_->clock->AdvanceMs(16.0);
        if (beforePoll) beforePoll();
    };
    if (test_->platform.start) {
        ASSERT_TRUE(test_->platform.start());
    }
    started_ = true;
    app_.Init(test_->platform, screens_);
}

void FrontEnd::TearDown() {
    if (!started_) return;
    // A non-null soundBank marks a screen that has been entered. Leave has to come before
    // Shutdown.
    if (app_.currentScreen && app_.currentScreen->soundBank) app_.currentScreen->Leave();
    app_.Shutdown();
    if (test_->platform.stop) test_->platform.stop();
}

platform::SurfaceDisplay& FrontEnd::Display() {
    return *static_cast<platform::SurfaceDisplay*>(test_->platform.display.get());
}

LanguageScreen& FrontEnd::Language() {
    return *static_cast<LanguageScreen*>(app_.languageScreen);
}
MenuScreen& FrontEnd::Menu() {
    return *static_cast<MenuScreen*>(app_.menuScreen);
}

// Entering the current screen again leaves it first, so a test can restart a screen. No poll
// happens here, so button and key states carry over into the new screen.
void FrontEnd::EnterScreen(Screen* screen) {
    if (app_.currentScreen && app_.currentScreen->soundBank) app_.currentScreen->Leave();
    app_.currentScreen = screen;
    screen->Enter();
}

// A screen must have been entered before. Any code but kStay skips the drawing, so frames counted
// during such a call were presented by the screen itself.
int FrontEnd::Frame(platform::InputSnapshot snapshot) {
    Script().Push(snapshot);
    app_.input->Poll();
    int code = app_.currentScreen->Update();
    if (code == kStay) {
        if (app_.renderer->BeginScene()) {
            app_.currentScreen->Render();
            app_.renderer->EndScene();
        }
        app_.renderer->Present();
    }
    return code;
}

platform::InputSnapshot FrontEnd::At(int x, int y, bool buttonDown) {
    platform::InputSnapshot s;
    // The movement is relative: with the cursor at (400, 300), At(150, 560) moves by (-250, 260).
    // Build each snapshot just before its frame, or the deltas add up.
    s.Move(x - app_.input->cursorX, y - app_.input->cursorY);
    if (buttonDown) s.Button(0);
    return s;
}

int FrontEnd::ClickAt(int x, int y) {
    Frame(At(x, y));
    Frame(At(x, y, true));
    return Frame(At(x, y, true));
}

int FrontEnd::PressKey(int code) {
    platform::InputSnapshot down;
    down.Key(code);
    int result = Frame(down);
    if (result != kStay) return result;
    return Frame();
}

int FrontEnd::Plays(const std::string& sound) const {
    int n = 0;
    for (const platform::AudioEvent& e : test_->audio->EventsFor(sound))
        if (e.kind == platform::AudioEventKind::Play) ++n;
    return n;
}

int FrontEnd::Presented() {
    return Display().frames;
}

uint16_t FrontEnd::ScreenPixel(int x, int y) {
    return Display().Pixel(x, y);
}

namespace {
void TexelRgba(const Texture& t, int x, int y, int& r, int& g, int& b, int& a) {
    const uint8_t* row = t.Texels() + static_cast<size_t>(y) * t.Pitch();
    if (t.format == kFormatA4R4G4B4) {
        uint16_t v = static_cast<uint16_t>(row[2 * x] | (row[2 * x + 1] << 8));
        // Multiplying by 17 spreads 4 bits over the full byte: 0 stays 0, 8 becomes 136 and 15
        // becomes 255.
        a = ((v >> 12) & 15) * 17;
        r = ((v >> 8) & 15) * 17;
        g = ((v >> 4) & 15) * 17;
        b = (v & 15) * 17;
    } else {  // 32-bit, bytes blue, green, red, alpha
        b = row[4 * x];
        g = row[4 * x + 1];
        r = row[4 * x + 2];
        a = row[4 * x + 3];
    }
}
}  // namespace

uint16_t FrontEnd::TexelAs565(const Texture& t, int x, int y) {
    int r, g, b, a;
    TexelRgba(t, x, y, r, g, b, a);
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

bool FrontEnd::TexelOpaque(const Texture& t, int x, int y) {
    int r, g, b, a;
    TexelRgba(t, x, y, r, g, b, a);
    return a == 255;
}

bool FrontEnd::FindContrast(const Texture& a, int ax, int ay, const Texture& b, int bx, int by,
                            int w, int h, int screenX, int screenY, int& ox, int& oy) {
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            int sx = screenX + x, sy = screenY + y;
            // The cursor must already be where the compared frame has it, because this skips the
            // square around its present position.
            if (std::abs(sx - app_.input->cursorX) < 32 && std::abs(sy - app_.input->cursorY) < 32)
                continue;
            if (!TexelOpaque(a, ax + x, ay + y) || !TexelOpaque(b, bx + x, by + y)) continue;
            uint16_t p = TexelAs565(a, ax + x, ay + y), q = TexelAs565(b, bx + x, by + y);
            // Four steps is more than twice the tolerance of Near565, so no screen pixel can pass
            // for both pictures.
            auto far = [](int u, int v) { return std::abs(u - v) >= 4; };
            if (far(p >> 11, q >> 11) || far((p >> 5) & 63, (q >> 5) & 63) || far(p & 31, q & 31)) {
                ox = x;
                oy = y;
                return true;
            }
        }
    }
    return false;
}

::testing::AssertionResult FrontEnd::Shows(const Texture& t, int tx, int ty, int x, int y) {
    uint16_t want = TexelAs565(t, tx, ty), got = ScreenPixel(x, y);
    if (Near565(want, got)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                         << got << ", the picture's texel is " << want;
}

// Channels are compared one by one because packed values mislead: 0x0800 and 0x07FF differ by 1 as
// numbers, yet green is 0 against 63.
bool Near565(uint16_t a, uint16_t b) {
    auto close = [](int p, int q) { return std::abs(p - q) <= 1; };
    return close(a >> 11, b >> 11) && close((a >> 5) & 63, (b >> 5) & 63) && close(a & 31, b & 31);
}

}  // namespace frontendtest
