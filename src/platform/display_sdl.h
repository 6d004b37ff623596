#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "platform/display.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlDisplay;

// A texture of an SDL renderer; it forgets its SDL texture when the display
// closes first, so that a late destruction never touches a freed renderer.
class SdlDisplayTexture : public DisplayTexture {
  public:
    // The CPU copy starts zeroed unless the caller fills every texel at once.
    SdlDisplayTexture(SdlDisplay* owner, SDL_Texture* texture, int width, int height, int format,
                      bool zeroed);
    ~SdlDisplayTexture() override;
    bool Upload() override;

    SDL_Texture* Native() const { return texture_; }
    void Detach();  // the display is closing

    // Per row, the spans of texels that change the screen when blended:
    // row y's are spans[first[y]] up to spans[first[y + 1]]. Made on first
    // use, dropped when the texels are uploaded again.
    struct Span {
        int from, to;
    };
    struct Runs {
        std::vector<uint32_t> first;
        std::vector<Span> spans;
    };
    const Runs& VisibleRuns() const;

    int alphaMod = 255;      // the alpha mod set on the SDL texture
    int blendMode = -1;      // the blend mode set on the SDL texture
    bool streaming = false;  // the SDL texture can be locked

  private:
    SdlDisplay* owner_;
    SDL_Texture* texture_;
    mutable Runs runs_;
};

// Blends source of a picture drawn as ARGB8888 (with per-texel alpha) onto
// RGB565 pixels as SDL's software renderer does; false for other formats.
bool BlendOnRgb565(const SdlDisplayTexture& texture, const PixelRect& source, uint8_t* screen,
                   int screenPitch);

// The same for source stretched onto target and maybe mirrored, of which
// only what lies in area is drawn; screen is the whole screen's pixels.
bool BlendScaledOnRgb565(const SdlDisplayTexture& texture, const PixelRect& source,
                         const PixelRect& target, const PixelRect& area, bool flipX, bool flipY,
                         uint8_t* screen, int screenPitch);

// Drawing through an SDL renderer: on a window, or (SurfaceDisplay) on a surface.
class SdlDisplay : public Display {
  public:
    SdlDisplay() = default;
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    std::vector<DeviceInfo> Devices() override;
    bool Open(void* nativeWindow, int device, int width, int height) override;
    bool SetClip(int width, int height) override;
    bool SetFiltering(bool linear) override;
    bool OutputSize(int& width, int& height) override;
    void Close() override;
    bool IsOpen() const override { return renderer_ != nullptr; }
    bool BeginFrame() override;
    void EndFrame() override;
    bool Present() override;
    std::unique_ptr<DisplayTexture> CreateTexture(int width, int height, int format) override;
    std::unique_ptr<DisplayTexture> CreateTextureFrom(int width, int height, int format,
                                                      SourceLayout layout,
                                                      const RowSource& rows) override;
    bool Draw(DisplayTexture& texture, const PixelRect& source, float x, float y, float w, float h,
              float alpha, bool flipX, bool flipY) override;
    bool DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx, float cy, float w,
                     float h, float alpha, double degrees) override;

    void Forget(SdlDisplayTexture* texture) { textures_.erase(texture); }

  protected:
    // Makes the renderer; the window display and the surface display differ here.
    virtual SDL_Renderer* MakeRenderer(void* nativeWindow, int device);
    // Whether frames are composed at the logical size and then scaled to the
    // output as one picture (a window, whose size the desktop decides), or
    // drawn straight onto the output.
    virtual bool ComposesFrames(int width, int height);
    // An unscaled, unturned copy with per-texel alpha of a picture drawn as
    // ARGB8888, source and destination already cut to each other: done by
    // the display itself (true), or left to the renderer (false).
    virtual bool BlendCopy(const SdlDisplayTexture&, const PixelRect& /*source*/, int /*x*/,
                           int /*y*/) {
        return false;
    }
    // The same stretched from source onto target and maybe mirrored, drawn
    // where it lies in area.
    virtual bool BlendScaledCopy(const SdlDisplayTexture&, const PixelRect& /*source*/,
                                 const PixelRect& /*target*/, const PixelRect& /*area*/,
                                 bool /*flipX*/, bool /*flipY*/) {
        return false;
    }
    // The part of the logical screen drawing may touch: the clip asked for,
    // else the whole screen; false for a clip with an empty side.
    bool DrawableArea(PixelRect& area) const;
    bool ComposingFrames() const { return frame_ != nullptr; }

    SDL_Renderer* renderer_ = nullptr;

  private:
    SdlDisplayTexture* Prepare(DisplayTexture& texture, float alpha);
    std::unique_ptr<SdlDisplayTexture> NewTexture(int width, int height, int format, bool zeroed);
    bool Fill(SdlDisplayTexture& texture, SourceLayout layout, const RowSource& rows);
    bool ShowFrame();
    void ApplyClip();

    bool linear_ = true;
    int viewWidth_ = 0;  // the logical screen
    int viewHeight_ = 0;
    int clipWidth_ = 0;  // the clip asked for; 0: none
    int clipHeight_ = 0;
    SDL_Texture* frame_ = nullptr;  // the composed frame, when frames are composed
    std::set<SdlDisplayTexture*> textures_;
    bool software_ = false;        // the renderer draws on the processor
    std::vector<uint32_t> strip_;  // drawn rows on their way to a static texture
};

}  // namespace platform
