#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/pointer_motion.h"

namespace platform {

// Result of one immediate read of a device.
enum class ReadResult { Ok, Lost, Failed };

// One immediate read of the keyboard and of the mouse.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Takes the devices (the mouse relative and confined to the window); the
    // mouse's motion is read in pixels of the picture of this size, which the
    // window shows scaled to fit.
    virtual bool Open(void* nativeWindow, int pictureWidth, int pictureHeight) = 0;
    virtual void Close() = 0;
    // 256 bytes by DirectInput key code (engine/app/key_codes.h names them),
    // bit 7 = down.
    virtual ReadResult ReadKeyboard(uint8_t keys[256]) = 0;
    // Motion since the last read (picture pixels) and the four buttons in the
    // order left, right, middle, fourth.
    virtual ReadResult ReadMouse(int& dx, int& dy, uint8_t buttons[4]) = 0;
    // Tries to take a lost device back.
    virtual bool Reacquire() = 0;
};

// The real devices, read from SDL's state (events are pumped on every read).
// A key or button that went down and up again since the last read reads as
// down once, so that a tap shorter than a frame is not lost. The motion is
// a relative mouse's, or else the distance the system's pointer moved
// (PointerMotion).
class SdlInputSource : public InputSource {
  public:
    ~SdlInputSource() override;
    bool Open(void* nativeWindow, int pictureWidth, int pictureHeight) override;
    void Close() override;
    ReadResult ReadKeyboard(uint8_t keys[256]) override;
    ReadResult ReadMouse(int& dx, int& dy, uint8_t buttons[4]) override;
    bool Reacquire() override { return true; }

  private:
    static int Watch(void* self, union SDL_Event* event);

    void* window_ = nullptr;  // the SDL_Window
    PointerMotion motion_;
    bool watching_ = false;
    std::mutex lock_;  // events may be queued from another thread
    std::array<bool, 256> pressedKeys_{};
    std::array<bool, 4> pressedButtons_{};
};

// DirectInput key code for an SDL scancode; 0 for keys without one.
int DikFromScancode(int scancode);

// One snapshot of both devices, as a poll reads it.
struct InputSnapshot {
    std::array<uint8_t, 256> keys{};
    int dx = 0;
    int dy = 0;
    std::array<uint8_t, 4> buttons{};

    InputSnapshot& Key(int code, bool down = true) {
        keys[code] = down ? 0x80 : 0;
        return *this;
    }
    InputSnapshot& Button(int b, bool down = true) {
        buttons[b] = down ? 0x80 : 0;
        return *this;
    }
    InputSnapshot& Move(int x, int y) {
        dx = x;
        dy = y;
        return *this;
    }
};

// The test substitute: one snapshot per poll; once the script is used up,
// every key and button reads up and the mouse stands still.
class ScriptedInputSource : public InputSource {
  public:
    bool Open(void*, int, int) override { return !failOpen; }
    void Close() override {}
    ReadResult ReadKeyboard(uint8_t keys[256]) override;
    ReadResult ReadMouse(int& dx, int& dy, uint8_t buttons[4]) override;
    bool Reacquire() override {
        ++reacquires;
        return true;
    }

    void Push(const InputSnapshot& s) { script.push_back(s); }
    void PushRepeated(const InputSnapshot& s, int polls) {
        for (int i = 0; i < polls; ++i) script.push_back(s);
    }

    std::deque<InputSnapshot> script;
    InputSnapshot current;
    std::function<void()> beforeRead;  // runs before every keyboard read (one per poll)
    bool failOpen = false;
    // The next reads of each device report this, one per read, before reading normally.
    std::deque<ReadResult> keyboardFaults;
    std::deque<ReadResult> mouseFaults;
    int polls = 0;
    int reacquires = 0;
};

}  // namespace platform
