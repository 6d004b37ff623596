// The HUD pictures (gfx/misc): weapon icons, time and score boxes, crosshair, ammunition
// icons, photo cells, mission icons and the alcohol gauge.
#include <cmath>
#include <string>

#include "game_pictures.h"
#include "game_pictures_draw.h"
#include "game_pictures_figures.h"

namespace contentgen {

using namespace gfx;

namespace {

// Paints the sprite sheets of the HUD with cairo and saves each one as a PNG. GenerateHud runs the
// painters one after another, and they share no state beyond the constants and drawing helpers.
// Each painter opens a canvas for its sheet, visits the cells listed in the picture namespace,
// draws in coordinates local to the cell and saves once all cells are done. Every cell is wrapped
// in cairo_save and cairo_restore, so its clip and origin cannot leak into the next one.
// KindPicture supplies the small figures for both the photos and the trophies.
constexpr uint32_t kInk = 0x2A1E18;

// The tables below name these values instead of relying on their order, so they can be reordered
// freely. A new value needs its own case in KindPicture, whose switch has no default and would
// draw nothing for it.
enum Kind { kChica, kKarl, kPummel, kOma, kMacho, kMoewe, kRatte, kVogel, kHund };

// A small picture of a walker kind fitted into a w x h box (origin at the box corner).
void KindPicture(cairo_t* cr, Kind kind, double w, double h) {
    // Each person case changes just the fields that differ from the PersonStyle defaults; the
    // animal cases ignore both the style and the pose.
    PersonStyle st;
    Pose pose;
    pose.phase = 0.25;
    // People take their height directly from the box: the feet stand 2 units above its bottom
    // edge, and the factor sets relative size. In a box 50 high, kKarl is 42.5 tall and kMacho
    // 47.5.
    switch (kind) {
        case kChica:
            st.longHair = true;
            st.hair = 0xF0D060;
            return DrawPerson(cr, st, pose, w / 2, h - 2, h * 0.95);
        case kKarl:
            st.build = Build::Stout;
            st.top = 0x2080D0;
            st.bottom = 0xD8C8A0;
            st.accent = 0xF0D070;
            st.hat = st.pattern = true;
            return DrawPerson(cr, st, pose, w / 2, h - 2, h * 0.85);
        case kPummel:
            st.build = Build::Kid;
            st.skin = 0xF8D0B0;
            st.bottom = 0x2050C0;
            st.accent = 0xF03030;
            st.swimRing = true;
            return DrawPerson(cr, st, pose, w / 2, h - 2, h * 0.9);
        case kOma:
            st.build = Build::Granny;
            st.hair = 0xC8C8C8;
            st.top = 0x9060C0;
            st.accent = 0xFFFFFF;
            st.handbag = true;
            return DrawPerson(cr, st, pose, w / 2, h - 2, h * 0.9);
        case kMacho:
            st.build = Build::Muscle;
            st.skin = 0xD8A070;
            st.hair = 0x1A1410;
            st.top = 0xFFFFFF;
            st.bottom = 0x4060A0;
            st.sunglasses = true;
            return DrawPerson(cr, st, pose, w / 2, h - 2, h * 0.95);
        case kMoewe: {
            cairo_save(cr);
            // Animals are drawn at a fixed size and the matrix is scaled to fit, separately in x
            // and y, so their proportions follow the box. The save and restore keep that scale
            // away from the caller.
            cairo_scale(cr, w / 128.0, h / 145.0);
            DrawGull(cr, 0.25, false, 128, 145);
            cairo_restore(cr);
            return;
        }
        case kRatte: {
            cairo_save(cr);
            // The shift down and the reduced height add up to h, so the low animals still end at
            // the bottom of the box. With h = 36 the rat starts at 7.2 and is 28.8 high.
            cairo_translate(cr, 0, h * 0.2);
            cairo_scale(cr, w / 64.0, h * 0.8 / 64.0);
            DrawRat(cr, 0.2, -1, 64, 64);
            cairo_restore(cr);
            return;
        }
        case kVogel: {
            cairo_save(cr);
            cairo_translate(cr, 0, h * 0.25);
            cairo_scale(cr, w / 75.0, h * 0.75 / 38.0);
            DrawGreenBird(cr, 0.2, false, 75, 38);
            cairo_restore(cr);
            return;
        }
        case kHund: {
            cairo_save(cr);
            cairo_translate(cr, 0, h * 0.3);
            cairo_scale(cr, w / 256.0, h * 0.7 / 142.0);
            DrawDog(cr, DogStyle{}, 0.2, false, 256, 142);
            cairo_restore(cr);
            return;
        }
    }
}

// The sizes are fractions of w and h, so one drawing serves both the weapon icon and the film
// icon; only the corner radius of 4 stays fixed.
void CameraIcon(cairo_t* cr, double x, double y, double w, double h, uint32_t body) {
    FillRoundRect(cr, x, y + h * 0.2, w, h * 0.8, 4, body);
    // The bump reaches down to 0.25 h while the body starts at 0.2 h; the overlap prevents a gap
    // between them.
    FillRect(cr, x + w * 0.6, y, w * 0.25, h * 0.25, body);
    FillEllipse(cr, x + w / 2, y + h * 0.58, h * 0.3, h * 0.3, 0xB0B0B8);
    FillEllipse(cr, x + w / 2, y + h * 0.58, h * 0.2, h * 0.2, 0x1A1A2A);
}

// Draws one weapon centred in a w x h cell, with the origin at the cell's corner. The shapes have
// fixed sizes around the centre, so a larger cell adds space and does not enlarge the weapon.
void WeaponIcon(cairo_t* cr, int weapon, double w, double h, bool locked) {
    const double cx = w / 2, cy = h / 2;
    // The weapon is collected in a group so that a locked one fades as a single picture. Fading
    // each shape by itself would let the overlapping parts show through one another.
    cairo_push_group(cr);
    switch (weapon) {
        case 0:
            CameraIcon(cr, cx - 18, cy - 12, 36, 24, 0x303034);
            break;
        case 1:  // water blaster
            FillRoundRect(cr, cx - 22, cy - 10, 34, 12, 4, 0xF08020);
            FillRect(cr, cx + 10, cy - 7, 14, 6, 0xF0A030);
            EllipsePath(cr, cx - 8, cy - 11, 10, 6);
            Rgb(cr, 0x3AA0F0);
            cairo_fill(cr);
            FillRoundRect(cr, cx - 18, cy, 9, 13, 3, 0x2A70C0);
            break;
        case 2:  // straw in a glass
            // The straw comes first so that the glass, whose rim is at cy - 8, covers its lower
            // end.
            Limb(cr, cx + 2, cy - 2, cx + 10, cy - 14, 3, 0xE83030);
            FillPolygon(cr, {cx - 10, cy - 8, cx + 10, cy - 8, cx + 7, cy + 13, cx - 7, cy + 13},
                        0xCFE8F0);
            FillPolygon(cr, {cx - 8, cy - 2, cx + 8, cy - 2, cx + 6, cy + 11, cx - 6, cy + 11},
                        0xF0A020);
            break;
        case 3:  // lips
            cairo_move_to(cr, cx - 20, cy);
            cairo_curve_to(cr, cx - 10, cy - 14, cx - 2, cy - 8, cx, cy - 5);
            cairo_curve_to(cr, cx + 2, cy - 8, cx + 10, cy - 14, cx + 20, cy);
            cairo_curve_to(cr, cx + 10, cy + 14, cx - 10, cy + 14, cx - 20, cy);
            cairo_close_path(cr);
            Rgb(cr, 0xE0204A);
            cairo_fill(cr);
            Limb(cr, cx - 18, cy, cx + 18, cy, 1.5, 0x80102A);
            break;
        default:  // water bomb
            FillEllipse(cr, cx, cy + 1, 11, 12, 0x3A7AF0);
            FillPolygon(cr, {cx - 3, cy - 11, cx + 3, cy - 11, cx, cy - 15}, 0x2A5AC0);
            FillEllipse(cr, cx - 4, cy - 4, 3, 4, 0xB0D0FF);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, locked ? 0.45 : 1.0);
    if (locked) {  // a padlock over the faded weapon
        // The padlock is drawn after the group has been painted, so it keeps full strength. With y
        // pointing down, the arc from pi to 2 pi is the upper half of the circle, and its ends
        // meet the top of the lock body at cy - 2.
        cairo_arc(cr, cx + 14, cy - 2, 5, kPi, 2 * kPi);
        cairo_set_line_width(cr, 2.5);
        Rgb(cr, 0x505050);
        cairo_stroke(cr);
        FillRoundRect(cr, cx + 7, cy - 2, 14, 12, 2, 0x707070);
        FillEllipse(cr, cx + 14, cy + 3, 1.6, 1.6, 0x202020);
    }
}

void Icons(const std::string& path) {
    Canvas c = PictureCanvas("icons.png");
    cairo_t* cr = c.cr();
    for (int wpn = 0; wpn < 5; ++wpn) {
        // Each weapon has two cells, 0 for available and 1 for locked; the same number picks the
        // cell, the card colours and the fading.
        for (int locked = 0; locked < 2; ++locked) {
            const picture::Cell icon = picture::WeaponIcon(wpn, locked);
            const int width = icon.w;
            cairo_save(cr);
            ClipToFrame(cr, icon.x, icon.y, icon.w, icon.h);
            RoundRectPath(cr, 2, 2, width - 4, 30, 6);
            Rgb(cr, locked ? 0x8A8A8A : 0xFFF4D0, 0.85);
            // The path is preserved because the border stroke below follows the same rounded
            // rectangle.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.5);
            Rgb(cr, locked ? 0x505050 : 0xC08020);
            cairo_stroke(cr);
            WeaponIcon(cr, wpn, width, icon.h, locked);
            cairo_restore(cr);
        }
    }
    // Time box: a stopwatch behind the minutes.
    cairo_save(cr);
    ClipToFrame(cr, picture::kTimeBox.x, picture::kTimeBox.y, picture::kTimeBox.w,
                picture::kTimeBox.h);
    FillRect(cr, 19, 3, 7, 6, 0x505050);
    EllipsePath(cr, 22.5, 27, 19, 19);
    // Outline has to leave the ellipse as the current path, since the fill after it sets none of
    // its own.
    Outline(cr, 2.5, kInk);
    Rgb(cr, 0xFFFFFF);
    cairo_fill(cr);
    Limb(cr, 22.5, 27, 22.5, 13, 2.5, 0xD02020);
    Limb(cr, 22.5, 27, 32, 27, 2.5, kInk);
    cairo_restore(cr);
    // Score box: a gold star.
    cairo_save(cr);
    ClipToFrame(cr, picture::kScoreBox.x, picture::kScoreBox.y, picture::kScoreBox.w,
                picture::kScoreBox.h);
    // The dark star is 3 units larger than the gold one painted over it, and what remains visible
    // forms the rim.
    FillStar(cr, 20.5, 21.5, 19, kInk);
    FillStar(cr, 20.5, 21.5, 16, 0xF4C020);
    cairo_restore(cr);
    // Crosshair: a ring with ticks; its centre stays clear so the target shows.
    cairo_save(cr);
    ClipToFrame(cr, picture::kCrosshair.x, picture::kCrosshair.y, picture::kCrosshair.w,
                picture::kCrosshair.h, 1);
    // The ring is stroked twice, black at width 4 and then red at width 2, leaving a dark edge 1
    // unit wide on either side. The arc is repeated because cairo_stroke clears the path.
    cairo_arc(cr, 20.5, 20.5, 15, 0, 2 * kPi);
    cairo_set_line_width(cr, 4);
    Rgb(cr, 0x000000);
    cairo_stroke(cr);
    cairo_arc(cr, 20.5, 20.5, 15, 0, 2 * kPi);
    cairo_set_line_width(cr, 2);
    Rgb(cr, 0xFF3030);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        double a = k * kPi / 2;
        // Each tick runs from radius 8 to 19 and so crosses the ring at 15. For k = 0 it goes from
        // x 28.5 to 39.5 at y 20.5.
        Limb(cr, 20.5 + 8 * std::cos(a), 20.5 + 8 * std::sin(a), 20.5 + 19 * std::cos(a),
             20.5 + 19 * std::sin(a), 2, 0xFF3030);
    }
    FillEllipse(cr, 20.5, 20.5, 1.5, 1.5, 0xFF3030);
    cairo_restore(cr);
    // Film and bomb, one icon per shot left.
    cairo_save(cr);
    ClipToFrame(cr, picture::kFilmIcon.x, picture::kFilmIcon.y, picture::kFilmIcon.w,
                picture::kFilmIcon.h);
    FillRoundRect(cr, 10, 8, 44, 48, 4, 0x202020);
    for (int k = 0; k < 5; ++k) {
        // The holes start at x 14, 22, 30, 38 and 46; the last ends at 50, in line with the right
        // edge of the picture area below.
        FillRect(cr, 14 + k * 8, 11, 4, 5, 0xE0E0E0);
        FillRect(cr, 14 + k * 8, 48, 4, 5, 0xE0E0E0);
    }
    FillRect(cr, 14, 19, 36, 26, 0xC07A30);
    CameraIcon(cr, 22, 23, 20, 18, 0x303030);
    cairo_restore(cr);
    cairo_save(cr);
    ClipToFrame(cr, picture::kBombIcon.x, picture::kBombIcon.y, picture::kBombIcon.w,
                picture::kBombIcon.h);
    EllipsePath(cr, 32, 36, 20, 22);
    Outline(cr, 2, kInk);
    Rgb(cr, 0x3A7AF0);
    cairo_fill(cr);
    FillPolygon(cr, {27, 14, 37, 14, 32, 6}, 0x2A5AC0);
    FillEllipse(cr, 24, 28, 5, 8, 0xB0D0FF);
    cairo_restore(cr);
    c.Save(path, true);
}

// A snapshot in a white frame: beach behind, the kind in front; cell 16 shows the empty beach.
void Photo(cairo_t* cr, int cell) {
    // Indexed by the photo's cell number, so the order must match kPhotoCells and kPhotoCount must
    // not exceed 30. Entry 16 is a filler that keeps the later entries in place and is not drawn.
    const Kind kinds[30] = {kChica, kChica, kChica, kChica, kChica, kChica,  kOma,    kOma,
                            kOma,   kOma,   kHund,  kHund,  kHund,  kPummel, kPummel, kPummel,
                            kChica, kKarl,  kKarl,  kKarl,  kMoewe, kRatte,  kVogel,  kKarl,
                            kKarl,  kMacho, kMacho, kMacho, kMacho, kMacho};
    FillRect(cr, 2, 2, 46, 46, 0xFFFFFF);
    FillRect(cr, 5, 5, 40, 16, 0x8AC8F0);
    FillRect(cr, 5, 21, 40, 8, 0x3C93C8);
    FillRect(cr, 5, 29, 40, 14, 0xEED9A4);
    if (cell != 16) {
        cairo_save(cr);
        // This second clip is the area of the beach, so a figure that reaches too far cannot paint
        // over the white frame.
        cairo_rectangle(cr, 5, 5, 40, 38);
        cairo_clip(cr);
        cairo_translate(cr, 7, 6);
        KindPicture(cr, kinds[cell], 36, 36);
        cairo_restore(cr);
    }
}

void Fotos(const std::string& path) {
    Canvas c = PictureCanvas("fotos.png");
    for (int i = 0; i < picture::kPhotoCount; ++i) {
        const picture::Cell& cell = picture::kPhotoCells[i];
        cairo_save(c.cr());
        ClipToFrame(c.cr(), cell.x, cell.y, cell.w, cell.h, 0);
        Photo(c.cr(), i);
        cairo_restore(c.cr());
    }
    c.Save(path, true);
}

void Trophies(const std::string& path) {
    Canvas c = PictureCanvas("trophies.png");
    // The position in this list is the trophy's cell number, and rim runs parallel to it; change
    // both together.
    const Kind order[9] = {kChica, kHund, kKarl, kMacho, kMoewe, kOma, kPummel, kRatte, kVogel};
    const uint32_t rim[9] = {0xE8306A, 0x8B5A2B, 0x2080D0, 0x404040, 0x9AA0A8,
                             0x9060C0, 0xF03030, 0x7C7470, 0x3CC048};
    for (int k = 0; k < 9; ++k) {
        cairo_t* cr = c.cr();
        cairo_save(cr);
        const picture::Cell cell = picture::TrophyCell(k);
        ClipToFrame(cr, cell.x, cell.y, cell.w, cell.h);
        EllipsePath(cr, 32, 32, 29, 29);
        Outline(cr, 3, rim[k]);
        Rgb(cr, 0xFFF6DC);
        cairo_fill(cr);
        cairo_save(cr);
        // The clip radius of 27 is smaller than the disc's 29, which keeps the figure off the
        // coloured rim. It is needed because the corners of the 44 x 50 box lie outside the
        // circle.
        EllipsePath(cr, 32, 32, 27, 27);
        cairo_clip(cr);
        cairo_translate(cr, 10, 8);
        KindPicture(cr, order[k], 44, 50);
        cairo_restore(cr);
        cairo_restore(cr);
    }
    c.Save(path, true);
}

// Gauge picture p of 32: a tall glass filling from green to red, with a scale.
void Gauge(cairo_t* cr, int p) {
    // Dividing by 31 makes the last picture exactly full: p = 0 gives 0 and p = 31 gives 1. The
    // colour goes from green to yellow over the first half and from yellow to red over the second,
    // each half stretched to 0..1.
    const double level = p / 31.0;
    const uint32_t fill = level < 0.5 ? Mix(0x40C040, 0xF0D020, level * 2)
                                      : Mix(0xF0D020, 0xE02020, (level - 0.5) * 2);
    RoundRectPath(cr, 30, 10, 66, 176, 12);
    Outline(cr, 4, kInk);
    Rgb(cr, 0xF0F8FC);
    cairo_fill(cr);
    // The surface moves from y 180 when empty to y 16 when full. Since the inside of the glass
    // ends at 182, a strip 2 units high remains at p = 0, without foam.
    const double top = 16 + 164 * (1 - level);
    cairo_save(cr);
    RoundRectPath(cr, 34, 14, 58, 168, 9);
    cairo_clip(cr);
    FillRect(cr, 34, top, 58, 182 - top, fill);
    if (p > 0) FillRect(cr, 34, top, 58, 6, 0xFFFFFF);  // foam
    cairo_restore(cr);
    // The step of 20.5 is an eighth of the 164 units the surface travels, so the marks stand at
    // eighths of the level, with the even ones longer.
    for (int k = 1; k < 8; ++k) FillRect(cr, 96, 16 + k * 20.5, k % 2 ? 8 : 14, 2, kInk);
    // The highlight comes after the liquid so that it lies on top at every level.
    FillRoundRect(cr, 40, 24, 6, 140, 3, 0xFFFFFF);
    if (p >= 24) {  // dizzy stars when it gets high
        for (int k = 0; k < 3; ++k) FillStar(cr, 20 + k * 40, 194 - (k % 2) * 6, 4, 0xF0C020);
    }
}

}  // namespace

