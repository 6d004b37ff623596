#pragma once
#include <cstdint>

namespace platform {
class InputSource;
}

// Mouse and keyboard, read once per poll. Each key and button has a state:
// 0 up, 1 pressed in this poll, 3 held, 2 released in this poll.
class Input {
  public:
    Input();
    void Init(platform::InputSource* source, void* nativeWindow);
    void SetBounds(int x1, int y1, int x2, int y2);
    bool Poll();
    void UpdateKeyState(int key, bool down);
    void SetPosition(int x, int y);
    void Reset();
    void Shutdown();

    int32_t cursorX = 0;
    int32_t cursorY = 0;
    int32_t minX, minY, maxX, maxY;
    float sensitivity = 1.0f;
    uint8_t keyboardState[256];
    int32_t keys[256];
    int32_t buttons[4];
    // True for a key or button that was already down when Reset ran, until it
    // is released: it reads held (3) but was never pressed on this screen.
    bool keyHeldFromBefore[256];
    bool buttonHeldFromBefore[4];

  private:
    static int32_t Step(int32_t before, bool down);
    void Clamp();

    platform::InputSource* source_ = nullptr;
    // What the devices reported at the last poll: a key or button that is
    // still down when Reset runs reads as held, not as a fresh press.
    uint8_t lastKeys_[256];
    uint8_t lastButtons_[4];
};
