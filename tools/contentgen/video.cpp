// The intro video: a short title scene at sunrise, written as an uncompressed AVI of
// 400 x 300 24-bit frames (the intro doubles it to fill the screen).
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common.h"
#include "generators.h"

namespace contentgen {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kFps = 8;
constexpr int kFrames = 20;  // 2.5 s: the intro is a greeting, not a film
// Shared by sky, sea and ship: the sky fills the rows above it, the sea those below, and the
// ship's waterline is measured from it.
constexpr int kHorizon = 172;
// Bitmap rows must be a multiple of four bytes long. 400 * 3 = 1200 meets that, so
// AppendBottomUpBgr writes no padding; keep kWidth a multiple of 4 or add padding there and here.
constexpr uint32_t kFrameBytes = kWidth * 3 * kHeight;  // rows of 1200 bytes, no padding
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kTitleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Loads the title font straight from its file, so that the picture does not depend on
// which fonts the system's font configuration happens to prefer.
class TitleFont {
  public:
    TitleFont() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
        if (FT_New_Face(library_, kTitleFont, 0, &face_) != 0) {
            // The destructor does not run when a constructor throws, so the library has to be
            // released here by hand.
            FT_Done_FreeType(library_);
            throw std::runtime_error(std::string("cannot read font ") + kTitleFont);
        }
        font_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
    }
    // Releases in reverse order of creation, because the cairo face refers to the FreeType face
    // and that face belongs to the library.
    ~TitleFont() {
        cairo_font_face_destroy(font_);
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    // A copy would release the same three handles a second time.
    TitleFont(const TitleFont&) = delete;
    TitleFont& operator=(const TitleFont&) = delete;
    cairo_font_face_t* face() const { return font_; }

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    cairo_font_face_t* font_ = nullptr;
};

// Eases from 0 to 1 with a flat start and end. Input is clamped first, so callers may pass times
// before or after their movement: -0.4 gives 0, 0.25 gives about 0.16, 0.5 gives 0.5 and 1.2 gives
// 1.
double Smooth(double x) {
    x = x < 0 ? 0 : x > 1 ? 1 : x;
    return x * x * (3 - 2 * x);
}

void DrawSky(cairo_t* cr, double sunY) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHorizon);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.25, 0.55, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.55, 0.7, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 1.0, 0.72, 0.45);
    cairo_rectangle(cr, 0, 0, kWidth, kHorizon);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    // the sun with its glow, cut off by the horizon
    cairo_save(cr);
    // The sun starts at y 195, below the horizon at 172, so with radius 26 only its top 3 pixels
    // show at first. The surrounding save and restore drop the clip again; otherwise it would also
    // cut off the sea and the hull.
    cairo_rectangle(cr, 0, 0, kWidth, kHorizon);
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(300, sunY, 20, 300, sunY, 110);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.9, 0.5, 0.7);
    // The glow ends fully transparent at radius 110, so painting the whole clip area leaves the
    // sky beyond it unchanged.
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 0.8, 0.4, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, 300, sunY, 26, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);

    // two small clouds drifting
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    for (int c = 0; c < 2; ++c) {
        double x = 60 + 170 * c, y = 45 + 25 * c;
        for (int p = 0; p < 4; ++p) {
            cairo_arc(cr, x + p * 14, y - (p == 1 || p == 2 ? 7 : 0), 11, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
}

void DrawSea(cairo_t* cr, int frame, double sunY) {
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, kHorizon, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(sea, 0.0, 0.15, 0.45, 0.6);
    cairo_pattern_add_color_stop_rgb(sea, 1.0, 0.02, 0.12, 0.25);
    cairo_rectangle(cr, 0, kHorizon, kWidth, kHeight - kHorizon);
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);

    // the sun's glitter on the water, brighter as it rises
    double bright = 0.4 + 0.5 * Smooth((200 - sunY) / 80);
    for (int row = 0; row < 14; ++row) {
        // Rows spread apart, widen and fade towards the viewer. Row 0 lies at y 176 with half
        // width 10, row 13 at about 277 with half width 42.5 and under a fifth of the opacity.
        double y = kHorizon + 4 + row * row * 0.6;
        double half = 10 + row * 2.5;
        double wobble = 6 * std::sin(frame * 0.9 + row * 1.7);
        cairo_rectangle(cr, 300 - half + wobble, y, 2 * half, 1.5 + row * 0.15);
        cairo_set_source_rgba(cr, 1.0, 0.85, 0.5, bright * (1.0 - row / 16.0));
        cairo_fill(cr);
    }
    // wave crests rolling in
    cairo_set_line_width(cr, 1.5);
    for (int w = 0; w < 6; ++w) {
        double y = kHorizon + 18 + w * 20;
        cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 0.35);
        for (int x = -40; x < kWidth; x += 55) {
            // The shift wraps at 55, the spacing between crests, so a wrapped crest lands in its
            // neighbour's place and the motion looks endless. For w = 1 and frame 7 it is (35 +
            // 23) mod 55 = 3. Starting at x = -40 keeps the left edge covered.
            double shift = std::fmod(frame * (4 + w) + w * 23, 55);
            cairo_move_to(cr, x + shift, y);
            cairo_curve_to(cr, x + shift + 8, y - 4, x + shift + 18, y - 4, x + shift + 26, y);
            cairo_stroke(cr);
        }
    }
}

