#pragma once
#include <cstdint>
#include <vector>

#include "platform/display_composed.h"
#include "platform/frame_pacing.h"
#include "platform/frame_present.h"
#include "platform/message_box.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Rect;

namespace platform {

// The desktop's display: frames composed on the processor, each finished
// frame handed to the window once and scaled there to the window's size.
// A graphics card takes it as one texture and scales it, waiting for the
// display's refresh; without one (or with an OpenGL that draws in software,
// which costs more than it saves) the frame goes straight into the window's
// own pixels, and a limiter sleeps to the refresh rate.
class WindowDisplay : public ComposedDisplay {
  public:
    ~WindowDisplay() override;
    std::vector<DeviceInfo> Devices() override;
    bool OutputSize(int& width, int& height) override;
    void PaceFrames(bool on) override;

    // How the frames reach the window: "texture" or "window pixels".
    const char* Path() const { return renderer_ ? "texture" : "window pixels"; }
    // Frames shown at most this often (Hz).
    int RefreshRate() const { return refresh_; }

  protected:
    bool OpenOutput(void* nativeWindow, int device, int width, int height) override;
    void CloseOutput() override;
    bool ShowFrame() override;

  private:
    // The window's own pixels to draw the frames into; false where the
    // system has none.
    bool WindowPixels();
    void DropRenderer();
    void Limit();
    // Whether presents that are said to wait for the refresh really do: some
    // software OpenGLs wait for a timer of their own, a little quicker.
    void CheckVsync();
    // Diagnostic notes: how frames go out, and how many a second.
    void Count();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // the graphics card's, when it takes the frames
    SDL_Texture* stream_ = nullptr;     // the frame on the card
    bool vsync_ = false;                // presents wait for the refresh
    bool vsyncChecked_ = false;
    std::vector<uint64_t> presents_;  // counter values of the presents checked
    bool pacing_ = true;
    int refresh_ = 60;
    FramePacer pacer_;
    FramePresenter presenter_;
    std::vector<PixelRect> written_;  // what the last frame changed
    std::vector<SDL_Rect> rects_;
    int sinceWhole_ = 0;  // frames since the whole frame was last sent
    StderrDebugSink notes_;
    uint64_t countStart_ = 0;  // counter value at which the frames counted began
    int counted_ = 0;          // frames shown since
    int unpaced_ = 0;          // frames shown unpaced since pacing was last on
};

}  // namespace platform
