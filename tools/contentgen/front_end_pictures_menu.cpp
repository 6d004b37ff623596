// The main menu page with its highlighted buttons, and the credits page.
#include <cmath>

#include "fonts_texts.h"
#include "front_end_pictures.h"

namespace contentgen::frontend {

namespace {

// Looks of the music switch: how the page shows it (music off), the music on,
// the pointer on it with the music on, the pointer on it with the music off.
enum MusicLook { kMusicOff, kMusicOn, kMusicOnHover, kMusicOffHover };

// Which buttons one rendering of the page shows lit. The defaults give the page at rest, with
// nothing highlighted and the music switch in its off look, so {} is enough for the plain page.
struct MenuLooks {
    bool start = false, quit = false, ranking = false, credits = false;
    MusicLook music = kMusicOff;
};

// Rim colours passed to Outline: dark at rest, glowing when highlighted. The trophy rim and the
// ranking list lines use the dark one in both states.
const Colour kDark = {0.2, 0.1, 0.04};
const Colour kGlow = {1.0, 0.9, 0.2};

// The shapes keep 5 px inside their button rectangles, so a highlight copied
// from a page variant meets the page seamlessly at its border.
void Outline(cairo_t* cr, bool hi) {
    // Strokes the current path and uses it up, so callers fill with cairo_fill_preserve first.
    // Half the line width falls outside the path, up to 1.75 px when highlighted, which the insets
    // of the shapes have to allow for.
    SetColour(cr, hi ? kGlow : kDark);
    cairo_set_line_width(cr, hi ? 3.5 : 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Start (45, 66) 136 x 320: a surfboard standing in the sand with a play sign.
void DrawStart(cairo_t* cr, bool hi) {
    // The curves pull towards their control points without reaching them: halfway down the offset
    // is 3/8 * (66 + 62) = 48, so the board is about 96 px wide and stays well within the 136 px
    // button.
    const double cx = 45 + 68, top = 66 + 6, bottom = 66 + 314;
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + 66, top + 60, cx + 62, bottom - 40, cx, bottom);
    cairo_curve_to(cr, cx - 62, bottom - 40, cx - 66, top + 60, cx, top);
    cairo_close_path(cr);
    SetColour(cr, hi ? Colour{1.0, 0.62, 0.2} : Colour{0.93, 0.42, 0.12});
    cairo_fill_preserve(cr);
    Outline(cr, hi);
    // Stripe along the board.
    cairo_rectangle(cr, cx - 5, top + 20, 10, bottom - top - 40);
    SetColour(cr, hi ? Colour{1, 1, 0.85} : Colour{0.98, 0.9, 0.75});
    cairo_fill(cr);
    // Play sign.
    cairo_arc(cr, cx, 66 + 140, 40, 0, 2 * M_PI);
    SetColour(cr, hi ? Colour{0.3, 0.85, 0.35} : Colour{0.15, 0.6, 0.25});
    cairo_fill_preserve(cr);
    SetColour(cr, Colour{1, 1, 1});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The white of the ring is still the source colour and fills the triangle. Its corners are 13
    // px left and 22 px right of the centre, because a triangle's weight lies near its base; this
    // puts the centroid only about 1 px off the middle.
    cairo_move_to(cr, cx - 13, 66 + 118);
    cairo_line_to(cr, cx + 22, 66 + 140);
    cairo_line_to(cr, cx - 13, 66 + 162);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Quit (267, 24) 84 x 140: a beach hut door with a red exit sign.
void DrawQuit(cairo_t* cr, bool hi) {
    RoundedRect(cr, 267 + 8, 24 + 6, 68, 128, 10);
    SetColour(cr, hi ? Colour{0.82, 0.6, 0.4} : Colour{0.6, 0.4, 0.24});
    cairo_fill_preserve(cr);
    Outline(cr, hi);
    // The three plank lines, 16 px apart, are gathered as separate subpaths and stroked together
    // after the loop in one translucent colour.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 267 + 26 + i * 16, 24 + 14);
        cairo_line_to(cr, 267 + 26 + i * 16, 24 + 126);
    }
    SetColour(cr, Colour{0.35, 0.22, 0.1}, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 267 + 64, 24 + 80, 4, 0, 2 * M_PI);
    SetColour(cr, Colour{0.95, 0.8, 0.3});
    cairo_fill(cr);
    cairo_arc(cr, 267 + 42, 24 + 46, 22, 0, 2 * M_PI);
    SetColour(cr, hi ? Colour{1.0, 0.25, 0.2} : Colour{0.8, 0.1, 0.1});
    cairo_fill_preserve(cr);
    SetColour(cr, Colour{1, 1, 1});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 267 + 32, 24 + 36);
    cairo_line_to(cr, 267 + 52, 24 + 56);
    cairo_move_to(cr, 267 + 52, 24 + 36);
    cairo_line_to(cr, 267 + 32, 24 + 56);
    // Round caps add 2.5 px to each end of the cross, which still fits: the ends lie about 14 px
    // from the centre of a disc of radius 22. The cap style is put back afterwards because the
    // same context goes on to draw the other buttons.
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A trophy cup centred on (cx, cy), about 2s wide.
void DrawTrophy(cairo_t* cr, double cx, double cy, double s, bool hi) {
    const Colour gold = hi ? Colour{1.0, 0.88, 0.3} : Colour{0.92, 0.72, 0.1};
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy - s);
    cairo_curve_to(cr, cx + s, cy + s * 0.3, cx + s * 0.4, cy + s * 0.6, cx + s * 0.15,
                   cy + s * 0.6);
    cairo_line_to(cr, cx + s * 0.15, cy + s * 0.9);
    cairo_line_to(cr, cx + s * 0.5, cy + s * 1.1);
    cairo_line_to(cr, cx - s * 0.5, cy + s * 1.1);
    cairo_line_to(cr, cx - s * 0.15, cy + s * 0.9);
    cairo_line_to(cr, cx - s * 0.15, cy + s * 0.6);
    cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.6, cx - s, cy + s * 0.3, cx - s, cy - s);
    cairo_close_path(cr);
    SetColour(cr, gold);
    cairo_fill_preserve(cr);
    SetColour(cr, kDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // One ring per side, at -1 and +1, drawn over the cup's edge as its handles. They reach 1.425
    // * s from cx: with s = 20 that is 28.5 px, so on the ranking board the right handle ends at
    // 68.5, short of the list lines starting at 76.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * s, cy - s * 0.5, s * 0.35, 0, 2 * M_PI);
        SetColour(cr, gold);
        cairo_set_line_width(cr, s * 0.15);
        cairo_stroke(cr);
    }
}

// Ranking list (575, 460) 158 x 99: a notice board with a trophy and list lines.
void DrawRanking(cairo_t* cr, bool hi) {
    RoundedRect(cr, 575 + 6, 460 + 6, 146, 86, 8);
    SetColour(cr, hi ? Colour{0.98, 0.9, 0.65} : Colour{0.86, 0.72, 0.5});
    cairo_fill_preserve(cr);
    Outline(cr, hi);
    DrawTrophy(cr, 575 + 40, 460 + 42, 20, hi);
    for (int i = 0; i < 3; ++i) {
        // The lines shorten from 62 to 52 to 42 px, all starting at the same left edge.
        cairo_rectangle(cr, 575 + 76, 460 + 24 + i * 18, 62 - i * 10, 7);
        SetColour(cr, kDark, 0.7);
        cairo_fill(cr);
    }
}

// Credits (494, 12) 90 x 114: a round sign with a star on a post.
void DrawCredits(cairo_t* cr, bool hi) {
    // The post comes first so that the disc, whose lower edge is at 12 + 79, hides its top 9 px.
    cairo_rectangle(cr, 494 + 41, 12 + 70, 8, 38);
    SetColour(cr, Colour{0.5, 0.32, 0.16});
    cairo_fill(cr);
    cairo_arc(cr, 494 + 45, 12 + 42, 37, 0, 2 * M_PI);
    SetColour(cr, hi ? Colour{0.4, 0.75, 1.0} : Colour{0.18, 0.45, 0.8});
    cairo_fill_preserve(cr);
    Outline(cr, hi);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the outer and inner radius. Since y
        // grows downwards, -90 degrees points up, so i = 0 gives the top tip at (539, 30). With no
        // current point yet, the first cairo_line_to merely starts the path.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? 26 : 11;
        cairo_line_to(cr, 494 + 45 + r * std::cos(a), 12 + 44 + r * std::sin(a));
    }
    cairo_close_path(cr);
    SetColour(cr, hi ? Colour{1, 1, 0.6} : Colour{1.0, 0.85, 0.2});
    cairo_fill(cr);
}

