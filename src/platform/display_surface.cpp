#include "platform/display_surface.h"

#include <SDL.h>

namespace platform {

SurfaceDisplay::SurfaceDisplay(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
}

SurfaceDisplay::~SurfaceDisplay() {
    Close();
    if (surface_) SDL_FreeSurface(surface_);
}

std::vector<DeviceInfo> SurfaceDisplay::Devices() {
    DeviceInfo d;
    d.name = "software";
    d.level = kLevelSoftware;
    return {d};
}

SDL_Renderer* SurfaceDisplay::MakeRenderer(void*, int device) {
    if (!surface_ || device != 0) return nullptr;
    return SDL_CreateSoftwareRenderer(surface_);
}

bool SurfaceDisplay::ComposesFrames(int width, int height) {
    return width != width_ || height != height_;
}

// The software renderer's blits with per-texel alpha onto RGB565 take one
// pixel at a time; the same blend done here runs on vectors.
bool SurfaceDisplay::BlendCopy(const SdlDisplayTexture& texture, const PixelRect& source, int x,
                               int y) {
    uint8_t* pixels = DirectPixels(x, y);
    return pixels && BlendOnRgb565(texture, source, pixels, surface_->pitch);
}

uint8_t* SurfaceDisplay::DirectPixels(int x, int y) {
    if (!ownBlends || !surface_ || ComposingFrames() || SDL_MUSTLOCK(surface_)) return nullptr;
    // Earlier draws may still wait in the renderer's queue.
    if (SDL_RenderFlush(renderer_) != 0) return nullptr;
    return static_cast<uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch +
           static_cast<size_t>(x) * 2;
}

bool SurfaceDisplay::BlendScaledCopy(const SdlDisplayTexture& texture, const PixelRect& source,
                                     const PixelRect& target, const PixelRect& area, bool flipX,
                                     bool flipY) {
    uint8_t* pixels = DirectPixels(0, 0);
    return pixels && BlendScaledOnRgb565(texture, source, target, area, flipX, flipY, pixels,
                                         surface_->pitch);
}

bool SurfaceDisplay::BeginFrame() {
    return drawing ? SdlDisplay::BeginFrame() : IsOpen();
}

bool SurfaceDisplay::Draw(DisplayTexture& texture, const PixelRect& source, float x, float y,
                          float w, float h, float alpha, bool flipX, bool flipY) {
    if (!drawing) return IsOpen();
    return SdlDisplay::Draw(texture, source, x, y, w, h, alpha, flipX, flipY);
}

bool SurfaceDisplay::DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx,
                                 float cy, float w, float h, float alpha, double degrees) {
    if (!drawing) return IsOpen();
    return SdlDisplay::DrawRotated(texture, source, cx, cy, w, h, alpha, degrees);
}

bool SurfaceDisplay::Present() {
    if (!drawing) {
        if (!IsOpen()) return false;
        ++frames;
        return true;
    }
    if (!SdlDisplay::Present()) return false;
    ++frames;
    return true;
}

void SurfaceDisplay::Flush() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

uint16_t SurfaceDisplay::Pixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    Flush();
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint16_t v;
    SDL_memcpy(&v, row + x * 2, 2);
    return v;
}

void SurfaceDisplay::PixelRgb(int x, int y, uint8_t& r, uint8_t& g, uint8_t& b) {
    uint16_t v = Pixel(x, y);
    SDL_GetRGB(v, surface_->format, &r, &g, &b);
}

std::vector<uint8_t> SurfaceDisplay::FrameRgb() {
    std::vector<uint8_t> out;
    if (!surface_) return out;
    Flush();
    out.resize(static_cast<size_t>(width_) * height_ * 3);
    SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGB565, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGB24, out.data(), width_ * 3);
    return out;
}

std::unique_ptr<SurfaceDisplay> MakeSurfaceDisplay() {
    return std::make_unique<SurfaceDisplay>();
}

}  // namespace platform