// x is the left end of the hull, and bob moves the ship up and down around a waterline 6 pixels
// below the horizon. Parts are drawn relative to that point, with negative y upwards.
void DrawShip(cairo_t* cr, double x, double bob) {
    const double y = kHorizon + 6 + bob;  // waterline
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // hull
    cairo_move_to(cr, 0, -18);
    cairo_line_to(cr, 150, -18);
    cairo_line_to(cr, 138, 0);
    cairo_line_to(cr, 10, 0);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.98);
    cairo_fill(cr);
    cairo_rectangle(cr, 6, -7, 136, 4);
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.55);
    cairo_fill(cr);
    // decks
    cairo_rectangle(cr, 22, -30, 104, 12);
    cairo_rectangle(cr, 40, -40, 70, 10);
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.95);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.35, 0.6);
    for (int p = 0; p < 11; ++p) {
        cairo_arc(cr, 18 + p * 12, -12, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
    }
    for (int w = 0; w < 8; ++w) {
        cairo_rectangle(cr, 27 + w * 12.5, -27, 7, 5);
        cairo_fill(cr);
    }
    // funnel
    cairo_rectangle(cr, 82, -56, 14, 16);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, 82, -52, 14, 5);
    cairo_set_source_rgb(cr, 0.85, 0.15, 0.1);
    cairo_fill(cr);
    // a sun lounger's parasol on the sun deck
    cairo_move_to(cr, 50, -40);
    cairo_line_to(cr, 50, -50);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle, and the fill
    // closes it along its diameter.
    cairo_arc(cr, 50, -50, 8, kPi, 2 * kPi);
    cairo_set_source_rgb(cr, 1.0, 0.55, 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
    // reflection
    cairo_rectangle(cr, x + 12, y + 1, 124, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
}

void DrawGulls(cairo_t* cr, int frame) {
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_set_line_width(cr, 1.6);
    for (int g = 0; g < 3; ++g) {
        // Each gull flies left at its own speed: the first moves 5 pixels a frame from x 380 to
        // 285, the third 7 pixels from 260 to 127.
        double x = 380 - frame * (5 + g) - g * 60;
        double y = 95 + g * 14 + 3 * std::sin(frame * 0.7 + g);
        double flap = 4 + 3 * std::sin(frame * 1.6 + g * 2);
        cairo_move_to(cr, x - 8, y - flap);
        cairo_curve_to(cr, x - 5, y - 2, x - 2, y - 1, x, y);
        cairo_curve_to(cr, x + 2, y - 1, x + 5, y - 2, x + 8, y - flap);
        cairo_stroke(cr);
    }
}

void DrawTitle(cairo_t* cr, const TitleFont& font, double alpha, double scale) {
    if (alpha <= 0) return;
    cairo_save(cr);
    cairo_set_font_face(cr, font.face());
    auto line = [&](const char* text, double size, double y) {
        cairo_set_font_size(cr, size * scale);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text, &ext);
        // Centres the visible ink rather than the pen position: a text 300 wide with a bearing of
        // 2 starts at 50 - 2 = 48. It is measured again on each call because the size changes with
        // scale.
        double x = (kWidth - ext.width) / 2 - ext.x_bearing;
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text);
        cairo_set_source_rgba(cr, 0.1, 0.15, 0.4, alpha);
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path for the fill that follows. The fill covers the inner half of the 4 pixel
        // outline, leaving about 2 pixels visible around the letters.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 1.0, 0.85, 0.2, alpha);
        cairo_fill(cr);
    };
    line("Krautlinger Trubo", 24, 58);
    line("Sonnendeck", 46, 108);
    cairo_restore(cr);
}

