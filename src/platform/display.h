#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Texel formats by the D3DX surface format numbers the picture loaders pass.
// These are the program's only spelling of them: engine/media/texture.h
// gives the engine and the screens the same constants.
constexpr int kFormatR8G8B8 = 1;  // a source layout only: no texture is made in it
constexpr int kFormatA8R8G8B8 = 2;
constexpr int kFormatX8R8G8B8 = 3;
constexpr int kFormatR5G6B5 = 4;
constexpr int kFormatA1R5G5B5 = 8;
constexpr int kFormatA4R4G4B4 = 10;

// Bytes per texel of a format; 0 for a number the display does not know.
int BytesPerTexel(int format);

// Byte orders of decoded picture rows that textures are made from.
enum class SourceLayout {
    Bgr24,   // bytes blue, green, red
    Bgra32,  // bytes blue, green, red, alpha
};

// Device levels; a smaller number is a more capable device.
constexpr uint32_t kLevelAccelerated = 0xFFFFFFFBu;
constexpr uint32_t kLevelSoftware = 0xFFFFFFFDu;

// One way of drawing that the display offers and what it can do.
struct DeviceInfo {
    std::string name;
    uint32_t level = kLevelSoftware;
    bool alphaBlending = true;  // source alpha over inverse source alpha
    bool linearFilter = true;   // linear texture filtering when scaled
    bool modulate = true;       // a per-draw alpha that multiplies the texels' own
};

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The pixels a picture of size (w, h) covers with its top-left corner at
// (x, y): corners snapped down, sizes rounded, so every renderer covers the
// same pixels.
PixelRect SnapTopLeft(float x, float y, float w, float h);
// The same for a picture centred on (cx, cy).
PixelRect SnapCentred(float cx, float cy, float w, float h);

// A picture of the display: its texels, in its own format (rows of Pitch()
// bytes, top row first), are what the display draws, what the hit tests
// read and what the video writes. Writes reach the screen after Upload.
class DisplayTexture {
  public:
    virtual ~DisplayTexture() = default;
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Format() const { return format_; }
    int Pitch() const { return pitch_; }
    uint8_t* Texels() { return texels_.get(); }
    const uint8_t* Texels() const { return texels_.get(); }
    // Tells the display that the texels were written; false when the
    // display that made the texture is gone.
    virtual bool Upload() = 0;

  protected:
    int width_ = 0;
    int height_ = 0;
    int format_ = 0;
    int pitch_ = 0;
    std::unique_ptr<uint8_t[]> texels_;
};

// The rows of a picture, top row first: each call gives the next row (valid
// until the following call), or null when it cannot be read.
using RowSource = std::function<const uint8_t*()>;

// The drawing device of the one window: frames of alpha-blended sprites.
class Display {
  public:
    virtual ~Display() = default;
    // The devices that Open can be asked for, in no particular order.
    virtual std::vector<DeviceInfo> Devices() = 0;
    // Opens a device on the native window for a logical width x height
    // screen; false when it cannot be opened.
    virtual bool Open(void* nativeWindow, int device, int width, int height) = 0;
    // Limits drawing to (0, 0, width, height).
    virtual bool SetClip(int width, int height) = 0;
    // Linear (or nearest) filtering for scaled and turned pictures.
    virtual bool SetFiltering(bool linear) = 0;
    // The size of the drawing surface.
    virtual bool OutputSize(int& width, int& height) = 0;
    // Gives back the device; textures still alive keep only their CPU copy.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // A frame: BeginFrame clears to opaque black.
    virtual bool BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual bool Present() = 0;
    // On (the default): presented frames follow the display's refresh, at
    // most one a refresh. Off: each is shown at once (a loading screen).
    virtual void PaceFrames(bool on) { (void)on; }

    // An empty (zeroed) texture; null when it cannot be made.
    virtual std::unique_ptr<DisplayTexture> CreateTexture(int width, int height, int format) = 0;
    // A texture filled from picture rows, converted to the format as they
    // come; null when it cannot be made or a row is missing.
    virtual std::unique_ptr<DisplayTexture> CreateTextureFrom(int width, int height, int format,
                                                              SourceLayout layout,
                                                              const RowSource& rows) = 0;

    // Draws the source rectangle (texels; may reach outside the texture, which
    // clips it) stretched over (x, y, w, h), alpha 0..1 multiplying the
    // texels' own, optionally mirrored in place.
    virtual bool Draw(DisplayTexture& texture, const PixelRect& source, float x, float y, float w,
                      float h, float alpha, bool flipX, bool flipY) = 0;
    // Draws the source rectangle as a w x h picture centred on (cx, cy),
    // turned clockwise about its centre.
    virtual bool DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx, float cy,
                             float w, float h, float alpha, double degrees) = 0;
};

// The real display: frames composed on the processor, handed to the window
// once each and scaled there to the desktop; paced at the refresh rate.
std::unique_ptr<Display> MakeWindowDisplay();

}  // namespace platform
