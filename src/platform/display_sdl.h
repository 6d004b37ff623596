#pragma once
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

    int alphaMod = 255;      // the alpha mod set on the SDL texture
    int blendMode = -1;      // the blend mode set on the SDL texture
    bool streaming = false;  // the SDL texture can be locked

  private:
    SdlDisplay* owner_;
    SDL_Texture* texture_;
};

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
