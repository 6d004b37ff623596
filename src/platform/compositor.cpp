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

bool OffScreen(const PixelRect& r, int viewWidth, int viewHeight) {
    return r.x >= viewWidth || r.y >= viewHeight || static_cast<int64_t>(r.x) + r.w <= 0 ||
           static_cast<int64_t>(r.y) + r.h <= 0;
}

int AlphaMod(float alpha) {
    if (!(alpha > 0.0f)) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    return static_cast<int>(alpha * 255.0f + 0.5f);
}

// Rectangles meet as SDL_IntersectRect makes them meet.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return {a.x, a.y, 0, 0};
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(a.x) + a.w, static_cast<int64_t>(b.x) + b.w));
    const int y1 = static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(a.y) + a.h, static_cast<int64_t>(b.y) + b.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SameRect(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Overlaps(const PixelRect& r, const PixelRect& area) {
    const PixelRect i = Intersect(r, area);
    return i.w > 0 && i.h > 0;
}

// How SDL's scaled blit cuts a stretched copy to the clip: in doubles, the
// source shrinking by the share of the target cut off, both rounded at the
// end. Only the right and bottom edges are cut here: the source lies in the
// texture, the clip starts at the screen's corner, and a target that
// crosses the screen's edge is drawn otherwise. False when nothing is left.
bool CutScaled(const PixelRect& src, const PixelRect& dst, int textureWidth, int textureHeight,
               const PixelRect& clip, PixelRect& fromOut, PixelRect& toOut) {
    const double kx = static_cast<double>(dst.w) / src.w, ky = static_cast<double>(dst.h) / src.h;
    const double dx0 = dst.x, dy0 = dst.y, sx0 = src.x, sy0 = src.y;
    double dx1 = dx0 + dst.w, dy1 = dy0 + dst.h, sx1 = sx0 + src.w, sy1 = sy0 + src.h;
    const double right = static_cast<double>(clip.x) + clip.w;
    const double bottom = static_cast<double>(clip.y) + clip.h;
    if (dx1 > right) {
        sx1 -= (dx1 - right) / kx;
        dx1 = right;
    }
    if (dy1 > bottom) {
        sy1 -= (dy1 - bottom) / ky;
        dy1 = bottom;
    }
    const PixelRect from{static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)),
                         static_cast<int>(std::round(sx1 - sx0)),
                         static_cast<int>(std::round(sy1 - sy0))};
    const PixelRect to{static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)),
                       static_cast<int>(std::round(dx1 - dx0)),
                       static_cast<int>(std::round(dy1 - dy0))};
    fromOut = Intersect(from, {0, 0, textureWidth, textureHeight});
    toOut = Intersect(to, clip);
    return toOut.w > 0 && toOut.h > 0 && fromOut.w > 0 && fromOut.h > 0;
}

// Texture rectangles at least this large are blended by their visible runs
// (the pictures made for stretched and turned draws always are: their runs
// are found once, when they are made).
constexpr int64_t kRunsFromArea = 1 << 16;
// Room for the pictures kept for scaled and turned draws, all textures
// together; past half of it, pictures not drawn in the last frame go.
constexpr size_t kMadeBudget = size_t{12} << 20;
// Frames a picture seen once is remembered for.
constexpr uint64_t kNoteFrames = 16;

}  // namespace

size_t ComposedTexture::MadeKeyHash::operator()(const MadeKey& k) const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<uint32_t>(k.source.x));
    mix(static_cast<uint32_t>(k.source.y));
    mix(static_cast<uint32_t>(k.source.w));
    mix(static_cast<uint32_t>(k.source.h));
    mix(static_cast<uint32_t>(k.w));
    mix(static_cast<uint32_t>(k.h));
    mix(k.angle);
    return static_cast<size_t>(h);
}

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
    made.clear();
    owner_ = nullptr;
}