// Paints from back to front. Sky and sea together cover the whole canvas, so the surface can be
// reused without clearing. Dividing by kFrames - 1 makes t exactly 1 on the last frame, so the
// movements reach their end positions.
void DrawFrame(cairo_t* cr, const TitleFont& font, int frame) {
    const double t = static_cast<double>(frame) / (kFrames - 1);
    const double sunY = 195 - 80 * Smooth(t * 1.2);
    DrawSky(cr, sunY);
    DrawSea(cr, frame, sunY);
    // The hull is 150 wide, so it starts just outside the left edge and comes to rest at x 180.
    DrawShip(cr, -150 + 330 * Smooth(t), 1.5 * std::sin(frame * 0.8));
    DrawGulls(cr, frame);
    // the title grows in over the first half, then stands
    DrawTitle(cr, font, Smooth((t - 0.15) / 0.35), 0.8 + 0.2 * Smooth((t - 0.15) / 0.35));
}

// A frame as the stream stores it: bottom row first, blue, green, red.
void AppendBottomUpBgr(cairo_surface_t* surface, std::vector<uint8_t>& out) {
    // Cairo may still hold pending drawing, which must reach the pixels before they are read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = kHeight - 1; y >= 0; --y) {
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < kWidth; ++x) {
            // Each cairo pixel is a 32-bit value with red in bits 16 to 23 and an unused top byte,
            // so 0x00FF8000 is stored as 00 80 FF. Going through the stride is necessary because
            // cairo's rows are longer than the stream's.
            uint32_t px = row[x];
            out.push_back(static_cast<uint8_t>(px));
            out.push_back(static_cast<uint8_t>(px >> 8));
            out.push_back(static_cast<uint8_t>(px >> 16));
        }
    }
}

// Builds nested chunks in memory. Open leaves a zero size and returns its position, and Close
// fills it in once the content is known, so chunks must be closed from the innermost outwards.
// Positions are indexes and stay valid when the vector grows.
class RiffWriter {
  public:
    std::vector<uint8_t> bytes;
    // Exactly four characters are read, so shorter names are filled with a space, as in "AVI ".
    void Tag(const char* t) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(t[i]));
    }
    void U16(uint32_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Low byte first, as RIFF requires: 0x12345678 becomes 78 56 34 12.
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    // Starts a chunk (or a LIST/RIFF with its form type) and returns where its size goes.
    size_t Open(const char* id, const char* form = nullptr) {
        Tag(id);
        size_t at = bytes.size();
        U32(0);
        if (form) Tag(form);
        return at;
    }
    void Close(size_t at) {
        // The size excludes the id and the size field but includes a form type. The 56 bytes of
        // avih leave 60 after its position, minus 4 for the field. The padding byte for odd sizes
        // comes afterwards, so it counts only in the enclosing chunk.
        uint32_t size = static_cast<uint32_t>(bytes.size() - at - 4);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(size >> (8 * i));
        if (size & 1) bytes.push_back(0);
    }
};

}  // namespace

