#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display_sdl.h"

struct SDL_Surface;

namespace platform {

// The test display: SDL's software renderer drawing on an RGB565 surface
// (800 x 600 unless told) whose pixels can be read back. A surface of another
// size than the screen gets the screen's frames scaled, as a window does.
class SurfaceDisplay : public SdlDisplay {
  public:
    SurfaceDisplay(int width = 800, int height = 600);
    ~SurfaceDisplay() override;

    std::vector<DeviceInfo> Devices() override;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The RGB565 value of one pixel of the drawn frame (0 outside it).
    uint16_t Pixel(int x, int y);
    // The same pixel widened to 8-bit red, green and blue.
    void PixelRgb(int x, int y, uint8_t& r, uint8_t& g, uint8_t& b);
    // The whole frame as rows of 8-bit red, green, blue.
    std::vector<uint8_t> FrameRgb();
    int frames = 0;  // frames presented
    // False: frames are begun, ended and presented, but nothing is drawn on
    // them, which spares long runs the software renderer's time; the screens
    // draw as ever and the surface keeps the last frame drawn.
    bool drawing = true;
    // False: blended copies go through SDL's renderer too, as the reference
    // the display's own blending is compared with.
    bool ownBlends = true;

    bool BeginFrame() override;
    bool Draw(DisplayTexture& texture, const PixelRect& source, float x, float y, float w, float h,
              float alpha, bool flipX, bool flipY) override;
    bool DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx, float cy, float w,
                     float h, float alpha, double degrees) override;
    bool Present() override;

  protected:
    SDL_Renderer* MakeRenderer(void* nativeWindow, int device) override;
    bool ComposesFrames(int width, int height) override;
    bool BlendCopy(const SdlDisplayTexture& texture, const PixelRect& source, int x,
                   int y) override;
    bool BlendScaledCopy(const SdlDisplayTexture& texture, const PixelRect& source,
                         const PixelRect& target, const PixelRect& area, bool flipX,
                         bool flipY) override;

  private:
    void Flush();
    // The surface's pixels from (x, y) on, once queued draws are done; null
    // when the renderer's frames are not drawn straight on the surface.
    uint8_t* DirectPixels(int x, int y);

    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
};

std::unique_ptr<SurfaceDisplay> MakeSurfaceDisplay();

}  // namespace platform
