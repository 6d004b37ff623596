/*
 * Turns raw device reads into key and button states and a cursor kept within bounds. Poll does
 * nothing until Init has attached a source; after that it reads the keyboard, then the mouse, and
 * advances the states through Step. The last raw reads are kept so that Reset can tell keys still
 * held down from fresh presses.
 */
#include "engine/app/input.h"

#include <climits>
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/screen_size.h"
#include "platform/input_source.h"

namespace {
// One re-acquire per device and poll: the mouse cannot be taken back while
// the window is in the background, and waiting loops poll without a pump.
constexpr int kReadAttempts = 2;
}  // namespace

Input::Input() : minX(INT_MIN), minY(INT_MIN), maxX(INT_MAX), maxY(INT_MAX) {
    // Both arrays must be cleared before Reset, which reads them to decide what counts as held.
    std::memset(lastKeys_, 0, sizeof lastKeys_);
    std::memset(lastButtons_, 0, sizeof lastButtons_);
    Reset();
}

void Input::Init(platform::InputSource* source, void* nativeWindow) {
    if (!source) throw Error("Could not create DirectInput");
    if (!source->Open(nativeWindow, kScreenWidth, kScreenHeight))
        throw Error("Could not acquire mouse device");
    // Stored only once Open has succeeded, because Poll and Shutdown take a non-null source_ as an
    // open one.
    source_ = source;
}

// The corners may come in any order. The cursor itself moves inside new bounds only at the next
// Clamp, in Poll or SetPosition.
void Input::SetBounds(int x1, int y1, int x2, int y2) {
    minX = x1 < x2 ? x1 : x2;
    maxX = x1 < x2 ? x2 : x1;
    minY = y1 < y2 ? y1 : y2;
    maxY = y1 < y2 ? y2 : y1;
}

// A key down for three polls and then let go reads 1, 3, 3, 2, 0. Pressed again right after the
// release, it goes from 2 straight to 1.
int32_t Input::Step(int32_t before, bool down) {
    switch (before) {
        case 0:
            return down ? 1 : 0;
        case 1:
            return down ? 3 : 2;
        case 3:
            return down ? 3 : 2;
        case 2:
            return down ? 1 : 0;
        default:
            return down ? 1 : 0;
    }
}

void Input::UpdateKeyState(int key, bool down) {
    if (key < 0 || key > 255) return;
    keys[key] = Step(keys[key], down);
}

void Input::Clamp() {
    if (cursorX >= maxX) cursorX = maxX;
    if (cursorY >= maxY) cursorY = maxY;
    if (cursorX <= minX) cursorX = minX;
    if (cursorY <= minY) cursorY = minY;
}

bool Input::Poll() {
    if (!source_) return false;

    platform::ReadResult r = platform::ReadResult::Failed;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        r = source_->ReadKeyboard(keyboardState);
        if (r != platform::ReadResult::Lost) break;
        source_->Reacquire();
    }
    // A failed keyboard read leaves all states as they were and skips the mouse.
    if (r != platform::ReadResult::Ok) return false;
    for (int k = 0; k < 256; ++k) {
        bool down = (keyboardState[k] & 0x80) != 0;
        UpdateKeyState(k, down);
        if (!down) keyHeldFromBefore[k] = false;
    }
    std::memcpy(lastKeys_, keyboardState, sizeof lastKeys_);

    int dx = 0, dy = 0;
    uint8_t mouseButtons[4] = {0, 0, 0, 0};
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        // Cleared for each attempt, so nothing from a lost read is added to the movement.
        dx = dy = 0;
        std::memset(mouseButtons, 0, sizeof mouseButtons);
        r = source_->ReadMouse(dx, dy, mouseButtons);
        if (r != platform::ReadResult::Lost) break;
        source_->Reacquire();
    }
    // At this point the keys have already advanced, while the cursor and buttons keep their
    // previous values.
    if (r != platform::ReadResult::Ok) return false;

    // The cast cuts toward zero and the remainder is not carried over: at sensitivity 0.5 a dx of
    // 3 moves 1 pixel and a dx of 1 moves none.
    cursorX += static_cast<int32_t>(static_cast<float>(dx) * sensitivity);
    cursorY += static_cast<int32_t>(static_cast<float>(dy) * sensitivity);
    Clamp();
    for (int b = 0; b < 4; ++b) {
        bool down = (mouseButtons[b] & 0x80) != 0;
        buttons[b] = Step(buttons[b], down);
        if (!down) buttonHeldFromBefore[b] = false;
    }
    std::memcpy(lastButtons_, mouseButtons, sizeof lastButtons_);
    return true;
}

void Input::SetPosition(int x, int y) {
    cursorX = x;
    cursorY = y;
    Clamp();
}

void Input::Reset() {
    SetPosition(0, 0);
    std::memset(keyboardState, 0, sizeof keyboardState);
    // Keys and buttons still down from before read as held until they are
    // released, so the press that left one screen does not act on the next.
    for (int k = 0; k < 256; ++k) {
        keyHeldFromBefore[k] = (lastKeys_[k] & 0x80) != 0;
        // Starting from 3, a key carried over steps to 2 when released, in the same poll that
        // clears its flag.
        keys[k] = keyHeldFromBefore[k] ? 3 : 0;
    }
    for (int b = 0; b < 4; ++b) {
        buttonHeldFromBefore[b] = (lastButtons_[b] & 0x80) != 0;
        buttons[b] = buttonHeldFromBefore[b] ? 3 : 0;
    }
}

void Input::Shutdown() {
    if (source_) source_->Close();
    source_ = nullptr;
}
