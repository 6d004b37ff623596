#include "platform/compositor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/blend.h"
#include "platform/texels.h"

namespace platform {

namespace {

Uint32 SdlFormat(int format) {
    switch (format) {
        case kFormatA8R8G8B8:
            return SDL_PIXELFORMAT_ARGB8888;
        case kFormatX8R8G8B8:
            return SDL_PIXELFORMAT_RGB888;
        case kFormatR5G6B5:
            return SDL_PIXELFORMAT_RGB565;
        case kFormatA1R5G5B5:
            return SDL_PIXELFORMAT_ARGB1555;
        case kFormatA4R4G4B4:
            return SDL_PIXELFORMAT_ARGB4444;
        default:
            return SDL_PIXELFORMAT_UNKNOWN;
    }
}

// Cuts a scaled picture's span on one axis down to what lies on the screen
// (0 .. view), with the source span that maps onto it. SDL's software
// renderer scales a picture that crosses the screen's edge into a scratch
// surface of its full size, which for a huge picture is a huge allocation.
// The cut follows whole source texels, so the visible part keeps its scale.
void ClipAxis(int& s0, int& sl, int& d0, int& dl, int view, bool flip) {
    int64_t start = d0, end = static_cast<int64_t>(d0) + dl;
    int64_t v0 = std::max<int64_t>(start, 0), v1 = std::min<int64_t>(end, view);
    if (v0 == start && v1 == end) return;
    double k = static_cast<double>(dl) / sl;  // screen pixels per texel
    double a = static_cast<double>(v0 - start), b = static_cast<double>(v1 - start);
    if (flip) {
        double fa = dl - b;
        b = dl - a;
        a = fa;
    }
    int64_t t0 = std::clamp<int64_t>(static_cast<int64_t>(std::floor(a / k)), 0, sl);
    int64_t t1 = std::clamp<int64_t>(static_cast<int64_t>(std::ceil(b / k)), t0, sl);
    int64_t n0 = std::llround(static_cast<double>(t0) * k);
    int64_t n1 = std::llround(static_cast<double>(t1) * k);
    int64_t nd0 = flip ? end - n1 : start + n0;
    int64_t nd1 = flip ? end - n0 : start + n1;
    // A single texel can still cover far more than the screen: then the cut
    // is exact on the screen instead.
    if (nd1 - nd0 > 2ll * view + 2) {
        nd0 = v0;
        nd1 = v1;
    }
    s0 += static_cast<int>(t0);
    sl = static_cast<int>(t1 - t0);
    d0 = static_cast<int>(nd0);
    dl = static_cast<int>(nd1 - nd0);
}

// Cuts an unscaled copy's source and destination to the drawable area and to
// the picture, as a surface blit does.
bool CutCopy(PixelRect& src, PixelRect& dst, int textureWidth, int textureHeight,
             const PixelRect& area) {
    auto axis = [](int& s0, int& len, int& d0, int size, int a0, int alen) {
        if (s0 < 0) {
            len += s0;
            d0 -= s0;
            s0 = 0;
        }
        len = std::min(len, size - s0);
        int64_t dx = static_cast<int64_t>(a0) - d0;
        if (dx > 0) {
            len -= static_cast<int>(std::min<int64_t>(dx, len));
            d0 += static_cast<int>(dx);
            s0 += static_cast<int>(dx);
        }
        int64_t over = static_cast<int64_t>(d0) + len - a0 - alen;
        if (over > 0) len -= static_cast<int>(std::min<int64_t>(over, len));
        return len > 0;
    };
    bool wide = axis(src.x, src.w, dst.x, textureWidth, area.x, area.w);
    bool high = axis(src.y, src.h, dst.y, textureHeight, area.y, area.h);
    dst.w = src.w;
    dst.h = src.h;
    return wide && high;
}

bool OffScreen(const PixelRect& r, int viewWidth, int viewHeight) {
    return r.x >= viewWidth || r.y >= viewHeight || static_cast<int64_t>(r.x) + r.w <= 0 ||
           static_cast<int64_t>(r.y) + r.h <= 0;
}

int AlphaMod(float alpha) {
    if (!(alpha > 0.0f)) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    return static_cast<int>(alpha * 255.0f + 0.5f);
}

}  // namespace

ComposedTexture::ComposedTexture(Compositor* owner, int width, int height, int format, bool zeroed)
    : owner_(owner) {
    width_ = width;
    height_ = height;
    format_ = format;
    pitch_ = width * BytesPerTexel(format);
    size_t bytes = static_cast<size_t>(pitch_) * static_cast<size_t>(height);
    texels_.reset(new uint8_t[bytes]);
    Prefault(texels_.get(), bytes);
    if (zeroed) std::memset(texels_.get(), 0, bytes);
}

ComposedTexture::~ComposedTexture() {
    if (owner_) owner_->Forget(this);
    Detach();
}

void ComposedTexture::Detach() {
    if (rendererCopy) SDL_DestroyTexture(rendererCopy);
    rendererCopy = nullptr;
    owner_ = nullptr;
}

bool ComposedTexture::Upload() {
    if (!owner_) return false;
    runs_ = {};
    rendererCopyStale = true;
    return true;
}

const ComposedTexture::Runs& ComposedTexture::VisibleRuns() const {
    if (!runs_.first.empty()) return runs_;
    // Texels whose alpha is below 8 leave the screen as it is.
    auto shows = [this](const uint8_t* row, int x) {
        switch (format_) {
            case kFormatA8R8G8B8:
                return (LoadTexel32(row + 4 * x) >> 27) != 0;
            case kFormatA4R4G4B4:
                return (Widen4444(LoadTexel16(row + 2 * x)) >> 27) != 0;
            case kFormatA1R5G5B5:
                return (LoadTexel16(row + 2 * x) & 0x8000u) != 0;
            default:
                return true;
        }
    };
    runs_.first.reserve(static_cast<size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        runs_.first.push_back(static_cast<uint32_t>(runs_.spans.size()));
        const uint8_t* row = texels_.get() + static_cast<size_t>(y) * pitch_;
        for (int x = 0; x < width_;) {
            if (!shows(row, x)) {
                ++x;
                continue;
            }
            int from = x;
            while (x < width_ && shows(row, x)) ++x;
            runs_.spans.push_back({from, x});
        }
    }
    runs_.first.push_back(static_cast<uint32_t>(runs_.spans.size()));
    return runs_;
}

Compositor::~Compositor() {
    Close();
    if (frame_) SDL_FreeSurface(frame_);
}

bool Compositor::Open(int width, int height) {
    Close();
    if (width <= 0 || height <= 0) return false;
    if (frame_ && (frame_->w != width || frame_->h != height)) {
        SDL_FreeSurface(frame_);
        frame_ = nullptr;
    }
    if (!frame_)
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
    if (!frame_) return false;
    renderer_ = SDL_CreateSoftwareRenderer(frame_);
    if (!renderer_) {
        Close();
        return false;
    }
    width_ = width;
    height_ = height;
    clipWidth_ = clipHeight_ = 0;
    return true;
}

void Compositor::Close() {
    for (ComposedTexture* t : textures_) t->Detach();
    textures_.clear();
    if (renderer_) {
        SDL_RenderFlush(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    renderer_ = nullptr;
    queued_ = false;
    // The last frame stays readable until the compositor goes.
}

std::unique_ptr<ComposedTexture> Compositor::NewTexture(int width, int height, int format,
                                                        bool zeroed) {
    if (!renderer_ || SdlFormat(format) == SDL_PIXELFORMAT_UNKNOWN || width <= 0 || height <= 0)
        return nullptr;
    auto texture = std::make_unique<ComposedTexture>(this, width, height, format, zeroed);
    textures_.insert(texture.get());
    return texture;
}

bool Compositor::SetClip(int width, int height) {
    if (!renderer_) return false;
    SDL_Rect clip{0, 0, width, height};
    if (SDL_RenderSetClipRect(renderer_, &clip) != 0) return false;
    clipWidth_ = width;
    clipHeight_ = height;
    return true;
}

bool Compositor::SetFiltering(bool linear) {
    if (!renderer_) return false;
    linear_ = linear;
    bool ok = true;
    for (ComposedTexture* t : textures_)
        if (t->rendererCopy)
            ok &= SDL_SetTextureScaleMode(t->rendererCopy,
                                          linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest) == 0;
    return ok;
}

bool Compositor::DrawableArea(PixelRect& area) const {
    area = {0, 0, width_, height_};
    if (clipWidth_ == 0 && clipHeight_ == 0) return true;
    if (clipWidth_ <= 0 || clipHeight_ <= 0) return false;
    area.w = std::min(clipWidth_, width_);
    area.h = std::min(clipHeight_, height_);
    return true;
}

uint8_t* Compositor::Pixels() {
    if (!frame_) return nullptr;
    if (queued_) {
        if (SDL_RenderFlush(renderer_) != 0) return nullptr;
        queued_ = false;
    }
    return static_cast<uint8_t*>(frame_->pixels);
}

const uint8_t* Compositor::Frame() {
    return Pixels();
}

int Compositor::FramePitch() const {
    return frame_ ? frame_->pitch : 0;
}

SDL_Surface* Compositor::FrameSurface() {
    return Pixels() ? frame_ : nullptr;
}

void Compositor::Clear() {
    uint8_t* pixels = Pixels();
    if (!pixels) return;
    // The renderer's clear ignores the clip too.
    std::memset(pixels, 0, static_cast<size_t>(frame_->pitch) * frame_->h);
}

SDL_Texture* Compositor::RendererCopy(ComposedTexture& t, int blend, int mod) {
    if (!t.rendererCopy) {
        // As the renderer would hold the picture: 16-bit texels with alpha
        // widened, and those with alpha lockable, which it never run-length
        // encodes.
        const int format = t.Format();
        const bool streaming = HasAlpha(format) || format == kFormatX8R8G8B8;
        Uint32 drawn =
            DrawnWide(format) ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : SdlFormat(format);
        t.rendererCopy = SDL_CreateTexture(
            renderer_, drawn, streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            t.Width(), t.Height());
        if (!t.rendererCopy) return nullptr;
        SDL_SetTextureScaleMode(t.rendererCopy,
                                linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        t.blendMode = -1;
        t.alphaMod = 255;
        t.rendererCopyStale = true;
    }
    if (t.rendererCopyStale) {
        bool ok;
        if (DrawnWide(t.Format())) {
            std::vector<uint32_t> wide(static_cast<size_t>(t.Width()) * t.Height());
            ExpandTexels(t.Format(), t.Texels(), t.Pitch(), t.Width(), t.Height(), wide.data());
            ok = SDL_UpdateTexture(t.rendererCopy, nullptr, wide.data(), t.Width() * 4) == 0;
        } else {
            ok = SDL_UpdateTexture(t.rendererCopy, nullptr, t.Texels(), t.Pitch()) == 0;
        }
        if (!ok) return nullptr;
        t.rendererCopyStale = false;
    }
    if (blend != t.blendMode) {
        SDL_SetTextureBlendMode(t.rendererCopy, static_cast<SDL_BlendMode>(blend));
        t.blendMode = blend;
    }
    if (mod != t.alphaMod) {
        SDL_SetTextureAlphaMod(t.rendererCopy, static_cast<Uint8>(mod));
        t.alphaMod = mod;
    }
    return t.rendererCopy;
}

bool Compositor::RendererDraw(ComposedTexture& t, int blend, int mod, const PixelRect& source,
                              const PixelRect& target, bool flipX, bool flipY, double degrees,
                              bool turned) {
    SDL_Texture* copy = RendererCopy(t, blend, mod);
    if (!copy) return false;
    queued_ = true;
    SDL_Rect src{source.x, source.y, source.w, source.h};
    SDL_Rect dst{target.x, target.y, target.w, target.h};
    if (!flipX && !flipY && !turned) return SDL_RenderCopy(renderer_, copy, &src, &dst) == 0;
    int flags = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    return SDL_RenderCopyEx(renderer_, copy, &src, &dst, degrees, nullptr,
                            static_cast<SDL_RendererFlip>(flags)) == 0;
}

bool Compositor::Draw(ComposedTexture& t, const PixelRect& source, float x, float y, float w,
                      float h, float alpha, bool flipX, bool flipY) {
    if (!renderer_ || !t.Attached()) return false;
    const int mod = AlphaMod(alpha);
    if (mod == 0) return true;  // invisible
    // Opaque pictures at full alpha are plain copies.
    const int blend =
        (mod == 255 && IsOpaqueFormat(t.Format())) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    PixelRect dst = SnapTopLeft(x, y, w, h);
    PixelRect src = source;
    if (dst.w == 0 || dst.h == 0 || src.w <= 0 || src.h <= 0) return true;
    if (OffScreen(dst, width_, height_)) return true;
    const bool scaled = dst.w != src.w || dst.h != src.h;
    if (scaled) {
        ClipAxis(src.x, src.w, dst.x, dst.w, width_, flipX);
        ClipAxis(src.y, src.h, dst.y, dst.h, height_, flipY);
        if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return true;
    }
    PixelRect area;
    if (ownPaths && blend == SDL_BLENDMODE_BLEND && mod == 255 && !IsOpaqueFormat(t.Format()) &&
        DrawableArea(area)) {
        if (!scaled && !flipX && !flipY) {
            PixelRect from = src, to = dst;
            if (!CutCopy(from, to, t.Width(), t.Height(), area)) return true;
            uint8_t* pixels = Pixels();
            if (pixels && BlendOnRgb565(t, from,
                                        pixels + static_cast<size_t>(to.y) * frame_->pitch +
                                            static_cast<size_t>(to.x) * 2,
                                        frame_->pitch))
                return true;
        } else if (linear_ && src.x >= 0 && src.y >= 0 && src.x + src.w <= t.Width() &&
                   src.y + src.h <= t.Height()) {
            // The renderer cuts a stretched picture at the screen's edge
            // otherwise than a mirrored one; only the mirrored or the wholly
            // visible are done here.
            const bool inside = dst.x >= area.x && dst.y >= area.y &&
                                dst.x + dst.w <= area.x + area.w &&
                                dst.y + dst.h <= area.y + area.h;
            uint8_t* pixels = (flipX || flipY || inside) ? Pixels() : nullptr;
            if (pixels &&
                BlendScaledOnRgb565(t, src, dst, area, flipX, flipY, pixels, frame_->pitch))
                return true;
        }
    }
    return RendererDraw(t, blend, mod, src, dst, flipX, flipY, 0.0, false);
}

bool Compositor::DrawRotated(ComposedTexture& t, const PixelRect& source, float cx, float cy,
                             float w, float h, float alpha, double degrees) {
    if (!renderer_ || !t.Attached()) return false;
    const int mod = AlphaMod(alpha);
    if (mod == 0) return true;
    const int blend =
        (mod == 255 && IsOpaqueFormat(t.Format())) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    PixelRect dst = SnapCentred(cx, cy, w, h);
    if (dst.w == 0 || dst.h == 0 || source.w <= 0 || source.h <= 0) return true;
    // Turned, the picture reaches at most half its diagonal from its centre.
    int reach = std::max(dst.w, dst.h) / 2 + 1;
    PixelRect extent{dst.x - reach, dst.y - reach, dst.w + 2 * reach, dst.h + 2 * reach};
    if (OffScreen(extent, width_, height_)) return true;
    // Turning works on a scratch copy of the picture's full size: refuse sizes
    // no screen needs.
    if (dst.w > 2 * width_ + 2 || dst.h > 2 * height_ + 2) return false;
    if (degrees == 0.0) return RendererDraw(t, blend, mod, source, dst, false, false, 0.0, false);
    if (!std::isfinite(degrees)) return false;
    return RendererDraw(t, blend, mod, source, dst, false, false, degrees, true);
}

}  // namespace platform
