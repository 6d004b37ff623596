#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// DirectInput-style key codes (PC set-1 scan codes, 0x80 added for E0 keys).
namespace dik {
constexpr int kEscape = 0x01;
constexpr int k1 = 0x02;
constexpr int k0 = 0x0B;
constexpr int kMinus = 0x0C;
constexpr int kBackspace = 0x0E;
constexpr int kTab = 0x0F;
constexpr int kQ = 0x10;
constexpr int kW = 0x11;
constexpr int kE = 0x12;
constexpr int kR = 0x13;
constexpr int kT = 0x14;
constexpr int kY = 0x15;
constexpr int kU = 0x16;
constexpr int kI = 0x17;
constexpr int kO = 0x18;
constexpr int kP = 0x19;
constexpr int kReturn = 0x1C;
constexpr int kLeftCtrl = 0x1D;
constexpr int kA = 0x1E;
constexpr int kS = 0x1F;
constexpr int kD = 0x20;
constexpr int kF = 0x21;
constexpr int kG = 0x22;
constexpr int kH = 0x23;
constexpr int kJ = 0x24;
constexpr int kK = 0x25;
constexpr int kL = 0x26;
constexpr int kLeftShift = 0x2A;
constexpr int kZ = 0x2C;
constexpr int kX = 0x2D;
constexpr int kC = 0x2E;
constexpr int kV = 0x2F;
constexpr int kB = 0x30;
constexpr int kN = 0x31;
constexpr int kM = 0x32;
constexpr int kPeriod = 0x34;
constexpr int kRightShift = 0x36;
constexpr int kSpace = 0x39;
constexpr int kF1 = 0x3B;
constexpr int kF10 = 0x44;
constexpr int kNumpadEnter = 0x9C;
constexpr int kUp = 0xC8;
constexpr int kLeft = 0xCB;
constexpr int kRight = 0xCD;
constexpr int kDown = 0xD0;
constexpr int kDelete = 0xD3;
}  // namespace dik

// Result of one immediate read of a device.
enum class ReadResult { Ok, Lost, Failed };

// One immediate read of the keyboard and of the mouse.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Takes the devices (the mouse relative and confined to the window).
    virtual bool Open(void* nativeWindow) = 0;
    virtual void Close() = 0;
    // 256 bytes by key code, bit 7 = down.
    virtual ReadResult ReadKeyboard(uint8_t keys[256]) = 0;
    // Motion since the last read and the four buttons in the order left, right, middle, fourth.
    virtual ReadResult ReadMouse(int& dx, int& dy, uint8_t buttons[4]) = 0;
    // Tries to take a lost device back.
    virtual bool Reacquire() = 0;
};

// The real devices, read from SDL's state (events are pumped on every read).
// A key or button that went down and up again since the last read reads as
// down once, so that a tap shorter than a frame is not lost.
class SdlInputSource : public InputSource {
  public:
    ~SdlInputSource() override;
    bool Open(void* nativeWindow) override;
    void Close() override;
    ReadResult ReadKeyboard(uint8_t keys[256]) override;
    ReadResult ReadMouse(int& dx, int& dy, uint8_t buttons[4]) override;
    bool Reacquire() override { return true; }

  private:
    static int Watch(void* self, union SDL_Event* event);

    bool watching_ = false;
    std::mutex lock_;  // events may be queued from another thread
    std::array<bool, 256> pressedKeys_{};
    std::array<bool, 4> pressedButtons_{};
};

// Key code for an SDL scancode; 0 for keys without one.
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
    bool Open(void*) override { return !failOpen; }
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