bool ComposedTexture::Upload() {
    if (!owner_) return false;
    runs_ = {};
    owner_->DropMade(*this);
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

Compositor::Compositor() = default;

Compositor::~Compositor() {
    Close();
    if (frame_) SDL_FreeSurface(frame_);
}

void Compositor::Forget(ComposedTexture* texture) {
    DropMade(*texture);
    textures_.erase(texture);
}

void Compositor::DropMade(ComposedTexture& texture) {
    for (const auto& [key, made] : texture.made) madeBytes_ -= made.pixels.size() * 4;
    texture.made.clear();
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
    madeBytes_ = 0;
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
    // A new frame. Now and then the notes of pictures seen only once go, and
    // once the kept pictures fill half their room, those the last frame did
    // not draw.
    ++frameCount_;
    const bool full = madeBytes_ > kMadeBudget / 2;
    if (full || frameCount_ % kNoteFrames == 0) {
        for (ComposedTexture* t : textures_) {
            for (auto i = t->made.begin(); i != t->made.end();) {
                const ComposedTexture::Made& m = i->second;
                const bool stale = m.pixels.empty() ? m.used + kNoteFrames < frameCount_
                                                    : full && m.used + 1 < frameCount_;
                if (stale) {
                    madeBytes_ -= m.pixels.size() * 4;
                    i = t->made.erase(i);
                } else {
                    ++i;
                }
            }
        }
    }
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
                              const PixelRect& target, bool flipX, bool flipY, double degrees) {
    SDL_Texture* copy = RendererCopy(t, blend, mod);
    if (!copy) return false;
    queued_ = true;
    SDL_Rect src{source.x, source.y, source.w, source.h};
    SDL_Rect dst{target.x, target.y, target.w, target.h};
    if (!flipX && !flipY && degrees == 0.0) return SDL_RenderCopy(renderer_, copy, &src, &dst) == 0;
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
    // Nothing of it inside the clip: nothing to draw. (SDL's scaled blit
    // does not survive a target wholly outside a clip that is smaller than
    // the screen.)
    PixelRect area;
    if (DrawableArea(area) && !Overlaps(dst, area)) return true;
    if (ownPaths && OwnCopy(t, mod, src, dst, flipX, flipY, 0.0)) return true;
    return RendererDraw(t, blend, mod, src, dst, flipX, flipY, 0.0);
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
    if (!std::isfinite(degrees)) return false;
    if (ownPaths && OwnCopy(t, mod, source, dst, false, false, degrees)) return true;
    return RendererDraw(t, blend, mod, source, dst, false, false, degrees);
}

bool Compositor::OwnCopy(ComposedTexture& t, int mod, const PixelRect& source,
                         const PixelRect& target, bool flipX, bool flipY, double degrees) {
    // Nearest filtering, which the game never asks for, an empty clip and
    // angles past any use stay with the renderer.
    PixelRect area;
    if (!linear_ || !DrawableArea(area) || !(std::abs(degrees) < 1e9)) return false;
    // The renderer first cuts the source to the texture.
    const PixelRect src = Intersect(source, {0, 0, t.Width(), t.Height()});
    if (src.w <= 0 || src.h <= 0) return true;
    uint8_t* pixels = Pixels();
    if (!pixels) return false;
    // Unmirrored, whole turns are plain copies for the renderer.
    const bool turned = flipX || flipY || static_cast<int>(degrees / 360) != degrees / 360;
    if (!turned) return PlainCopy(t, mod, src, target, area, pixels);
    return TurnedCopy(t, mod, src, target, flipX, flipY, degrees, area, pixels);
}

// SDL_RenderCopy on the software renderer: an unscaled copy is a blit; a
// stretched one that crosses the screen's edge is stretched whole into a
// picture of its own size, which is then blitted; one inside the screen is
// cut to the clip first and stretched into what is left. A 16-bit texture
// is widened on the way, through the nearest-texel spread its scaled blit
// makes.
bool Compositor::PlainCopy(ComposedTexture& t, int mod, const PixelRect& src, const PixelRect& dst,
                           const PixelRect& area, uint8_t* pixels) {
    if (!Overlaps(dst, {0, 0, width_, height_})) return true;
    const int format = t.Format();
    const int pitch = frame_->pitch;
    if (src.w == dst.w && src.h == dst.h) {
        BlitRuns runs;
        if (HasAlpha(format) && mod == 255 && static_cast<int64_t>(src.w) * src.h >= kRunsFromArea)
            runs = {&t.VisibleRuns(), src.x, src.y};
        TexelRows rows(t, src);
        BlitPicture(rows, format, mod, dst, false, false, area, runs, pixels, pitch);
        return true;
    }
    const bool crosses = dst.x < 0 || dst.y < 0 || static_cast<int64_t>(dst.x) + dst.w > width_ ||
                         static_cast<int64_t>(dst.y) + dst.h > height_;
    PixelRect from = src, to = dst;
    if (!crosses && !CutScaled(src, dst, t.Width(), t.Height(), area, from, to)) return true;
    if (HasAlpha(format) && SameRect(from, src) && SameRect(to, dst)) {
        // Stretched whole: the picture may be kept.
        return BlitStretched(t, src, dst, mod, false, false, area, pixels);
    }
    if (!stretcher_) stretcher_ = std::make_unique<Stretcher>();
    Stretcher& stretch = *stretcher_;
    if (crosses) {
        if (format == kFormatR5G6B5) {
            // Stretched as opaque ARGB8888, cut back to RGB565, then blitted.
            if (!stretch.Start(t, src, dst.w, dst.h, Stretcher::Read::Widen565)) return false;
            ConvertedRows narrow(stretch, kFormatA8R8G8B8, ConvertedRows::To::Narrow565);
            BlitPicture(narrow, kFormatR5G6B5, mod, dst, false, false, area, {}, pixels, pitch);
            return true;
        }
        if (!stretch.Start(t, src, dst.w, dst.h, Stretcher::Read::Plain)) return false;
        BlitPicture(stretch, format, mod, dst, false, false, area, {}, pixels, pitch);
        return true;
    }
    Stretcher::Read read = Stretcher::Read::Plain;
    int kernel = HasAlpha(format) ? kFormatA8R8G8B8 : format;
    if (format == kFormatR5G6B5) {
        // Widened (and, faded, blended onto a clear picture) before it is
        // stretched, then blended as ARGB8888.
        read = mod == 255 ? Stretcher::Read::Widen565 : Stretcher::Read::Faded565;
        kernel = kFormatA8R8G8B8;
    }
    if (!stretch.Start(t, from, to.w, to.h, read, mod)) return false;
    BlitPicture(stretch, kernel, mod, to, false, false, area, {}, pixels, pitch);
    return true;
}

// SDL_RenderCopyEx on the software renderer: the source stretched (or
// converted) into an ARGB8888 picture of the target's size, mirrored or
// turned about its centre into the box it then fills, and that blitted with
// the texture's alpha. The compositor's draws are either mirrored or
// turned, never both.
bool Compositor::TurnedCopy(ComposedTexture& t, int mod, const PixelRect& src, const PixelRect& dst,
                            bool flipX, bool flipY, double degrees, const PixelRect& area,
                            uint8_t* pixels) {
    const int format = t.Format();
    const float cx = static_cast<float>(dst.w) / 2.0f, cy = static_cast<float>(dst.h) / 2.0f;
    const TurnBox turn = TurnFor(dst.w, dst.h, degrees, cx, cy);
    if (turn.box.w <= 0 || turn.box.h <= 0) return true;
    const bool same = src.w == dst.w && src.h == dst.h;
    if (turn.quarter == 0 && !same && HasAlpha(format)) {
        // Only mirrored: the stretched picture of a plain copy, mirrored.
        return BlitStretched(t, src, {dst.x + turn.box.x, dst.y + turn.box.y, dst.w, dst.h}, mod,
                             flipX, flipY, area, pixels);
    }
    if (!stretcher_) stretcher_ = std::make_unique<Stretcher>();
    Stretcher& stretch = *stretcher_;
    // The picture before the turn, row by row, as ARGB8888.
    TexelRows texels(t, src);
    PictureRows* rows = &texels;
    int rowFormat = format;
    if (!same) {
        if (!stretch.Start(
                t, src, dst.w, dst.h,
                format == kFormatR5G6B5 ? Stretcher::Read::Widen565 : Stretcher::Read::Plain))
            return false;
        rows = &stretch;
        rowFormat = format == kFormatX8R8G8B8 ? format : kFormatA8R8G8B8;
    }
    const ConvertedRows::To to = rowFormat == kFormatX8R8G8B8 ? ConvertedRows::To::Opaque
                                 : rowFormat == kFormatR5G6B5 ? ConvertedRows::To::Table565
                                                              : ConvertedRows::To::Argb;
    ConvertedRows argb(*rows, rowFormat, to);
    if (turn.quarter == 0) {
        // Only mirrored: blitted straight from the rows.
        const PixelRect at{dst.x + turn.box.x, dst.y + turn.box.y, dst.w, dst.h};
        BlitRuns runs;
        PictureRows* from = &argb;
        int blitFormat = kFormatA8R8G8B8;
        if (same && HasAlpha(format)) {
            from = &texels;
            blitFormat = format;
            if (mod == 255 && static_cast<int64_t>(src.w) * src.h >= kRunsFromArea)
                runs = {&t.VisibleRuns(), src.x, src.y};
        }
        BlitPicture(*from, blitFormat, mod, at, flipX, flipY, area, runs, pixels, frame_->pitch);
        return true;
    }
    // Turned: only ever unmirrored (mirrored draws are not turned).
    uint64_t angle;
    std::memcpy(&angle, &degrees, sizeof angle);
    ComposedTexture::MadeKey key{src, dst.w, dst.h, angle};
    ComposedTexture::Made* made = MadeFor(t, key, [&](ComposedTexture::Made& m) {
        const uint32_t* before;
        int beforePitch;
        if (same && format == kFormatA8R8G8B8) {
            before = reinterpret_cast<const uint32_t*>(t.Texels()) +
                     static_cast<size_t>(src.y) * t.Width() + src.x;
            beforePitch = t.Width();
        } else {
            turnFrom_.resize(static_cast<size_t>(dst.w) * dst.h);
            for (int y = 0; y < dst.h; ++y)
                std::memcpy(turnFrom_.data() + static_cast<size_t>(y) * dst.w,
                            argb.Row(y, 0, dst.w), static_cast<size_t>(dst.w) * 4);
            before = turnFrom_.data();
            beforePitch = dst.w;
        }
        m.box = turn.box;
        m.pixels.assign(static_cast<size_t>(turn.box.w) * turn.box.h, 0u);
        Turn(before, beforePitch, dst.w, dst.h, turn, cx, cy, m.pixels.data());
        return true;
    });
    if (!made) return false;
    Blit(*made, mod, dst.x, dst.y, false, false, area, pixels);
    return true;
}

bool Compositor::BlitStretched(ComposedTexture& t, const PixelRect& src, const PixelRect& at,
                               int mod, bool flipX, bool flipY, const PixelRect& area,
                               uint8_t* pixels) {
    const ComposedTexture::MadeKey key{src, at.w, at.h, 0};
    auto found = t.made.find(key);
    if (found != t.made.end() && !found->second.pixels.empty()) {
        found->second.used = frameCount_;
        Blit(found->second, mod, at.x, at.y, flipX, flipY, area, pixels);
        return true;
    }
    if (!stretcher_) stretcher_ = std::make_unique<Stretcher>();
    Stretcher& stretch = *stretcher_;
    if (!stretch.Start(t, src, at.w, at.h, Stretcher::Read::Plain)) return false;
    const size_t bytes = static_cast<size_t>(at.w) * at.h * 4;
    if (found == t.made.end() || madeBytes_ + bytes > kMadeBudget) {
        // Seen for the first time (a picture cut at the screen's edge is cut
        // anew as it moves): stretched straight onto the screen, and noted.
        if (found == t.made.end()) t.made[key].used = frameCount_;
        BlitPicture(stretch, kFormatA8R8G8B8, mod, at, flipX, flipY, area, {}, pixels,
                    frame_->pitch);
        return true;
    }
    // Seen again: kept from now on.
    ComposedTexture::Made& m = found->second;
    m.box = {0, 0, at.w, at.h};
    m.pixels.resize(static_cast<size_t>(at.w) * at.h);
    for (int y = 0; y < at.h; ++y)
        std::memcpy(m.pixels.data() + static_cast<size_t>(y) * at.w, stretch.Row(y, 0, at.w),
                    static_cast<size_t>(at.w) * 4);
    m.used = frameCount_;
    madeBytes_ += bytes;
    Blit(m, mod, at.x, at.y, flipX, flipY, area, pixels);
    return true;
}

template <typename Make>
ComposedTexture::Made* Compositor::MadeFor(ComposedTexture& t, const ComposedTexture::MadeKey& key,
                                           const Make& make) {
    auto found = t.made.find(key);
    if (found != t.made.end()) {
        found->second.used = frameCount_;
        return &found->second;
    }
    scratch_.runs = {};
    if (!make(scratch_)) return nullptr;
    const size_t bytes = scratch_.pixels.size() * 4;
    if (madeBytes_ + bytes > kMadeBudget) return &scratch_;
    ComposedTexture::Made& kept = t.made[key];
    kept = std::move(scratch_);
    scratch_ = {};
    kept.used = frameCount_;
    madeBytes_ += bytes;
    return &kept;
}

void Compositor::Blit(ComposedTexture::Made& made, int mod, int x, int y, bool flipX, bool flipY,
                      const PixelRect& area, uint8_t* pixels) {
    const PixelRect at{x + made.box.x, y + made.box.y, made.box.w, made.box.h};
    BlitRuns runs;
    if (mod == 255) {
        if (made.runs.first.empty()) FindRuns(made.pixels.data(), at.w, at.w, at.h, made.runs);
        runs.runs = &made.runs;
    }
    BufferRows rows(made.pixels.data(), at.w);
    BlitPicture(rows, kFormatA8R8G8B8, mod, at, flipX, flipY, area, runs, pixels, frame_->pitch);
}

}  // namespace platform