void GenerateHud(const std::string& out) {
    const std::string dir = out + "/gfx/misc/";
    Icons(dir + "icons.png");
    Fotos(dir + "fotos.png");
    Trophies(dir + "trophies.png");
    // The division is whole, so kGaugeCount must be a multiple of kGaugesPerSheet or the last
    // pictures would be left out. File numbers start at 1.
    for (int sheet = 0; sheet < picture::kGaugeCount / picture::kGaugesPerSheet; ++sheet) {
        const std::string file = "alcometer" + std::to_string(sheet + 1) + ".png";
        Canvas c = PictureCanvas(file.c_str());
        for (int k = 0; k < picture::kGaugesPerSheet; ++k) {
            // The gauge number runs on across the sheets and serves both as the cell lookup and as
            // the fill level, for which Gauge expects 0 to 31.
            const int gauge = sheet * picture::kGaugesPerSheet + k;
            const picture::Cell cell = picture::GaugeCell(gauge);
            cairo_save(c.cr());
            // Only the part of each cell that the game draws.
            cairo_rectangle(c.cr(), cell.x, cell.y, cell.w, cell.h);
            cairo_clip(c.cr());
            cairo_translate(c.cr(), cell.x, cell.y);
            Gauge(c.cr(), gauge);
            cairo_restore(c.cr());
        }
        c.Save(dir + file, true);
    }
}

}  // namespace contentgen
