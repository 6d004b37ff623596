#pragma once
#include <cstdint>

namespace platform {
class Window;
}

// The one display device of the program.
// (Interim: draws nothing until the display layer lands.)
class Renderer {
public:
    bool Init(platform::Window* window, int width, int height, int colourBits, bool windowed);
    bool Present();
    void Release();
    bool BeginScene();
    void EndScene();

    int32_t width = 0;
    int32_t height = 0;
    int32_t colourBits = 0;
    bool windowed = false;
};
