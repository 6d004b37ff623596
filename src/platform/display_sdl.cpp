#include "platform/display_sdl.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Beyond this a coordinate cannot be on the screen; clamping keeps the
// float-to-int conversions defined for any input.
constexpr double kCoordinateLimit = 1 << 24;

int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v < -kCoordinateLimit) return static_cast<int>(-kCoordinateLimit);
    if (v > kCoordinateLimit) return static_cast<int>(kCoordinateLimit);
    return static_cast<int>(v);
}

int RoundedSize(float size) {
    int n = ClampToInt(static_cast<double>(size) + 0.5);
    return n > 0 ? n : 0;
}

Uint32 SdlFormat(int format) {
    switch (format) {
        case kFormatArgb8888:
            return SDL_PIXELFORMAT_ARGB8888;
        case kFormatXrgb8888:
            return SDL_PIXELFORMAT_RGB888;
        case kFormatRgb565:
            return SDL_PIXELFORMAT_RGB565;
        case kFormatArgb1555:
            return SDL_PIXELFORMAT_ARGB1555;
        case kFormatArgb4444:
            return SDL_PIXELFORMAT_ARGB4444;
        default:
            return SDL_PIXELFORMAT_UNKNOWN;
    }
}

bool IsOpaqueFormat(int format) {
    return format == kFormatXrgb8888 || format == kFormatRgb565;
}

}  // namespace

int BytesPerTexel(int format) {
    switch (format) {
        case kFormatArgb8888:
        case kFormatXrgb8888:
            return 4;
        case kFormatRgb565:
        case kFormatArgb1555:
        case kFormatArgb4444:
            return 2;
        default:
            return 0;
    }
}

PixelRect SnapTopLeft(float x, float y, float w, float h) {
    return {ClampToInt(std::floor(static_cast<double>(x))),
            ClampToInt(std::floor(static_cast<double>(y))), RoundedSize(w), RoundedSize(h)};
}

PixelRect SnapCentred(float cx, float cy, float w, float h) {
    return {ClampToInt(std::floor(static_cast<double>(cx) - static_cast<double>(w) * 0.5)),
            ClampToInt(std::floor(static_cast<double>(cy) - static_cast<double>(h) * 0.5)),
            RoundedSize(w), RoundedSize(h)};
}

SdlDisplayTexture::SdlDisplayTexture(SdlDisplay* owner, SDL_Texture* texture, int width, int height,
                                     int format)
    : owner_(owner), texture_(texture) {
    width_ = width;
    height_ = height;
    format_ = format;
    pitch_ = width * BytesPerTexel(format);
    texels_.assign(static_cast<size_t>(pitch_) * static_cast<size_t>(height), 0);
}

SdlDisplayTexture::~SdlDisplayTexture() {
    if (texture_) {
        SDL_DestroyTexture(texture_);
        owner_->Forget(this);
    }
}

void SdlDisplayTexture::Detach() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

bool SdlDisplayTexture::Upload() {
    if (!texture_) return false;
    return SDL_UpdateTexture(texture_, nullptr, texels_.data(), pitch_) == 0;
}

SdlDisplay::~SdlDisplay() {
    Close();
}

std::vector<DeviceInfo> SdlDisplay::Devices() {
    std::vector<DeviceInfo> all;
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        DeviceInfo d;
        d.name = info.name;
        d.level = (info.flags & SDL_RENDERER_ACCELERATED) ? kLevelAccelerated : kLevelSoftware;
        all.push_back(d);
    }
    // An explicit driver choice (tests force "software") narrows the list;
    // SDL itself ignores the hint once it is given a driver index.
    if (wanted && *wanted) {
        std::vector<DeviceInfo> chosen;
        for (const DeviceInfo& d : all)
            if (SDL_strcasecmp(d.name.c_str(), wanted) == 0) chosen.push_back(d);
        if (!chosen.empty()) return chosen;
    }
    return all;
}

SDL_Renderer* SdlDisplay::MakeRenderer(void* nativeWindow, int device) {
    SDL_Window* window = static_cast<SDL_Window*>(nativeWindow);
    if (!window) return nullptr;
    std::vector<DeviceInfo> devices = Devices();
    if (device < 0 || device >= static_cast<int>(devices.size())) return nullptr;
    int driver = -1;
    int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && devices[device].name == info.name) driver = i;
    }
    bool accelerated = devices[device].level == kLevelAccelerated;
    Uint32 kind = accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    // The frame loop has no limiter of its own: vsync paces it on a desktop.
    SDL_Renderer* r = SDL_CreateRenderer(window, driver, kind | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, driver, kind);
    if (!r && accelerated) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

bool SdlDisplay::Open(void* nativeWindow, int device, int width, int height) {
    Close();
    renderer_ = MakeRenderer(nativeWindow, device);
    if (!renderer_) return false;
    if (SDL_RenderSetLogicalSize(renderer_, width, height) != 0) {
        Close();
        return false;
    }
    return true;
}

bool SdlDisplay::SetClip(int width, int height) {
    if (!renderer_) return false;
    SDL_Rect clip{0, 0, width, height};
    return SDL_RenderSetClipRect(renderer_, &clip) == 0;
}

bool SdlDisplay::SetFiltering(bool linear) {
    if (!renderer_) return false;
    linear_ = linear;
    bool ok = true;
    for (SdlDisplayTexture* t : textures_)
        ok &= SDL_SetTextureScaleMode(t->Native(),
                                      linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest) == 0;
    return ok;
}

