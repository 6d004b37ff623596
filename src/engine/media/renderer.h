#pragma once
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace platform {
class Window;
}

// Picks the most capable device that can draw the game's sprites (alpha
// blending, linear filtering, alpha modulation); -1 when none can.
int ChooseDevice(const std::vector<platform::DeviceInfo>& devices);

// The one display device of the program: opened once for the 800 x 600
// screen, given back at shutdown.
class Renderer {
  public:
    // Opens the platform's display; false when drawing cannot be clipped to
    // the screen. Other failures throw Error.
    bool Init(platform::Window* window, int width, int height, int colourBits, bool windowed);
    bool Present();
    // Off: presented frames are shown at once instead of one a refresh.
    void PaceFrames(bool on);
    void Release();
    bool BeginScene();
    void EndScene();

    int32_t width = 0;
    int32_t height = 0;
    int32_t colourBits = 0;
    bool windowed = false;
    platform::Display* display = nullptr;  // the platform's display while open
    int device = -1;                       // the device it was opened on
};
