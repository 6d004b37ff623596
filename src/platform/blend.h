#pragma once
#include <cstdint>
#include <vector>

#include "platform/compositor.h"

// The compositor's own ways of drawing a picture onto the RGB565 frame, each
// texel for texel what SDL's software renderer draws for the same call.
namespace platform {

// SDL's blit of count pixels onto a row of the frame at a per-draw alpha
// (mod, 1 to 255). The pixels are in a texture format: 2, 8 and 10 carry
// their own alpha, 3 and 4 are opaque; the compositor's own pictures are
// ARGB8888 (2), XRGB8888 (3) or RGB565 (4).
using RowBlend = void (*)(const uint8_t* pixels, int count, uint16_t* screen, int mod);
RowBlend RowBlendFor(int format, bool modulated);

// Pixels [x0, x1) of row y of a picture, in the picture's format; valid
// until the next call.
class PictureRows {
  public:
    virtual ~PictureRows() = default;
    virtual const uint8_t* Row(int y, int x0, int x1) = 0;
};

// The texels of a rectangle of a texture.
class TexelRows : public PictureRows {
  public:
    TexelRows(const ComposedTexture& t, const PixelRect& source);
    const uint8_t* Row(int y, int x0, int) override {
        return corner_ + static_cast<size_t>(y) * pitch_ + static_cast<size_t>(x0) * bytes_;
    }

  private:
    const uint8_t* corner_;
    int pitch_, bytes_;
};

// A picture of 32-bit pixels, rows pitch pixels apart.
class BufferRows : public PictureRows {
  public:
    BufferRows(const uint32_t* pixels, int pitch) : pixels_(pixels), pitch_(pitch) {}
    const uint8_t* Row(int y, int x0, int) override {
        return reinterpret_cast<const uint8_t*>(pixels_ + static_cast<size_t>(y) * pitch_ + x0);
    }

  private:
    const uint32_t* pixels_;
    int pitch_;
};

// Another picture's rows converted as one of SDL's copies converts them.
class ConvertedRows : public PictureRows {
  public:
    enum class To {
        Argb,       // texels of a format with alpha to ARGB8888
        Opaque,     // XRGB8888 to ARGB8888, alpha full
        Table565,   // RGB565 to ARGB8888 by SDL's table-driven copy
        Narrow565,  // ARGB8888 to RGB565, cut
    };
    ConvertedRows(PictureRows& from, int fromFormat, To to)
        : from_(from), format_(fromFormat), to_(to) {}
    const uint8_t* Row(int y, int x0, int x1) override;

  private:
    PictureRows& from_;
    int format_;
    To to_;
    std::vector<uint32_t> line_;
};

// Blits a picture of at.w x at.h pixels (format and alpha as for
// RowBlendFor) with its top-left corner at (at.x, at.y), mirrored in place
// as asked, onto the frame's pixels, cut to area as a surface blit cuts it.
// Runs, when given, tell the spans of each row that change the screen;
// their texel columns are offset by runsX from the picture's, their rows by
// runsY.
struct BlitRuns {
    const ComposedTexture::Runs* runs = nullptr;
    int x = 0;
    int y = 0;
};
void BlitPicture(PictureRows& rows, int format, int mod, const PixelRect& at, bool flipX,
                 bool flipY, const PixelRect& area, const BlitRuns& runs, uint8_t* screen,
                 int screenPitch);

// The spans of an ARGB8888 picture that change the screen at full alpha.
void FindRuns(const uint32_t* pixels, int pitch, int width, int height,
              ComposedTexture::Runs& runs);

// SDL's linear stretch (SDL_SoftStretchLinear, as its SSE2 code computes
// it) of a rectangle of a texture's texels seen as 32-bit pixels, made one
// row at a time.
class Stretcher : public PictureRows {
  public:
    // How a texel becomes the 32-bit pixel that is stretched.
    enum class Read {
        Plain,     // formats 2, 3: as they are; 8, 10: widened
        Widen565,  // format 4: widened by the general blitter, opaque
        Faded565,  // format 4: the same blended at alpha fade onto clear pixels
    };
    // False when SDL would refuse the sizes. RGB565 texels (the two 565
    // reads) first go through the nearest-texel stretch SDL makes of a
    // 16-bit source: the rectangle spread over the whole texture, of which
    // the top-left part of the rectangle's own size is then stretched.
    bool Start(const ComposedTexture& t, const PixelRect& source, int width, int height, Read read,
               int fade = 255);
    const uint8_t* Row(int y, int x0, int x1) override;

  private:
    struct Axis {
        std::vector<int> first, second, weight;  // weight of second, 0 to 128
        std::vector<uint32_t> pairs;             // the weights of first and second
        bool Make(int from, int to);
    };
    void ReadTexels(int row, int c0, int c1, uint32_t* out) const;
    const uint32_t* Widened(int row, int c0, int c1);

    const ComposedTexture* texture_ = nullptr;
    PixelRect source_;
    Read read_ = Read::Plain;
    int fade_ = 255;
    Axis columns_, rows_;
    std::vector<int> texelColumn_, texelRow_;  // texel of each column and row stretched
    struct Line {
        int row = -1, c0 = 0, c1 = 0;
        uint64_t age = 0;
        std::vector<uint32_t> pixels;
    };
    Line widened_[2];
    uint64_t age_ = 0;
    std::vector<uint32_t> line_;
    std::vector<uint16_t> mixed_;
    std::vector<int> at_;
};

// SDL's turn of a w x h picture by degrees clockwise about (cx, cy) (as
// SDL_RenderCopyEx hands it to its rotation code): the box the turned
// picture fills, relative to the picture's own top-left corner, and the
// sine and cosine it turns by.
struct TurnBox {
    PixelRect box;
    double sine = 0.0, cosine = 1.0;
    int quarter = -1;  // 0 to 3 for a whole number of quarter turns, else -1
};
TurnBox TurnFor(int w, int h, double degrees, float cx, float cy);
// Fills out (box.w x box.h, zeroed) with the turned picture, smoothed as
// SDL smooths it (the picture unmirrored).
void Turn(const uint32_t* pixels, int pitch, int w, int h, const TurnBox& turn, float cx, float cy,
          uint32_t* out);

}  // namespace platform