// Music switch (419, 155) 77 x 86: a loudspeaker with notes or crossed out.
void DrawMusic(cairo_t* cr, MusicLook look) {
    // The look combines two independent facts: hi picks the brighter colours, on picks sound waves
    // and a note instead of the cross.
    const bool hi = look == kMusicOnHover || look == kMusicOffHover;
    const bool on = look == kMusicOn || look == kMusicOnHover;
    RoundedRect(cr, 419 + 6, 155 + 6, 65, 74, 10);
    SetColour(cr, hi ? Colour{0.55, 0.6, 0.7} : Colour{0.32, 0.36, 0.44});
    cairo_fill_preserve(cr);
    Outline(cr, hi);
    // Speaker.
    cairo_move_to(cr, 419 + 16, 155 + 34);
    cairo_line_to(cr, 419 + 26, 155 + 34);
    cairo_line_to(cr, 419 + 40, 155 + 22);
    cairo_line_to(cr, 419 + 40, 155 + 64);
    cairo_line_to(cr, 419 + 26, 155 + 52);
    cairo_line_to(cr, 419 + 16, 155 + 52);
    cairo_close_path(cr);
    SetColour(cr, Colour{0.95, 0.95, 0.95});
    cairo_fill(cr);
    if (on) {
        SetColour(cr, hi ? Colour{0.5, 1.0, 0.5} : Colour{0.3, 0.85, 0.35});
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 2; ++i) {
            // Each wave is stroked on its own; left in one path, the second arc would be joined to
            // the end of the first by a straight line.
            cairo_arc(cr, 419 + 40, 155 + 43, 10 + i * 9, -M_PI / 3.5, M_PI / 3.5);
            cairo_stroke(cr);
        }
        cairo_arc(cr, 419 + 50, 155 + 76, 4, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_rectangle(cr, 419 + 52, 155 + 60, 2, 16);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 419 + 46, 155 + 32);
        cairo_line_to(cr, 419 + 62, 155 + 54);
        cairo_move_to(cr, 419 + 62, 155 + 32);
        cairo_line_to(cr, 419 + 46, 155 + 54);
        SetColour(cr, hi ? Colour{1.0, 0.35, 0.3} : Colour{0.85, 0.15, 0.12});
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
}

