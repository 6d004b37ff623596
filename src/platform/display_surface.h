#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display_composed.h"
#include "platform/frame_present.h"

struct SDL_Surface;

namespace platform {

// The test display: frames composed as on the desktop, the finished frame
// kept on an RGB565 surface (800 x 600 unless told) whose pixels can be read
// back. A surface of another size than the screen gets the frames scaled, as
// a window does.
class SurfaceDisplay : public ComposedDisplay {
  public:
    SurfaceDisplay(int width = 800, int height = 600);
    ~SurfaceDisplay() override;

    std::vector<DeviceInfo> Devices() override;
    bool OutputSize(int& width, int& height) override;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The RGB565 value of one pixel of the drawn frame (0 outside it).
    uint16_t Pixel(int x, int y);
    // The same pixel widened to 8-bit red, green and blue.
    void PixelRgb(int x, int y, uint8_t& r, uint8_t& g, uint8_t& b);
    // The whole frame as rows of 8-bit red, green, blue.
    std::vector<uint8_t> FrameRgb();
    int frames = 0;  // frames presented
    // Frames presented while pacing was off (shown at once, as a loading
    // screen's), and whether it is on now.
    int unpacedFrames = 0;
    bool paced = true;
    void PaceFrames(bool on) override { paced = on; }
    // False: frames are begun, ended and presented, but nothing is drawn on
    // them, which spares long runs the drawing time; the screens draw as
    // ever and the surface keeps the last frame drawn.
    bool drawing = true;
    // False: SDL's software renderer draws every picture, the reference the
    // compositor's own drawing is compared with.
    bool ownBlends = true;

    bool BeginFrame() override;
    bool Draw(DisplayTexture& texture, const PixelRect& source, float x, float y, float w, float h,
              float alpha, bool flipX, bool flipY) override;
    bool DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx, float cy, float w,
                     float h, float alpha, double degrees) override;

  protected:
    bool OpenOutput(void* nativeWindow, int device, int width, int height) override;
    void CloseOutput() override;
    bool ShowFrame() override;

  private:
    // The surface read back: the compositor's own frame when it has the
    // screen's size, else the scaled copy.
    SDL_Surface* Output();

    int width_;
    int height_;
    bool scaled_ = false;
    SDL_Surface* surface_ = nullptr;  // the scaled frames
    FramePresenter presenter_;
};

std::unique_ptr<SurfaceDisplay> MakeSurfaceDisplay();

}  // namespace platform
