// Front-end pictures: the language screen, the loading screen and its ship,
// and the shared drawing helpers; the menu pages and labels have files of
// their own.
#include "front_end_pictures.h"

#include <cmath>

#include "common.h"
#include "fonts_texts.h"

namespace contentgen::frontend {

// The new surface starts fully transparent, so whatever is not painted stays see-through in the
// saved picture. The caller owns it and destroys it after saving.
cairo_surface_t* NewSurface(int width, int height) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

void CopyRect(cairo_surface_t* from, int sx, int sy, int w, int h, cairo_surface_t* to, int dx,
              int dy) {
    cairo_t* cr = cairo_create(to);
    // SOURCE replaces the target pixels, alpha included, instead of blending. Transparent parts of
    // the source therefore clear what was there before.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The offset places the whole source so that its pixel (sx, sy) lands on (dx, dy). Copying
    // from x 100 to x 10 puts the source's left edge at -90, and the rectangle then limits what is
    // written.
    cairo_set_source_surface(cr, from, dx - sx, dy - sy);
    cairo_rectangle(cr, dx, dy, w, h);
    cairo_fill(cr);
    cairo_destroy(cr);
}

// Builds the path and leaves filling or stroking to the caller. The four quarter arcs run
// clockwise from the top right, and cairo adds the straight sides between them. The radius should
// not exceed half the shorter side, or the arcs overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void SetColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {

// The point (x, y) is the centre of the leftmost puff, not of the cloud, which reaches from x - s
// to x + 3.1 s. At size 18 that is about 74 px across.
void Cloud(cairo_t* cr, double x, double y, double s) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    const double parts[4][3] = {{0, 0, 1.0}, {1.1, -0.4, 1.2}, {2.2, 0, 0.9}, {1.1, 0.3, 1.0}};
    for (const auto& p : parts) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * s, y + p[1] * s, p[2] * s, 0, 2 * M_PI);
    }
    // One fill for the four circles keeps the alpha even; filled one by one, their overlaps would
    // look more solid.
    cairo_fill(cr);
}

}  // namespace

