#pragma once
#include "platform/compositor.h"
#include "platform/display.h"

namespace platform {

// A display whose frames the compositor draws; where each finished frame
// goes (a window, a test's surface) is the subclass's.
class ComposedDisplay : public Display {
  public:
    bool Open(void* nativeWindow, int device, int width, int height) override;
    bool SetClip(int width, int height) override { return compositor_.SetClip(width, height); }
    bool SetFiltering(bool linear) override { return compositor_.SetFiltering(linear); }
    void Close() override;
    bool IsOpen() const override { return compositor_.IsOpen(); }
    bool BeginFrame() override;
    void EndFrame() override {}
    bool Present() override;
    std::unique_ptr<DisplayTexture> CreateTexture(int width, int height, int format) override;
    std::unique_ptr<DisplayTexture> CreateTextureFrom(int width, int height, int format,
                                                      SourceLayout layout,
                                                      const RowSource& rows) override;
    bool Draw(DisplayTexture& texture, const PixelRect& source, float x, float y, float w, float h,
              float alpha, bool flipX, bool flipY) override;
    bool DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx, float cy, float w,
                     float h, float alpha, double degrees) override;

  protected:
    // Makes the way out for frames of width x height; false when it cannot.
    virtual bool OpenOutput(void* nativeWindow, int device, int width, int height) = 0;
    virtual void CloseOutput() = 0;
    // Hands the finished frame on.
    virtual bool ShowFrame() = 0;

    Compositor compositor_;
};

}  // namespace platform