// Everything but the looks is fixed, so two renderings differ only at the buttons. WriteMenu
// relies on this when it cuts pieces out of page variants. The buttons are drawn last, on top of
// the scenery.
void DrawMenuPage(cairo_t* cr, const MenuLooks& looks) {
    DrawSeaside(cr, 800, 600, 330, 430);
    // Parasol and towel for the beach look.
    cairo_move_to(cr, 462, 525);
    cairo_line_to(cr, 470, 420);
    SetColour(cr, Colour{0.4, 0.3, 0.2});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Angles grow clockwise on screen, so the arc runs from 189 to 351 degrees over the top, and
    // closing the path gives the canopy its straight lower edge.
    cairo_arc(cr, 470, 426, 52, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    SetColour(cr, Colour{0.95, 0.3, 0.3});
    cairo_fill(cr);
    // Drawn after the pole, so the towel covers its foot.
    RoundedRect(cr, 400, 515, 110, 22, 4);
    SetColour(cr, Colour{0.2, 0.55, 0.9});
    cairo_fill(cr);
    SetFont(cr, Face::Bold, 52);
    DrawCenteredText(cr, "SONNENDECK", 360, 568, 1, 0.86, 0.3, 3, 0.55, 0.2, 0.05);
    DrawStart(cr, looks.start);
    DrawQuit(cr, looks.quit);
    DrawRanking(cr, looks.ranking);
    DrawCredits(cr, looks.credits);
    DrawMusic(cr, looks.music);
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t* RenderMenuPage(const MenuLooks& looks) {
    cairo_surface_t* s = NewSurface(800, 600);
    cairo_t* cr = cairo_create(s);
    DrawMenuPage(cr, looks);
    cairo_destroy(cr);
    return s;
}

void WriteMenu(const std::string& path) {
    // The page fills the top 600 rows and the button pieces start at row 601. The tallest, the 320
    // px start button, sets the height: 601 + 320 = 921.
    cairo_surface_t* out = NewSurface(800, 921);
    cairo_surface_t* page = RenderMenuPage({});
    MenuLooks all;
    // One lit page serves these four buttons because their rectangles don't overlap.
    all.start = all.quit = all.ranking = all.credits = true;
    cairo_surface_t* lit = RenderMenuPage(all);
    CopyRect(page, 0, 0, 800, 600, out, 0, 0);
    // The source rectangles repeat the positions written into the Draw functions, so moving a
    // button means changing both. In the target row at least one transparent column separates
    // neighbours: start ends before x = 137 and quit begins at 139.
    CopyRect(lit, 45, 66, 136, 320, out, 1, 601);
    CopyRect(lit, 267, 24, 84, 140, out, 139, 601);
    CopyRect(lit, 575, 460, 158, 99, out, 224, 601);
    CopyRect(lit, 494, 12, 90, 114, out, 383, 601);
    // The music switch: hover with music on, music on, hover with music off.
    const struct {
        // The look to render and the column it goes to; columns are 78 apart, the 77 px switch
        // plus one blank.
        MusicLook look;
        int sx;
    } kMusic[3] = {{kMusicOnHover, 631}, {kMusicOn, 553}, {kMusicOffHover, 475}};
    // These looks all occupy the same place on the page, so each needs a rendering of its own.
    for (const auto& m : kMusic) {
        MenuLooks looks;
        looks.music = m.look;
        cairo_surface_t* variant = RenderMenuPage(looks);
        CopyRect(variant, 419, 155, 77, 86, out, m.sx, 601);
        cairo_surface_destroy(variant);
    }
    cairo_t* cr = cairo_create(out);
    // The half pixels put the tip on the centre of pixel (729, 621), to the right of the last
    // music piece, which ends before x = 708.
    DrawPointer(cr, 709 + 20.5, 601 + 20.5);
    cairo_destroy(cr);
    SavePicture(out, path);
    cairo_surface_destroy(lit);
    cairo_surface_destroy(page);
    cairo_surface_destroy(out);
}

void DrawCreditsPage(cairo_t* cr, bool backLit) {
    DrawSeaside(cr, 800, 600, 300, 420);
    RoundedRect(cr, 90, 50, 520, 500, 14);
    SetColour(cr, Colour{0.99, 0.96, 0.86}, 0.95);
    cairo_fill_preserve(cr);
    SetColour(cr, Colour{0.5, 0.32, 0.16});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    SetFont(cr, Face::Bold, 46);
    DrawCenteredText(cr, "SONNENDECK", 350, 105, 1, 0.8, 0.25, 2.5, 0.5, 0.2, 0.05);
    // Each entry is a small caption and the name shown in larger type 32 px below it.
    const char* lines[][2] = {
        {"Spielidee & Programmierung · Design & code", "Das Sonnendeck-Team"},
        {"Grafik · Pictures", "Das Sonnendeck-Team"},
        {"Musik & Klänge · Music & sounds", "Das Sonnendeck-Team"},
        {"Schrift · Font", "DejaVu Sans"},
    };
    // Entries start at 180, 262, 344 and 426, so the last name sits at 458, clear of the closing
    // line at 515.
    double y = 180;
    for (const auto& line : lines) {
        // A width of 470 centred on x = 350 spans 115 to 585, leaving 25 px to each side of the
        // card.
        FitFontSize(cr, Face::Regular, line[0], 470, 18);
        DrawCenteredText(cr, line[0], 350, y, 0.4, 0.26, 0.12);
        SetFont(cr, Face::Bold, 24);
        DrawCenteredText(cr, line[1], 350, y + 32, 0.1, 0.15, 0.35);
        y += 82;
    }
    FitFontSize(cr, Face::Bold, "Danke fürs Spielen! · Thanks for playing!", 470, 20);
    DrawCenteredText(cr, "Danke fürs Spielen! · Thanks for playing!", 350, 515, 0.75, 0.25, 0.1);
    DrawBackButton(cr, 651, 421, backLit);
}

void WriteCredits(const std::string& path) {
    // The height is the lit button's row plus its height, 610 + 169 = 779.
    cairo_surface_t* out = NewSurface(800, 779);
    cairo_surface_t* lit = NewSurface(800, 600);
    cairo_t* cr = cairo_create(out);
    // The page is drawn straight into the taller output and nothing clips it at row 600, so its
    // drawing must stay above that to keep the strip around the button piece transparent.
    DrawCreditsPage(cr, false);
    cairo_destroy(cr);
    cr = cairo_create(lit);
    DrawCreditsPage(cr, true);
    cairo_destroy(cr);
    // The source rectangle must match where DrawCreditsPage places the back button.
    CopyRect(lit, 651, 421, 138, 169, out, 10, 610);
    SavePicture(out, path);
    cairo_surface_destroy(lit);
    cairo_surface_destroy(out);
}

}  // namespace

void GenerateMenuPages(const Options& options) {
    const std::string screens = options.outDir + "/gfx/screens/";
    WriteMenu(screens + "menu.png");
    WriteCredits(screens + "credits.png");
}

}  // namespace contentgen::frontend
