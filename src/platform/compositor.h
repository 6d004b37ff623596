#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/display.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class Compositor;
class Stretcher;

// A picture the compositor draws: its texels, and what the compositor keeps
// beside them to draw them quicker, dropped whenever the texels change.
class ComposedTexture : public DisplayTexture {
  public:
    // The texels start zeroed unless the caller fills every one at once.
    ComposedTexture(Compositor* owner, int width, int height, int format, bool zeroed);
    ~ComposedTexture() override;
    bool Upload() override;
    bool Attached() const { return owner_ != nullptr; }
    void Detach();  // the compositor is closing

    // Per row, the spans of texels that change the screen when blended:
    // row y's are spans[first[y]] up to spans[first[y + 1]]. Made on first
    // use.
    struct Span {
        int from, to;
    };
    struct Runs {
        std::vector<uint32_t> first;
        std::vector<Span> spans;
    };
    const Runs& VisibleRuns() const;

    // Pictures made from the texels for stretched, mirrored and turned draws
    // (ARGB8888, as SDL's renderer makes them on the way), kept across
    // frames while they are drawn: a sprite keeps its size from frame to
    // frame. Dropped with the texels' changes.
    struct MadeKey {
        PixelRect source;
        int w = 0, h = 0;    // the target's size
        uint64_t angle = 0;  // bits of the angle in degrees turned; 0: only stretched
        bool operator==(const MadeKey& o) const {
            return source.x == o.source.x && source.y == o.source.y && source.w == o.source.w &&
                   source.h == o.source.h && w == o.w && h == o.h && angle == o.angle;
        }
    };
    struct MadeKeyHash {
        size_t operator()(const MadeKey& k) const;
    };
    struct Made {
        std::vector<uint32_t> pixels;  // empty: seen once, not made
        PixelRect box;                 // relative to the target's top-left corner
        Runs runs;                     // made on first use, for large pictures
        uint64_t used = 0;
    };
    std::unordered_map<MadeKey, Made, MadeKeyHash> made;

    // The software renderer's own copy, for the few draws the compositor
    // leaves to it (and for every draw when it is the reference): made on
    // the first such draw, refreshed after the texels change.
    SDL_Texture* rendererCopy = nullptr;
    bool rendererCopyStale = true;
    int alphaMod = 255;  // as last set on rendererCopy
    int blendMode = -1;

  private:
    Compositor* owner_;
    mutable Runs runs_;
};

// Frames drawn on the processor into one RGB565 picture of the screen, each
// picture blended texel for texel as SDL's software renderer blends it onto
// such a picture. The few kinds of draw the compositor does not do itself
// are drawn by that renderer onto the same picture.
class Compositor {
  public:
    Compositor();
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // A frame of width x height pixels; false when it cannot be made.
    bool Open(int width, int height);
    // Closed, the compositor draws nothing more, but keeps its last frame.
    void Close();
    bool IsOpen() const { return renderer_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Null when the compositor is not open or the format is unknown.
    std::unique_ptr<ComposedTexture> NewTexture(int width, int height, int format, bool zeroed);

    // Limits drawing to (0, 0, width, height).
    bool SetClip(int width, int height);
    // Linear (or nearest) filtering of scaled and turned pictures.
    bool SetFiltering(bool linear);

    // Opaque black.
    void Clear();
    bool Draw(ComposedTexture& texture, const PixelRect& source, float x, float y, float w, float h,
              float alpha, bool flipX, bool flipY);
    bool DrawRotated(ComposedTexture& texture, const PixelRect& source, float cx, float cy, float w,
                     float h, float alpha, double degrees);

    // The finished picture: rows of FramePitch() bytes.
    const uint8_t* Frame();
    int FramePitch() const;
    // The same as an RGB565 surface.
    SDL_Surface* FrameSurface();

    // False: every draw goes through SDL's software renderer, the reference
    // the compositor's own drawing is held to.
    bool ownPaths = true;

    void Forget(ComposedTexture* texture);
    // Drops the pictures made from a texture's texels.
    void DropMade(ComposedTexture& texture);

  private:
    // The part of the screen drawing may touch: the clip asked for, else the
    // whole screen; false for a clip with an empty side.
    bool DrawableArea(PixelRect& area) const;
    // The frame's pixels for drawing on them directly, the renderer's queue
    // done first.
    uint8_t* Pixels();
    SDL_Texture* RendererCopy(ComposedTexture& texture, int blend, int mod);
    bool RendererDraw(ComposedTexture& texture, int blend, int mod, const PixelRect& source,
                      const PixelRect& target, bool flipX, bool flipY, double degrees);

    // The compositor's own drawing of what the renderer's copy (unturned
    // and unmirrored) or its turned copy would draw; false for the kinds
    // left to the renderer.
    bool OwnCopy(ComposedTexture& texture, int mod, const PixelRect& source,
                 const PixelRect& target, bool flipX, bool flipY, double degrees);
    bool PlainCopy(ComposedTexture& texture, int mod, const PixelRect& source,
                   const PixelRect& target, const PixelRect& area, uint8_t* pixels);
    bool TurnedCopy(ComposedTexture& texture, int mod, const PixelRect& source,
                    const PixelRect& target, bool flipX, bool flipY, double degrees,
                    const PixelRect& area, uint8_t* pixels);
    // A texture's source stretched to the target's size and blitted there,
    // mirrored as asked: straight from the stretch when first seen, kept
    // from the second time on.
    bool BlitStretched(ComposedTexture& texture, const PixelRect& source, const PixelRect& target,
                       int mod, bool flipX, bool flipY, const PixelRect& area, uint8_t* pixels);
    // The kept picture for key, made by make when it is new; the scratch
    // picture when there is no room to keep it; null when make fails.
    template <typename Make>
    ComposedTexture::Made* MadeFor(ComposedTexture& texture, const ComposedTexture::MadeKey& key,
                                   const Make& make);
    void Blit(ComposedTexture::Made& made, int mod, int x, int y, bool flipX, bool flipY,
              const PixelRect& area, uint8_t* pixels);

    int width_ = 0;
    int height_ = 0;
    int clipWidth_ = 0;  // the clip asked for; 0: none
    int clipHeight_ = 0;
    bool linear_ = true;
    bool queued_ = false;  // the renderer may hold draws not yet on the frame
    SDL_Surface* frame_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::set<ComposedTexture*> textures_;
    uint64_t frameCount_ = 0;
    size_t madeBytes_ = 0;  // of all textures' kept pictures
    ComposedTexture::Made scratch_;
    std::vector<uint32_t> turnFrom_;
    std::unique_ptr<Stretcher> stretcher_;
};

}  // namespace platform
