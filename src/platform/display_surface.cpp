/*
 * Puts composed frames where a program can read them back, with no window involved. The base class
 * composes; OpenOutput decides whether the compositor's frame serves as the output itself or a
 * surface of its own is needed. ShowFrame fills that surface when sizes differ, and the pixel
 * readers go through Output, so they see the right picture either way.
 */
#include "platform/display_surface.h"

#include <SDL.h>

namespace platform {

SurfaceDisplay::SurfaceDisplay(int width, int height) : width_(width), height_(height) {}

// Closed here because a base class destructor can no longer reach this class's CloseOutput.
SurfaceDisplay::~SurfaceDisplay() {
    Close();
}

std::vector<DeviceInfo> SurfaceDisplay::Devices() {
    DeviceInfo d;
    d.name = "software";
    d.level = kLevelSoftware;
    return {d};
}

bool SurfaceDisplay::OpenOutput(void*, int device, int width, int height) {
    if (device != 0 || width_ <= 0 || height_ <= 0) return false;
    // With the default 800 x 600, a 640 x 480 screen needs the extra surface and an 800 x 600
    // screen does not.
    scaled_ = width != width_ || height != height_;
    if (scaled_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 16, SDL_PIXELFORMAT_RGB565);
        if (!surface_) return false;
    }
    return true;
}

void SurfaceDisplay::CloseOutput() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool SurfaceDisplay::OutputSize(int& width, int& height) {
    if (!IsOpen()) return false;
    width = width_;
    height = height_;
    return true;
}

bool SurfaceDisplay::BeginFrame() {
    return drawing ? ComposedDisplay::BeginFrame() : IsOpen();
}

bool SurfaceDisplay::Draw(DisplayTexture& texture, const PixelRect& source, float x, float y,
                          float w, float h, float alpha, bool flipX, bool flipY) {
    if (!drawing) return IsOpen();
    // Passed on at each draw, since ownBlends is public and may change between two pictures.
    compositor_.ownPaths = ownBlends;
    return ComposedDisplay::Draw(texture, source, x, y, w, h, alpha, flipX, flipY);
}

bool SurfaceDisplay::DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx,
                                 float cy, float w, float h, float alpha, double degrees) {
    if (!drawing) return IsOpen();
    compositor_.ownPaths = ownBlends;
    return ComposedDisplay::DrawRotated(texture, source, cx, cy, w, h, alpha, degrees);
}

bool SurfaceDisplay::ShowFrame() {
    // A failed copy returns before the counters, so that frame is not counted; with drawing off
    // the copy is skipped but the frame counts.
    if (drawing && scaled_) {
        const uint8_t* frame = compositor_.Frame();
        if (!presenter_.Put(frame, compositor_.Width(), compositor_.Height(),
                            compositor_.FramePitch(), surface_))
            return false;
    }
    ++frames;
    if (!paced) ++unpacedFrames;
    return true;
}

SDL_Surface* SurfaceDisplay::Output() {
    return scaled_ ? surface_ : compositor_.FrameSurface();
}

uint16_t SurfaceDisplay::Pixel(int x, int y) {
    SDL_Surface* s = Output();
    if (!s || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows lie pitch bytes apart, which may be more than width * 2: pixel (3, 2) starts at byte 2
    // * pitch + 6.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    uint16_t v;
    SDL_memcpy(&v, row + x * 2, 2);
    return v;
}

void SurfaceDisplay::PixelRgb(int x, int y, uint8_t& r, uint8_t& g, uint8_t& b) {
    r = g = b = 0;
    uint16_t v = Pixel(x, y);
    if (SDL_Surface* s = Output()) SDL_GetRGB(v, s->format, &r, &g, &b);
}

std::vector<uint8_t> SurfaceDisplay::FrameRgb() {
    std::vector<uint8_t> out;
    SDL_Surface* s = Output();
    if (!s) return out;
    out.resize(static_cast<size_t>(width_) * height_ * 3);
    // The result has no padding between rows: 800 x 600 gives 1440000 bytes.
    SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGB565, s->pixels, s->pitch,
                      SDL_PIXELFORMAT_RGB24, out.data(), width_ * 3);
    return out;
}

std::unique_ptr<SurfaceDisplay> MakeSurfaceDisplay() {
    return std::make_unique<SurfaceDisplay>();
}

}  // namespace platform