// Paints from back to front: sky, sun and clouds, sea, then sand and foam, with later layers
// covering the edges of earlier ones. Horizontal positions scale with the width, but the sun and
// clouds have fixed heights and need a horizon well below them. Save and restore keep colours and
// line widths from leaking into the caller's drawing.
void DrawSeaside(cairo_t* cr, double width, double height, double horizonY, double shoreY) {
    cairo_save(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizonY);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.32, 0.62, 0.92);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.82, 0.93, 1.0);
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, width, horizonY);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    // Sun with a soft halo.
    cairo_pattern_t* halo = cairo_pattern_create_radial(width * 0.82, 80, 30, width * 0.82, 80, 90);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.6, 0.8);
    // The halo fades to nothing at radius 90, exactly where its circle ends, so no rim shows
    // against the sky.
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, width * 0.82, 80, 90, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_set_source_rgb(cr, 1, 0.88, 0.3);
    cairo_arc(cr, width * 0.82, 80, 36, 0, 2 * M_PI);
    cairo_fill(cr);
    Cloud(cr, width * 0.12, 70, 18);
    Cloud(cr, width * 0.45, 120, 14);
    Cloud(cr, width * 0.62, 40, 11);

    cairo_pattern_t* sea = cairo_pattern_create_linear(0, horizonY, 0, shoreY);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.07, 0.38, 0.62);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.22, 0.66, 0.8);
    cairo_set_source(cr, sea);
    // The extra pixel carries the sea just past the shore line, so no gap opens where the sand and
    // foam are laid over it.
    cairo_rectangle(cr, 0, horizonY, width, shoreY - horizonY + 1);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    // Wave crests, denser towards the shore.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 1.5);
    for (int row = 0; row < 6; ++row) {
        const double t = (row + 0.5) / 6.0;
        // Squaring t crowds the rows near the horizon, as perspective does. With a horizon at 300
        // and a shore at 420, the first row lies at about 300.8 and the last at about 400.8.
        const double y = horizonY + (shoreY - horizonY) * t * t;
        const double len = 12 + 22 * t;
        // Starting each row at a different offset, 0, 37, 74, 21, 58 and 5, keeps the crests from
        // lining up in columns. The step shrinks from about 88 to 72 px while the crests grow
        // longer, so the near rows look fuller.
        for (double x = std::fmod(row * 37.0, 90.0); x < width; x += 90 - 20 * t) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + len * 0.3, y - 3 * t - 1, x + len * 0.7, y - 3 * t - 1, x + len,
                           y);
        }
        cairo_stroke(cr);
    }

    // A shore at or below the bottom edge means open water. WriteLoading uses this by passing 620
    // for a picture 600 high.
    if (shoreY < height) {
        cairo_pattern_t* sand = cairo_pattern_create_linear(0, shoreY, 0, height);
        cairo_pattern_add_color_stop_rgb(sand, 0, 0.98, 0.9, 0.66);
        cairo_pattern_add_color_stop_rgb(sand, 1, 0.9, 0.76, 0.5);
        cairo_set_source(cr, sand);
        cairo_move_to(cr, 0, shoreY);
        cairo_curve_to(cr, width * 0.3, shoreY - 8, width * 0.6, shoreY + 10, width, shoreY - 4);
        cairo_line_to(cr, width, height);
        cairo_line_to(cr, 0, height);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(sand);
        // Foam along the water line.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 0, shoreY);
        // The same curve as the top edge of the sand. Change both together, or the foam leaves the
        // water line.
        cairo_curve_to(cr, width * 0.3, shoreY - 8, width * 0.6, shoreY + 10, width, shoreY - 4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The tip of the arrow is at (x, y), since the first point of the outline is (0, 0). The shape
// reaches 12.5 px to the right and 19.5 px down from there, plus half the outline.
void DrawPointer(cairo_t* cr, double x, double y) {
    static const double kArrow[][2] = {{0, 0},     {0, 17},   {4.5, 13}, {7.5, 19.5},
                                       {10.5, 18}, {7.5, 12}, {12.5, 12}};
    cairo_save(cr);
    cairo_move_to(cr, x + kArrow[0][0], y + kArrow[0][1]);
    for (const auto& p : kArrow) cairo_line_to(cr, x + p[0], y + p[1]);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The last flag is the one WriteFont sets for 1-bit alpha. It is off here, so the soft edges of
// these pictures keep their partial transparency.
void SavePicture(cairo_surface_t* surface, const std::string& path) {
    SavePng(surface, path, true, false);
}

void DrawBackButton(cairo_t* cr, double x, double y, bool highlighted) {
    // A wooden signpost whose board points left.
    cairo_save(cr);
    // The coordinates below are relative to the button's corner. The post comes first so that the
    // board hides its upper end; together they cover x 8 to 128 and y 14 to 164, with the rim
    // adding up to 2 px outside the board.
    cairo_translate(cr, x, y);
    const Colour wood = highlighted ? Colour{0.93, 0.7, 0.38} : Colour{0.66, 0.44, 0.22};
    const Colour rim = highlighted ? Colour{1.0, 0.9, 0.2} : Colour{0.36, 0.22, 0.1};
    RoundedRect(cr, 62, 60, 16, 104, 3);
    SetColour(cr, Colour{0.5, 0.32, 0.16});
    cairo_fill_preserve(cr);
    SetColour(cr, Colour{0.3, 0.18, 0.08});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, 50);
    cairo_line_to(cr, 40, 14);
    cairo_line_to(cr, 128, 14);
    cairo_line_to(cr, 128, 86);
    cairo_line_to(cr, 40, 86);
    cairo_close_path(cr);
    SetColour(cr, wood);
    cairo_fill_preserve(cr);
    SetColour(cr, rim);
    // The highlighted state changes colours and rim width but no positions, so swapping the two
    // pictures does not make the sign jump.
    cairo_set_line_width(cr, highlighted ? 4 : 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // A big arrow on the board.
    cairo_move_to(cr, 30, 50);
    cairo_line_to(cr, 62, 26);
    cairo_line_to(cr, 62, 40);
    cairo_line_to(cr, 112, 40);
    cairo_line_to(cr, 112, 60);
    cairo_line_to(cr, 62, 60);
    cairo_line_to(cr, 62, 74);
    cairo_close_path(cr);
    SetColour(cr, highlighted ? Colour{1, 1, 1} : Colour{0.98, 0.92, 0.78});
    cairo_fill_preserve(cr);
    SetColour(cr, Colour{0.3, 0.18, 0.08});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

namespace {

// ---- language screen -------------------------------------------------------

// Source corner x of the buttons of language 0 to 5, each 87 x 58.
const int kLanguageButtonX[kLanguageCount] = {370, 10, 280, 190, 100, 460};
// The columns above are 90 px apart, which leaves 3 px between buttons. A wider button would run
// into its neighbour.
constexpr int kButtonW = 87, kButtonH = 58;

// Fills a rectangle with n stripes whose shares are fractions of its width or height and should
// add up to 1. The extra half pixel hides hairlines between stripes, because the next one paints
// over it. With thirds of 36 px, stripes start at 0, 12 and 24 and are 12.5 high. The last one
// sticks out by half a pixel, which the clip in DrawFlag cuts off.
void Stripes(cairo_t* cr, double x, double y, double w, double h, bool vertical,
             const Colour* colours, const double* shares, int n) {
    double at = 0;
    for (int i = 0; i < n; ++i) {
        SetColour(cr, colours[i]);
        if (vertical)
            cairo_rectangle(cr, x + w * at, y, w * shares[i] + 0.5, h);
        else
            cairo_rectangle(cr, x, y + h * at, w, h * shares[i] + 0.5);
        cairo_fill(cr);
        at += shares[i];
    }
}

void DrawFlag(cairo_t* cr, int language, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip also trims the ends of the diagonal strokes in the English flag, which would
    // otherwise poke out at the corners.
    cairo_clip(cr);
    const double thirds[3] = {1.0 / 3, 1.0 / 3, 1.0 / 3};
    switch (language) {
        case kGerman: {
            const Colour c[3] = {{0.05, 0.05, 0.05}, {0.87, 0.0, 0.0}, {1.0, 0.8, 0.0}};
            Stripes(cr, x, y, w, h, false, c, thirds, 3);
            break;
        }
        case kEnglish: {
            SetColour(cr, Colour{0.0, 0.14, 0.49});
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            // White goes first and the narrower red on top, leaving a white border on both sides.
            // The upright cross follows in its own loop so that it covers the diagonals. At a
            // height of 36 the diagonals are 7.2 and about 2.5 px thick.
            for (int pass = 0; pass < 2; ++pass) {
                SetColour(cr, pass == 0 ? Colour{1, 1, 1} : Colour{0.8, 0.07, 0.18});
                cairo_set_line_width(cr, pass == 0 ? h * 0.2 : h * 0.07);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + w, y + h);
                cairo_move_to(cr, x + w, y);
                cairo_line_to(cr, x, y + h);
                cairo_stroke(cr);
            }
            for (int pass = 0; pass < 2; ++pass) {
                SetColour(cr, pass == 0 ? Colour{1, 1, 1} : Colour{0.8, 0.07, 0.18});
                const double t = pass == 0 ? h * 0.34 : h * 0.2;
                cairo_rectangle(cr, x, y + (h - t) / 2, w, t);
                cairo_rectangle(cr, x + (w - t) / 2, y, t, h);
                cairo_fill(cr);
            }
            break;
        }
        case kFrench: {
            const Colour c[3] = {{0.0, 0.14, 0.58}, {1, 1, 1}, {0.93, 0.16, 0.22}};
            Stripes(cr, x, y, w, h, true, c, thirds, 3);
            break;
        }
        case kItalian: {
            const Colour c[3] = {{0.0, 0.57, 0.27}, {1, 1, 1}, {0.8, 0.17, 0.2}};
            Stripes(cr, x, y, w, h, true, c, thirds, 3);
            break;
        }
        case kSpanish: {
            const Colour c[3] = {{0.67, 0.08, 0.11}, {0.98, 0.76, 0.0}, {0.67, 0.08, 0.11}};
            const double shares[3] = {0.25, 0.5, 0.25};
            Stripes(cr, x, y, w, h, false, c, shares, 3);
            break;
        }
        // Russian has no case of its own, so any other index would get this flag too. A new
        // language needs its own case above.
        default: {
            const Colour c[3] = {{1, 1, 1}, {0.0, 0.22, 0.65}, {0.84, 0.17, 0.12}};
            Stripes(cr, x, y, w, h, false, c, thirds, 3);
            break;
        }
    }
    cairo_restore(cr);
}

// State 0 normal, 1 under the mouse, 2 pressed, 3 chosen.
void DrawLanguageButton(cairo_t* cr, int language, int state, double x, double y) {
    // Both tables are indexed by the state, which must be 0 to 3.
    static const Colour kBack[4] = {
        {0.8, 0.62, 0.4}, {0.99, 0.9, 0.6}, {0.56, 0.42, 0.26}, {0.76, 0.95, 0.7}};
    static const Colour kRim[4] = {
        {0.45, 0.28, 0.12}, {1.0, 0.78, 0.1}, {0.3, 0.18, 0.08}, {0.15, 0.6, 0.2}};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, kButtonW, kButtonH);
    // Keeps the button inside its 87 x 58 cell, which matters because the paint call below fills
    // the whole clip and the neighbouring cells are close by.
    cairo_clip(cr);
    SetColour(cr, kBack[state]);
    cairo_paint(cr);
    RoundedRect(cr, 1.5, 1.5, kButtonW - 3, kButtonH - 3, 5);
    SetColour(cr, kRim[state]);
    cairo_set_line_width(cr, state == 0 ? 2 : 3);
    cairo_stroke(cr);
    // A pressed button moves its flag and name down and right by one pixel, and the flag is
    // darkened further on. The frame stays put, so the button seems to sink in.
    const double shift = state == 2 ? 1 : 0;
    DrawFlag(cr, language, 5 + shift, 5 + shift, 77, 36);
    cairo_rectangle(cr, 5 + shift, 5 + shift, 77, 36);
    SetColour(cr, Colour{0.2, 0.12, 0.05});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (state == 2) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_rectangle(cr, 5 + shift, 5 + shift, 77, 36);
        cairo_fill(cr);
    }
    // Called for its side effect: it leaves the fitted size set in the context, and the next call
    // draws with that.
    FitFontSize(cr, Face::Bold, kLanguageNames.text[language], 77, 10);
    DrawCenteredText(cr, kLanguageNames.text[language], 43.5 + shift, 49.5 + shift, 0.18, 0.1,
                     0.04);
    if (state == 3) {
        // A tick in the top right corner of the flag.
        cairo_arc(cr, 74, 13, 9, 0, 2 * M_PI);
        SetColour(cr, Colour{0.15, 0.6, 0.2});
        cairo_fill(cr);
        cairo_move_to(cr, 69, 13);
        cairo_line_to(cr, 73, 17);
        cairo_line_to(cr, 79, 8);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void WriteSplash(const std::string& path) {
    // The upper 600 rows are the visible screen and the rest stores the button pictures. Four rows
    // at a pitch of 60 from y 610 end at 610 + 180 + 58 = 848, the exact height. A further state
    // would need a taller surface.
    cairo_surface_t* s = NewSurface(800, 848);
    cairo_t* cr = cairo_create(s);
    // The scene is told a height of 600, so the storage area below stays transparent.
    DrawSeaside(cr, 800, 600, 300, 420);
    SetFont(cr, Face::Bold, 84);
    DrawCenteredText(cr, "SONNENDECK", 400, 170, 1, 0.86, 0.3, 4, 0.55, 0.2, 0.05);
    FitFontSize(cr, Face::Bold, "Sprache · Language · Langue · Lingua · Idioma · Язык", 640, 22);
    DrawCenteredText(cr, "Sprache · Language · Langue · Lingua · Idioma · Язык", 400, 470, 1, 1, 1,
                     2, 0.1, 0.25, 0.4);
    // The plank the six buttons sit on.
    RoundedRect(cr, 96, 520, 608, 82, 8);
    SetColour(cr, Colour{0.6, 0.4, 0.2});
    cairo_fill_preserve(cr);
    SetColour(cr, Colour{0.36, 0.22, 0.1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < kLanguageCount; ++i) {
        // The buttons on the plank appear in language order, 97 px apart: the first starts at x
        // 114 and the last ends at 686, leaving 18 px of plank on either side.
        DrawLanguageButton(cr, i, 0, 114 + 97 * i, 532);
        // The stored copies use the columns of kLanguageButtonX instead, with one row per state.
        // German pressed, for example, is at (370, 730). Whatever reads the picture must use the
        // same positions.
        for (int k = 0; k < 4; ++k) DrawLanguageButton(cr, i, k, kLanguageButtonX[i], 610 + 60 * k);
    }
    // The pointer picture (550, 615), 43 x 43, its tip in the middle.
    DrawPointer(cr, 550 + 21.5, 615 + 21.5);
    cairo_destroy(cr);
    SavePicture(s, path);
    cairo_surface_destroy(s);
}

// ---- loading screen --------------------------------------------------------

void DrawShip(cairo_t* cr) {
    // A white excursion steamer with deck chairs and parasols on its sun deck.
    cairo_save(cr);
    // Funnel.
    cairo_rectangle(cr, 128, 8, 20, 32);
    cairo_set_source_rgb(cr, 0.85, 0.15, 0.12);
    cairo_fill(cr);
    cairo_rectangle(cr, 128, 8, 20, 7);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
    // Upper and main superstructure.
    RoundedRect(cr, 56, 38, 112, 18, 3);
    cairo_set_source_rgb(cr, 0.96, 0.97, 1.0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.4, 0.45, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundedRect(cr, 30, 56, 168, 26, 3);
    cairo_set_source_rgb(cr, 0.98, 0.98, 1.0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.4, 0.45, 0.55);
    cairo_stroke(cr);
    // The nine portholes run from x 44 to 184, which leaves equal margins inside the cabin wall
    // from 30 to 198.
    for (int i = 0; i < 9; ++i) {
        cairo_arc(cr, 44 + i * 17.5, 69, 4, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.25, 0.55, 0.8);
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 66 + i * 19, 43, 12, 8);
        cairo_set_source_rgb(cr, 0.25, 0.55, 0.8);
        cairo_fill(cr);
    }
    // Parasols and deck chairs on the sun deck.
    const double parasolX[3] = {70, 100, 172};
    const Colour parasol[3] = {{1.0, 0.45, 0.1}, {0.2, 0.7, 0.35}, {0.95, 0.2, 0.5}};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, parasolX[i], 38);
        cairo_line_to(cr, parasolX[i], 24);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // With y pointing down, the arc from pi to 2 pi is the upper half of the circle; closing
        // it gives the canopy its flat lower edge. It is filled after the pole and covers the
        // pole's top.
        cairo_arc(cr, parasolX[i], 26, 11, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        SetColour(cr, parasol[i]);
        cairo_fill(cr);
    }
    for (int i = 0; i < 2; ++i) {
        const double cx = 160 + i * 14;
        cairo_move_to(cr, cx, 38);
        cairo_line_to(cr, cx + 4, 33);
        cairo_line_to(cr, cx + 11, 33);
        cairo_line_to(cr, cx + 13, 28);
        cairo_set_source_rgb(cr, 0.2, 0.35, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Hull with a red waterline.
    cairo_move_to(cr, 6, 80);
    cairo_line_to(cr, 216, 80);
    cairo_line_to(cr, 196, 114);
    cairo_line_to(cr, 26, 114);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.08, 0.16, 0.4);
    cairo_fill(cr);
    // The sides of the hull slope inwards by 20 px over a height of 34. At y 104 they have come in
    // about 14 px, hence the start at 20 and the width of 182.
    cairo_rectangle(cr, 20, 104, 182, 6);
    cairo_set_source_rgb(cr, 0.8, 0.12, 0.1);
    cairo_fill(cr);
    SetFont(cr, Face::Bold, 11);
    // The x of 111 is the middle of both the hull and the 222 px picture.
    DrawCenteredText(cr, "SONNENDECK", 111, 91, 1, 1, 1);
    cairo_restore(cr);
}

void WriteShip(const std::string& path) {
    // Large enough for the hull, which ends at x 216 and y 114, with a small margin. The
    // background stays transparent so that the ship can be laid over the loading screen.
    cairo_surface_t* s = NewSurface(222, 118);
    cairo_t* cr = cairo_create(s);
    DrawShip(cr);
    cairo_destroy(cr);
    SavePicture(s, path);
    cairo_surface_destroy(s);
}

void WriteLoading(const std::string& path) {
    // This picture covers the whole screen and needs no transparency, so it has no alpha channel
    // and is saved with the alpha flag off, unlike the others here.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(s);
    // The shore lies below the picture, so the sea fills everything under the horizon and the ship
    // has water to cross.
    DrawSeaside(cr, 800, 600, 300, 620);
    // The pier the ship is heading for.
    cairo_set_source_rgb(cr, 0.45, 0.3, 0.16);
    cairo_rectangle(cr, 700, 400, 100, 14);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // The last of the five piles starts at 706 + 88 = 794 and ends flush with the right edge
        // at 800.
        cairo_rectangle(cr, 706 + i * 22, 414, 6, 60);
        cairo_fill(cr);
    }
    // Route dots along the ship's way (it moves from x 150 to about 459).
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    for (int i = 0; i < 24; ++i) {
        // The dots run from x 160 to 689 and stop just short of the pier at 700.
        cairo_arc(cr, 160 + i * 23, 470, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    SetFont(cr, Face::Bold, 64);
    DrawCenteredText(cr, "SONNENDECK", 400, 150, 1, 0.86, 0.3, 3, 0.55, 0.2, 0.05);
    const char* loading = "Laden · Loading · Chargement · Caricamento · Cargando · Загрузка";
    // Starts at size 22 and shrinks until the six words fit into 700 px, so adding a language
    // makes the line smaller instead of letting it run off the screen.
    FitFontSize(cr, Face::Bold, loading, 700, 22);
    DrawCenteredText(cr, loading, 400, 540, 1, 1, 1, 2, 0.05, 0.2, 0.35);
    cairo_destroy(cr);
    SavePng(s, path, false, false);
    cairo_surface_destroy(s);
}

}  // namespace

}  // namespace contentgen::frontend

namespace contentgen {

// The calls share nothing but the output folder and the loaded fonts, so their order is free. An
// exception in one, such as a font that cannot be loaded, ends the run and the later pictures are
// not written.
void GenerateFrontEndPictures(const Options& options) {
    const std::string screens = options.outDir + "/gfx/screens/";
    frontend::WriteSplash(screens + "splash.png");
    frontend::WriteLoading(screens + "loading.png");
    frontend::WriteShip(screens + "schiff.png");
    frontend::GenerateMenuPages(options);
    frontend::GenerateRankingPages(options);
    frontend::GenerateLabels(options);
}

}  // namespace contentgen
