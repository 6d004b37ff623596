/*
 * Wraps a cairo image surface and its context, and adds the colour, shape, text and frame-cutting
 * helpers used to draw on it. Colours come in as 0xRRGGBB, and Rgb makes them the current source
 * just before a shape is filled. The path helpers only add to the current path, so the caller can
 * outline it and then fill it. The filled shapes add to that same path and then empty it, so a
 * path left pending would be filled along with them.
 */
#include "game_pictures_draw.h"

#include <algorithm>
#include <stdexcept>

#include "common.h"

namespace contentgen::gfx {

Canvas::Canvas(int width, int height, bool alpha)
    : width_(width),
      height_(height),
      alpha_(alpha),
      surface_(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width,
                                          height)),
      cr_(cairo_create(surface_)) {
    // cairo_create accepts a failed surface, so the check can wait until both members are set.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a picture surface");
    // Fresh image surfaces are cleared to transparent black already.
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// x and y must lie inside the canvas. cairo stores channels multiplied by alpha, which is undone
// here with rounding: a stored 0x80800000 comes back as 0x80FF0000.
uint32_t Canvas::Pixel(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    uint32_t px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    // The top byte of an RGB24 pixel is undefined, so it is set to opaque here.
    if (!alpha_) return px | 0xFF000000u;
    unsigned a = px >> 24;
    if (a == 0) return 0;
    if (a == 255) return px;
    auto un = [a](unsigned c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return (a << 24) | (un((px >> 16) & 0xFF) << 16) | (un((px >> 8) & 0xFF) << 8) | un(px & 0xFF);
}

// The reverse of Pixel: 0x80FF0000 is stored as 0x80800000. Flushing before and marking dirty
// after keep cairo in step with the direct write.
void Canvas::SetPixel(int x, int y, uint32_t argb) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    unsigned a = alpha_ ? argb >> 24 : 255;
    auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
    uint32_t px = (a << 24) | (pre((argb >> 16) & 0xFF) << 16) | (pre((argb >> 8) & 0xFF) << 8) |
                  pre(argb & 0xFF);
    reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[x] = px;
    cairo_surface_mark_dirty(surface_);
}

void Canvas::Save(const std::string& path, bool hardAlpha) const {
    SavePng(surface_, path, alpha_, hardAlpha);
}

void Rgb(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

// Blends each channel with rounding and clamping, so a t outside 0 to 1 cannot spill into the next
// channel: black and white at 0.5 give 0x808080.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        double v = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0));
    };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

uint32_t Shade(uint32_t rgb, double factor) {
    return factor < 1 ? Mix(0x000000, rgb, factor) : Mix(rgb, 0xFFFFFF, factor - 1);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the context into an error state that stops later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path survives the restore, so a later outline keeps an even width.
    cairo_restore(cr);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: 40 x 10 with r 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t rgb) {
    EllipsePath(cr, cx, cy, rx, ry);
    Rgb(cr, rgb);
    cairo_fill(cr);
}

void FillRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t rgb) {
    RoundRectPath(cr, x, y, w, h, r);
    Rgb(cr, rgb);
    cairo_fill(cr);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb) {
    cairo_rectangle(cr, x, y, w, h);
    Rgb(cr, rgb);
    cairo_fill(cr);
}

void FillPolygon(cairo_t* cr, const std::vector<double>& xy, uint32_t rgb) {
    if (xy.size() < 6) return;
    cairo_move_to(cr, xy[0], xy[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
    cairo_close_path(cr);
    Rgb(cr, rgb);
    cairo_fill(cr);
}

void Limb(cairo_t* cr, double x1, double y1, double x2, double y2, double width, uint32_t rgb) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    Rgb(cr, rgb);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Outline(cairo_t* cr, double width, uint32_t rgb) {
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Rgb(cr, rgb);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
}

void FillStar(cairo_t* cr, double cx, double cy, double r, uint32_t rgb) {
    // Ten corners 36 degrees apart, from the top on, alternate between r and 0.45 r.
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5;
        double rr = (i % 2) ? r * 0.45 : r;
        double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    Rgb(cr, rgb);
    cairo_fill(cr);
}

void FillHeart(cairo_t* cr, double cx, double cy, double s, uint32_t rgb) {
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
    cairo_close_path(cr);
    Rgb(cr, rgb);
    cairo_fill(cr);
}

void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, uint32_t rgb) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Centres the inked box: with width 10, x_bearing 1 and cx 50 the pen starts at 44 and the ink
    // runs from 45 to 55.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    Rgb(cr, rgb);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void ClipToFrame(cairo_t* cr, double x, double y, double w, double h, double margin) {
    cairo_rectangle(cr, x + margin, y + margin, w - 2 * margin, h - 2 * margin);
    cairo_clip(cr);
    // Shifted after the clip, whose rectangle is given in the old coordinates.
    cairo_translate(cr, x, y);
}

std::vector<Rect> CutFrames(int sheetWidth, int count, int frameWidth, int frameHeight, int x0,
                            int y0) {
    std::vector<Rect> frames;
    int x = x0, y = y0;
    for (int i = 0; i < count; ++i) {
        // A frame that just fits stays: at sheet width 100 and frame width 40, frames from x0 0
        // start at 0 and 40, and the third, at 80 > 60, wraps to x 0.
        if (x > sheetWidth - frameWidth) {
            x = 0;
            y += frameHeight;
        }
        frames.push_back({x, y, frameWidth, frameHeight});
        x += frameWidth;
    }
    return frames;
}

}  // namespace contentgen::gfx