// Draws all frames on one surface and builds the complete file in memory before writing it. The
// font is declared first and lives until the function returns, after the drawing context that used
// it is destroyed.
void GenerateVideo(const Options& options) {
    TitleFont font;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* fo = cairo_font_options_create();
    // Hinting would snap letter shapes and widths to whole pixels, and the title would jitter
    // while it grows.
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fo);

    RiffWriter w;
    // The frames take 7,200,000 bytes; headers and index need well under the extra 4096, so the
    // vector never has to move its contents.
    w.bytes.reserve(kFrameBytes * kFrames + 4096);
    size_t riff = w.Open("RIFF", "AVI ");
    size_t hdrl = w.Open("LIST", "hdrl");
    size_t avih = w.Open("avih");
    w.U32(1000000 / kFps);      // microseconds per frame
    w.U32(kFrameBytes * kFps);  // max bytes per second
    w.U32(0);                   // padding granularity
    w.U32(0x10);                // AVIF_HASINDEX
    w.U32(kFrames);
    w.U32(0);            // initial frames
    w.U32(1);            // streams
    w.U32(kFrameBytes);  // suggested buffer size
    w.U32(kWidth);
    w.U32(kHeight);
    for (int i = 0; i < 4; ++i) w.U32(0);
    w.Close(avih);
    size_t strl = w.Open("LIST", "strl");
    size_t strh = w.Open("strh");
    w.Tag("vids");
    w.Tag("DIB ");
    w.U32(0);        // flags
    w.U16(0);        // priority
    w.U16(0);        // language
    w.U32(0);        // initial frames
    w.U32(1);        // scale
    w.U32(kFps);     // rate: frames per second = rate / scale
    w.U32(0);        // start
    w.U32(kFrames);  // length in frames
    w.U32(kFrameBytes);
    w.U32(0xFFFFFFFFu);  // quality: default
    w.U32(kFrameBytes);  // sample size: every frame the same
    // The target rectangle as left, top, right and bottom, in 16 bits each.
    w.U16(0);
    w.U16(0);
    w.U16(kWidth);
    w.U16(kHeight);
    w.Close(strh);
    size_t strf = w.Open("strf");
    w.U32(40);  // BITMAPINFOHEADER
    w.U32(kWidth);
    w.U32(kHeight);  // positive: bottom-up rows
    w.U16(1);        // planes
    w.U16(24);       // bits per pixel
    w.U32(0);        // BI_RGB
    w.U32(kFrameBytes);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.Close(strf);
    w.Close(strl);
    w.Close(hdrl);

    size_t movi = w.Open("LIST", "movi");
    const size_t moviType = movi + 4;  // index offsets count from the list's "movi"
    std::vector<uint32_t> offsets;
    for (int frame = 0; frame < kFrames; ++frame) {
        DrawFrame(cr, font, frame);
        // Taken before Open, so it points at the chunk's id. The first frame gets 4, just behind
        // the "movi" tag, and the second 4 + 8 + 360000 = 360012.
        offsets.push_back(static_cast<uint32_t>(w.bytes.size() - moviType));
        size_t chunk = w.Open("00db");
        AppendBottomUpBgr(surface, w.bytes);
        w.Close(chunk);
    }
    w.Close(movi);
    // The index is a sibling of the movi list, so that list has to be closed first. Its entries
    // follow the order of the frames.
    size_t idx1 = w.Open("idx1");
    for (uint32_t offset : offsets) {
        w.Tag("00db");
        w.U32(0x10);  // AVIIF_KEYFRAME
        w.U32(offset);
        w.U32(kFrameBytes);
    }
    w.Close(idx1);
    w.Close(riff);

    cairo_font_options_destroy(fo);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    WriteFileBytes(options.outDir + "/video/qorx_2.avi", w.bytes);
}

}  // namespace contentgen