bool SdlDisplay::OutputSize(int& width, int& height) {
    if (!renderer_) return false;
    return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
}

void SdlDisplay::Close() {
    for (SdlDisplayTexture* t : textures_) t->Detach();
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

bool SdlDisplay::BeginFrame() {
    if (!renderer_) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    return SDL_RenderClear(renderer_) == 0;
}

void SdlDisplay::EndFrame() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

bool SdlDisplay::Present() {
    if (!renderer_) return false;
    SDL_RenderPresent(renderer_);
    return true;
}

std::unique_ptr<SdlDisplayTexture> SdlDisplay::NewTexture(int width, int height, int format) {
    Uint32 sdlFormat = SdlFormat(format);
    if (!renderer_ || sdlFormat == SDL_PIXELFORMAT_UNKNOWN || width <= 0 || height <= 0)
        return nullptr;
    // The video texture is rewritten every frame; the others once.
    int access = format == kFormatXrgb8888 ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* t = SDL_CreateTexture(renderer_, sdlFormat, access, width, height);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    auto texture = std::make_unique<SdlDisplayTexture>(this, t, width, height, format);
    textures_.insert(texture.get());
    return texture;
}

std::unique_ptr<DisplayTexture> SdlDisplay::CreateTexture(int width, int height, int format) {
    std::unique_ptr<SdlDisplayTexture> t = NewTexture(width, height, format);
    if (!t || !t->Upload()) return nullptr;
    return t;
}

std::unique_ptr<DisplayTexture> SdlDisplay::CreateTextureFrom(int width, int height, int format,
                                                              const void* rows, int pitch,
                                                              SourceLayout layout) {
    if (!rows) return nullptr;
    int sourceBytes = layout == SourceLayout::Bgr24 ? 3 : 4;
    if (pitch < width * sourceBytes) return nullptr;
    std::unique_ptr<SdlDisplayTexture> t = NewTexture(width, height, format);
    if (!t) return nullptr;
    Uint32 from = layout == SourceLayout::Bgr24 ? SDL_PIXELFORMAT_BGR24 : SDL_PIXELFORMAT_BGRA32;
    if (SDL_ConvertPixels(width, height, from, rows, pitch, SdlFormat(format), t->Texels(),
                          t->Pitch()) != 0)
        return nullptr;
    if (!t->Upload()) return nullptr;
    return t;
}

SdlDisplayTexture* SdlDisplay::Prepare(DisplayTexture& texture, float alpha) {
    auto* t = static_cast<SdlDisplayTexture*>(&texture);
    if (!renderer_ || !t->Native()) return nullptr;
    if (!(alpha > 0.0f)) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    int mod = static_cast<int>(alpha * 255.0f + 0.5f);
    // Opaque pictures at full alpha are plain copies, the renderer's fast path.
    int blend =
        (mod == 255 && IsOpaqueFormat(t->Format())) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (blend != t->blendMode) {
        SDL_SetTextureBlendMode(t->Native(), static_cast<SDL_BlendMode>(blend));
        t->blendMode = blend;
    }
    if (mod != t->alphaMod) {
        SDL_SetTextureAlphaMod(t->Native(), static_cast<Uint8>(mod));
        t->alphaMod = mod;
    }
    return t;
}

bool SdlDisplay::Draw(DisplayTexture& texture, const PixelRect& source, float x, float y, float w,
                      float h, float alpha, bool flipX, bool flipY) {
    SdlDisplayTexture* t = Prepare(texture, alpha);
    if (!t) return false;
    if (t->alphaMod == 0) return true;  // invisible
    PixelRect d = SnapTopLeft(x, y, w, h);
    SDL_Rect src{source.x, source.y, source.w, source.h};
    SDL_Rect dst{d.x, d.y, d.w, d.h};
    if (dst.w == 0 || dst.h == 0 || src.w <= 0 || src.h <= 0) return true;
    if (!flipX && !flipY) return SDL_RenderCopy(renderer_, t->Native(), &src, &dst) == 0;
    int flags = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    return SDL_RenderCopyEx(renderer_, t->Native(), &src, &dst, 0.0, nullptr,
                            static_cast<SDL_RendererFlip>(flags)) == 0;
}

bool SdlDisplay::DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx, float cy,
                             float w, float h, float alpha, double degrees) {
    SdlDisplayTexture* t = Prepare(texture, alpha);
    if (!t) return false;
    if (t->alphaMod == 0) return true;
    PixelRect d = SnapCentred(cx, cy, w, h);
    SDL_Rect src{source.x, source.y, source.w, source.h};
    SDL_Rect dst{d.x, d.y, d.w, d.h};
    if (dst.w == 0 || dst.h == 0 || src.w <= 0 || src.h <= 0) return true;
    if (degrees == 0.0) return SDL_RenderCopy(renderer_, t->Native(), &src, &dst) == 0;
    if (!std::isfinite(degrees)) return false;
    return SDL_RenderCopyEx(renderer_, t->Native(), &src, &dst, degrees, nullptr, SDL_FLIP_NONE) ==
           0;
}

std::unique_ptr<Display> MakeWindowDisplay() {
    return std::make_unique<SdlDisplay>();
}

}  // namespace platform
