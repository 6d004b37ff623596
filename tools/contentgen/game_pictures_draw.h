#pragma once
// Drawing kit for the game's pictures: a surface with its cairo context, colour and shape
// helpers, a fixed-seed random source and the sheet-cutting rule the game uses for frame sets.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen::gfx {

constexpr double kPi = 3.14159265358979323846;

// An ARGB32 (or RGB24) image surface with its drawing context.
class Canvas {
  public:
    Canvas(int width, int height, bool alpha = true);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Un-premultiplied pixel access (0xAARRGGBB), for copying between pictures.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t argb);
    // Saves as RGBA (or RGB when the canvas has no alpha); hardAlpha keeps alpha to 0/255.
    void Save(const std::string& path, bool hardAlpha) const;

  private:
    int width_, height_;
    bool alpha_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Colours as 0xRRGGBB.
void Rgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
uint32_t Mix(uint32_t a, uint32_t b, double t);  // t 0 gives a, 1 gives b
uint32_t Shade(uint32_t rgb, double factor);     // below 1 darker, above 1 lighter

// Paths (filled or stroked by the caller) and filled shapes.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t rgb);
void FillRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t rgb);
void FillRect(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb);
void FillPolygon(cairo_t* cr, const std::vector<double>& xy, uint32_t rgb);
// A round-capped thick line.
void Limb(cairo_t* cr, double x1, double y1, double x2, double y2, double width, uint32_t rgb);
// A dark outline of the current path with the given width, keeping the path.
void Outline(cairo_t* cr, double width, uint32_t rgb = 0x202020);
// A five-pointed star and a heart, filled.
void FillStar(cairo_t* cr, double cx, double cy, double r, uint32_t rgb);
void FillHeart(cairo_t* cr, double cx, double cy, double size, uint32_t rgb);
// Centred bold text.
void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, uint32_t rgb);

// Restricts drawing to a rectangle inset by a transparent margin, and moves the origin to the
// rectangle's corner (push with cairo_save, undone with cairo_restore by the caller).
void ClipToFrame(cairo_t* cr, double x, double y, double w, double h, double margin = 2.0);

// Fixed-seed generator, so that every run draws the same pictures.
class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 1u) {}
    uint32_t Next() {
        state_ = state_ * 1103515245u + 12345u;
        return state_ >> 8;
    }
    double Unit() { return (Next() & 0xFFFFFF) / 16777216.0; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

  private:
    uint32_t state_;
};

struct Rect {
    int x, y, w, h;
};

// Where the game cuts the frames of a set: left to right from (x0, y0), continuing at x 0 of
// the next row when a frame would not fit into the sheet's width.
std::vector<Rect> CutFrames(int sheetWidth, int count, int frameWidth, int frameHeight, int x0,
                            int y0);

}  // namespace contentgen::gfx
