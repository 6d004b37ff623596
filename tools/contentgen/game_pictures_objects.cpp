// Effects, prop sheets, animated objects and the held weapons (gfx/objects).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game_pictures.h"
#include "game_pictures_draw.h"
#include "game_pictures_figures.h"
#include "game_pictures_props.h"

namespace contentgen {

using namespace gfx;

namespace {

// Dark brown as 0xRRGGBB, passed to Outline by the objects and weapons below so that their
// contours match.
constexpr uint32_t kInk = 0x2A1E18;

// What each slot shows.
void PaintSlot(cairo_t* cr, int s, double w, double h) {
    // The slot ranges here don't overlap, so the order of the tests is free. A new case has to
    // keep it that way, because the first match returns and hides later ones.
    if (s >= 72 && s <= 76) return PaintFlowerBox(cr, w, h, s);
    // Subtracting the first slot of a run gives the painter a zero-based variant: slot 90 arrives
    // as 2. Painters that get s itself receive the raw slot number instead.
    if (s >= 88 && s <= 90) return PaintBeerMug(cr, w, h, s - 88);
    if (s == 91 || s == 98) return PaintCloud(cr, w, h);
    if (s == 93) return PaintCocktail(cr, w, h);
    if (s == 96) return PaintSandwichBoard(cr, w, h);
    if (s == 97) return PaintBombBucket(cr, w, h);
    if (s >= 99 && s <= 101) {
        const uint32_t c[] = {0xF03040, 0xF0C020, 0x3080F0};
        // Slot 99 picks red, 100 yellow and 101 blue. The array has to grow along with the range
        // in the condition.
        return PaintBalloon(cr, w, h, c[s - 99]);
    }
    if (s == 102) return PaintMoneyBag(cr, w, h);
    if (s == 103) return PaintCoins(cr, w, h);
    // The order targets 1 to 4 (the sequence the player has to follow).
    if (s == 226) return PaintSpringBall(cr, w, h), Label(cr, "1", w / 2, 20, 14, 0xFFFFFF);
    if (s == 192) return PaintNumberedTarget(cr, w, h, 2, 1);
    // The comma operator runs PaintCashRegister first and Label second, so the digit lands on top
    // of the prop.
    if (s == 108) return PaintCashRegister(cr, w, h), Label(cr, "3", 20, 14, 14, 0x101010);
    if (s == 109) return PaintRadio(cr, w, h), Label(cr, "4", 20, 20, 18, 0x101010);
    if (s == 113) return PaintChest(cr, w, h);
    if (s == 114) return PaintParasol(cr, w, h);
    if (s >= 115 && s <= 118) return PaintPlank(cr, w, h, s);
    if (s >= 122 && s <= 124) return PaintSandToy(cr, w, h, s - 122);
    if (s >= 136 && s <= 140) return PaintSwapItem(cr, w, h, s - 136);
    if (s == 145) return PaintCan(cr, w, h, 0xD02020);
    if (s == 146) return PaintAlarmClock(cr, w, h, 0xE03030);
    if (s == 147) return PaintAlarmClock(cr, w, h, 0x3070E0);
    if (s >= 148 && s <= 171) return PaintGlass(cr, w, h, s - 148);
    if (s >= 172 && s <= 191) return PaintPopUpFace(cr, w, h, s - 172);
    if (s == 193) return PaintJukebox(cr, w, h);
    if (s == 194) return PaintSpeaker(cr, w, h);
    if (s >= 195 && s <= 204) return PaintFlowerPot(cr, w, h, s);
    if (s >= 213 && s <= 219) {  // the seven numbered targets, by their place in the order
        // Indexed from slot 213, so slot 213 shows 4, slot 218 shows 1 and slot 219 shows 3. The
        // slot number is passed along as well, next to the digit.
        const int order[] = {4, 6, 7, 5, 2, 1, 3};
        return PaintNumberedTarget(cr, w, h, order[s - 213], s);
    }
    // Plain props that the scene puts where a shape's default would not fit.
    if (s == 77) return PaintSurfboard(cr, w, h, 0x2E86DE);
    if (s == 142) return PaintTin(cr, w, h, 0x40A050, false);
    if (s == 143) return PaintTipJar(cr, w, h);
    if (s == 210) return PaintTin(cr, w, h, 0xE83838, true);
    if (s == 222) return PaintGullBuoy(cr, w, h);
    // Slots without a case above end up here, so a prop missing from the chain still gets a
    // picture rather than an empty rectangle.
    PaintPlainProp(cr, w, h, s);
}

// A prop sheet with every prop rectangle the game cuts from it. The swap items' column (135) is
// the union of the five items (136 to 140) and is not painted over them.
void PropSheet(const std::string& dir, const char* file) {
    // One canvas collects the props of this file. The loop walks the whole prop range, both ends
    // included, and keeps the rows whose sheet name matches, so one table drives the five sheets.
    Canvas sheet = PictureCanvas(file);
    for (int s = set::kFirstProp; s <= set::kLastProp; ++s) {
        const picture::FrameSetRow& r = picture::kAnimationTable[s];
        if (!picture::SameName(r.sheet, file) || s == 135) continue;
        // The save and restore pair confines the clip to one prop. Without it the clips would
        // intersect from prop to prop and soon leave nothing to paint on.
        cairo_save(sheet.cr());
        ClipToFrame(sheet.cr(), r.x0, r.y0, r.width, r.height);
        // PaintSlot learns the size but not the position, so it depends on ClipToFrame above for
        // where the prop lands on the sheet.
        PaintSlot(sheet.cr(), s, r.width, r.height);
        cairo_restore(sheet.cr());
    }
    sheet.Save(dir + file, true);
}

// The sheet a set is cut from, at the table's size.
Canvas SetSheet(int s) {
    return PictureCanvas(picture::kAnimationTable[s].sheet);
}

// Effects are never hit-tested, so they keep soft edges.
void Effects(const std::string& dir) {
    {
        Canvas c = SetSheet(set::kCameraFlash);
        // DrawFrames hands the painter a frame index, and the fixed coordinates in the lambda,
        // such as the centre 64, 64, are relative to a single frame.
        DrawFrames(c, picture::kAnimationTable[set::kCameraFlash], [](cairo_t* cr, int i) {
            // Frame 0 gives t = 0 and frame 7 gives t = 1. The radius starts near 32, peaks at 60
            // around t = 0.67 and shrinks to about 53, while the opacity falls steadily from 1 to
            // 0.15.
            double t = i / 7.0, r = 20 + 40 * std::sin(t * kPi * 0.6 + 0.3);
            double a = 1.0 - t * 0.85;
            for (int k = 0; k < 12; ++k) {
                // Twelve thin wedges stand 30 degrees apart. The t * 0.5 term turns the whole
                // burst by half a radian over its life.
                double ang = k * kPi / 6 + t * 0.5;
                cairo_move_to(cr, 64, 64);
                cairo_line_to(cr, 64 + r * 1.5 * std::cos(ang - 0.08),
                              64 + r * 1.5 * std::sin(ang - 0.08));
                cairo_line_to(cr, 64 + r * 1.5 * std::cos(ang + 0.08),
                              64 + r * 1.5 * std::sin(ang + 0.08));
                cairo_close_path(cr);
                Rgb(cr, 0xFFF8C0, a * 0.8);
                cairo_fill(cr);
            }
            // A glow fades from white in the middle to fully transparent at radius r, so the disc
            // shows no hard rim where its arc ends.
            cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 0, 64, 64, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, a);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.7, 0);
            cairo_arc(cr, 64, 64, r, 0, 2 * kPi);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            // The context holds its own reference to the source, so dropping this one after the
            // fill leaks nothing and leaves the drawing intact.
            cairo_pattern_destroy(g);
        });
        c.Save(dir + "kamerablitz.png", false);
    }
    {
        Canvas c = SetSheet(set::kHeart);
        DrawFrames(c, picture::kAnimationTable[set::kHeart], [](cairo_t* cr, int i) {
            double t = i / 31.0;
            // Between t = 0 and t = 1 the heart pulses three times, from 14 up to 20 and down to
            // 8, while it sways twice sideways and rises 36 pixels.
            double size = 14 + 6 * std::sin(t * kPi * 6);
            // Both hearts go into an off-screen group so they fade as one picture. Fading them
            // separately would let the red shine through the pale highlight.
            cairo_push_group(cr);
            FillHeart(cr, 16 + 4 * std::sin(t * kPi * 4), 52 - 36 * t, size, 0xF02050);
            FillHeart(cr, 13 + 4 * std::sin(t * kPi * 4), 49 - 36 * t, size * 0.3, 0xFFA0B0);
            cairo_pop_group_to_source(cr);
            // The fade starts without a jump: at t = 0.75 the formula gives 0.25 + 0.75 = 1, and
            // at t = 1 it ends at 0.25, so the heart is still faintly visible in the last frame.
            cairo_paint_with_alpha(cr, t < 0.75 ? 1.0 : 0.25 + (1 - t) * 3);
        });
        c.Save(dir + "herzanim.png", false);
    }
    {
        Canvas c = SetSheet(set::kBubbles);
        DrawFrames(c, picture::kAnimationTable[set::kBubbles], [](cairo_t* cr, int i) {
            double t = i / 31.0;
            for (int k = 0; k < 4; ++k) {
                // The fmod sends a bubble that has climbed 56 pixels back to y = 58. The k * 15
                // offset staggers the four so they don't rise in a row.
                double y = 58 - std::fmod(t * 60 + k * 15, 56),
                       x = 10 + k * 5 + 4 * std::sin(t * 12 + k);
                EllipsePath(cr, x, y, 2.5 + k % 3, 2.5 + k % 3);
                Rgb(cr, 0xCFF0FF, 0.9);
                // Preserving the path lets the stroke below draw the rim on the same ellipse.
                cairo_fill_preserve(cr);
                cairo_set_line_width(cr, 1);
                Rgb(cr, 0x4AA8E0);
                cairo_stroke(cr);
            }
        });
        c.Save(dir + "blubberblasen.png", false);
    }
    {
        Canvas c = SetSheet(set::kSplash);
        DrawFrames(c, picture::kAnimationTable[set::kSplash], [](cairo_t* cr, int i) {
            // Counting from i + 1 makes frame 0 show a small splash instead of nothing. Opacity
            // stays at 1 through frame 5, then drops by 0.2 per frame: 0.8 at frame 6 and 0.2 at
            // frame 9.
            double t = (i + 1) / 10.0, a = i < 6 ? 1.0 : 1.0 - (i - 5) / 5.0;
            for (int k = 0; k < 14; ++k) {
                double ang = k * 2 * kPi / 14 + (k % 2) * 0.2;
                // The k % 3 term spreads the drops over three distances, 0.7, 0.85 and 1 times the
                // reach, which breaks up the perfect ring.
                double r = 8 + 38 * t * (0.7 + 0.3 * (k % 3) / 2.0);
                EllipsePath(cr, 51 + r * std::cos(ang), 51 + r * std::sin(ang), 4 - 2 * t + 2,
                            4 - 2 * t + 2);
                Rgb(cr, 0x5AB8F0, a);
                cairo_fill(cr);
            }
            EllipsePath(cr, 51, 51, 10 + 20 * t, 8 + 14 * t);
            cairo_set_line_width(cr, 4 * (1 - t) + 1);
            Rgb(cr, 0xBFE8FF, a);
            cairo_stroke(cr);
            // The core shrinks from 14 by 12 to 5 by 3 over frames 0 to 3. The limit matters,
            // since at i = 4 the height would be 0.
            if (i < 4) FillEllipse(cr, 51, 51, 14 - 3 * i, 12 - 3 * i, 0x8AD0FF);
        });
        c.Save(dir + "wasserspritzer.png", false);
    }
    {
        // The five puffs are drawn on one canvas that is saved once after the loop. This relies on
        // their sets being numbered consecutively from kPuff0 and sharing one sheet.
        Canvas c = SetSheet(set::kPuff0);
        const uint32_t colours[] = {0xFFFFFF, 0xC8C8C8, 0xFFE060, 0xA0D8FF, 0xFFB0D0};
        for (int puff = 0; puff < 5; ++puff) {
            DrawFrames(c, picture::kAnimationTable[set::kPuff0 + puff], [&](cairo_t* cr, int i) {
                double t = (i + 1) / 5.0, a = 1.0 - 0.7 * t;
                // Seeding inside the frame callback repeats the same jitter in each frame of a
                // puff. A generator kept across frames would make the blobs jump around instead of
                // drifting outward.
                Random rnd(7 + puff * 13);
                for (int k = 0; k < 7; ++k) {
                    double ang = k * 2 * kPi / 7 + rnd.Range(-0.3, 0.3);
                    double d = 8 + 26 * t;
                    // The loop fills nothing itself. One translucent fill after the centre blob
                    // paints the cloud, so overlaps don't come out denser than the rest.
                    EllipsePath(cr, 51 + d * std::cos(ang), 47 + d * std::sin(ang) * 0.9,
                                10 + 6 * t, 10 + 6 * t);
                }
                EllipsePath(cr, 51, 47, 12 + 8 * t, 12 + 8 * t);
                Rgb(cr, colours[puff], a);
                cairo_fill(cr);
                // Puff 2 throws out four stars and puff 4 four hearts, a quarter turn apart and
                // moving outward with t. The other puffs are plain clouds.
                if (puff == 2 || puff == 4) {
                    for (int k = 0; k < 4; ++k) {
                        double ang = k * kPi / 2 + t;
                        if (puff == 2)
                            FillStar(cr, 51 + 34 * t * std::cos(ang), 47 + 34 * t * std::sin(ang),
                                     6, 0xF0A000);
                        else
                            FillHeart(cr, 51 + 34 * t * std::cos(ang), 47 + 34 * t * std::sin(ang),
                                      10, 0xF04080);
                    }
                }
            });
        }
        c.Save(dir + "verschwindibus.png", false);
    }
}

void Goat(cairo_t* cr, int frame, bool hit) {
    cairo_save(cr);
    // The offsets differ on purpose: the point 64, 82 ends up at 64, 70, so the goat is lifted by
    // 12 pixels as well as turned. With y pointing down, the negative angle raises the head end on
    // the right.
    if (hit) {
        cairo_translate(cr, 64, 70);
        cairo_rotate(cr, -0.2);
        cairo_translate(cr, -64, -82);
    }
    const uint32_t fur = 0xEDE6DA, dark = 0xB8AE9E;
    double legSpread = hit ? 10 : 0;
    for (double x : {34.0, 50.0, 84.0, 100.0}) {
        // Legs left of the middle splay to the left and the others to the right when hit. The legs
        // are drawn before the body, which covers their upper ends.
        double dx = (x < 64 ? -legSpread : legSpread);
        Limb(cr, x, 78, x + dx, 118, 6, x == 50.0 || x == 100.0 ? fur : dark);
        FillRect(cr, x + dx - 3, 116, 6, 5, 0x404040);
    }
    Limb(cr, 26, 62, 16, 52, 4, fur);  // tail
    EllipsePath(cr, 64, 68, 42, 20);
    Outline(cr, 1.5, kInk);
    Rgb(cr, fur);
    cairo_fill(cr);
    // Head: up and chewing (frames 0-2) or down grazing (frame 3).
    double hy = frame == 3 ? 84 : 34 + (frame == 1 ? 2 : 0), hx = frame == 3 ? 110 : 104;
    Limb(cr, 96, 60, hx - 4, hy + 8, 14, fur);
    EllipsePath(cr, hx, hy, 12, 15);
    Outline(cr, 1.5, kInk);
    Rgb(cr, fur);
    cairo_fill(cr);
    Limb(cr, hx - 6, hy - 12, hx - 12, hy - 24, 3, 0x8A7A5A);  // horns
    Limb(cr, hx + 2, hy - 12, hx - 2, hy - 25, 3, 0x8A7A5A);
    FillEllipse(cr, hx + 4, hy - 3, 2.2, hit ? 3.5 : 2.2, 0x202020);
    Limb(cr, hx + 4, hy + 14, hx + 2 + (frame % 2) * 2, hy + 24, 3, 0xC8C0B0);  // beard
    FillEllipse(cr, hx + 9, hy + 8, 3, 2 + (frame == 2 ? 1.5 : 0), 0x8A5A5A);
    if (hit) Label(cr, "!", 24, 22, 22, 0xE02020);
    cairo_restore(cr);
}

void Spider(cairo_t* cr, bool photographed) {
    // The thread stops at y = 150, which the body drawn later covers in both poses.
    Limb(cr, 32, 0, 32, 150, 1, 0xD0D0D0);
    const double cy = photographed ? 150 : 162;
    // The factor s mirrors the legs: -1 draws the left four and 1 the right four from the same
    // angles. A leg is two limbs meeting at a knee that is raised by 6 pixels.
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 4; ++k) {
            double a = -0.7 + k * 0.45;
            double kx = 32 + s * 16 * std::cos(a), ky = cy + 16 * std::sin(a) - 6;
            // In the photographed pose the feet reach 18 pixels out instead of 26 and spread far
            // less vertically, so the legs look pulled in.
            double fx = 32 + s * (photographed ? 18 : 26) * std::cos(a),
                   fy = cy + (photographed ? 4 : 22) * std::sin(a) + 10;
            Limb(cr, 32, cy, kx, ky, 2.5, 0x202020);
            Limb(cr, kx, ky, fx, fy, 2, 0x202020);
        }
    FillEllipse(cr, 32, cy + 4, 12, 14, 0x303030);
    FillEllipse(cr, 32, cy - 10, 8, 7, 0x3A3A3A);
    double er = photographed ? 3.5 : 2;
    FillEllipse(cr, 29, cy - 11, er, er, 0xFFFFFF);
    FillEllipse(cr, 35, cy - 11, er, er, 0xFFFFFF);
    FillEllipse(cr, 29, cy - 11, 1, 1, 0x000000);
    FillEllipse(cr, 35, cy - 11, 1, 1, 0x000000);
    FillEllipse(cr, 32, cy + 8, 4, 4, 0xD02020);
    if (photographed) FillStar(cr, 50, 120, 10, 0xFFF060);
}

void Mirror(cairo_t* cr, double w, double h, int broken) {
    // broken: 0 whole, 1-3 cracking and falling, 4 the empty frame.
    RoundRectPath(cr, 3, 3, w - 6, h - 6, 8);
    Outline(cr, 1.5, kInk);
    Rgb(cr, 0xC89A30);
    cairo_fill(cr);
    // The empty frame needs neither glass nor cracks, so stage 4 and above leave here with just
    // the dark backing.
    if (broken >= 4) {
        FillRoundRect(cr, 9, 9, w - 18, h - 18, 4, 0x4A3A2A);
        return;
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.9, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.95, 0.98, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.6, 0.78, 0.92);
    RoundRectPath(cr, 9, 9, w - 18, h - 18, 4);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Limb(cr, 20, h - 16, 40, 16, 3, 0xFFFFFF);
    if (broken > 0) {
        const double cx = w * 0.5, cy = h * 0.5;
        for (int k = 0; k < 8; ++k) {
            // The 0.3 offset keeps the eight cracks off the exact horizontal and vertical. Scaling
            // by w and h separately stretches the star to the mirror's proportions.
            double a = k * kPi / 4 + 0.3;
            Limb(cr, cx, cy, cx + w * 0.6 * std::cos(a), cy + h * 0.6 * std::sin(a), 1.5, 0x404850);
        }
        if (broken >= 2) {  // shards drop out of the lower half
            // The backing colour is painted over the glass to look like a hole. Its lower edge
            // stays at h - 9 whatever the stage: for h = 70, stage 2 covers y 35 to 61 and stage 3
            // covers 41 to 61.
            FillRect(cr, 9, h * 0.5 + (broken - 2) * 6, w - 18, h * 0.5 - 9 - (broken - 2) * 6,
                     0x4A3A2A);
        }
        if (broken >= 3) FillRect(cr, 9, 9, w * 0.4, h * 0.5 - 9, 0x4A3A2A);
    }
}

void Pump(cairo_t* cr, int frame) {
    // frame -1: still; 0-7 pumping and spraying.
    double handle = frame < 0 ? 0 : std::sin(frame * kPi / 4) * 0.5;
    FillRect(cr, 40, 140, 48, 16, 0x5A5A5A);
    RoundRectPath(cr, 50, 40, 28, 104, 6);
    Outline(cr, 1.5, kInk);
    Rgb(cr, 0x3A6A4A);
    cairo_fill(cr);
    FillEllipse(cr, 64, 40, 16, 8, 0x2E5A3A);
    Limb(cr, 76, 66, 100, 76, 8, 0x3A6A4A);  // spout
    Limb(cr, 64, 36, 64 - 40 * std::cos(0.6 + handle), 36 - 40 * std::sin(0.6 + handle), 5,
         0x2A2A2A);
    if (frame >= 0) {
        // The water lengthens over 20, 24, 28 and 32 pixels and then starts over, so it surges
        // twice per stroke of the handle.
        double len = 20 + 4 * (frame % 4);
        for (int k = 0; k < 6; ++k) {
            double y0 = 80, x0 = 102;
            Limb(cr, x0, y0, x0 + 8 + k * 2, y0 + len + k * 8, 3, 0x5AB8F0);
            FillEllipse(cr, x0 + 10 + k * 2.5, y0 + len + k * 9 + 4, 3, 3, 0x8AD0FF);
        }
    }
}

void Boat(cairo_t* cr, int frame, bool skier) {
    // frames 0-2 under way, 3-7 sinking
    cairo_save(cr);
    // Frame 3 sinks by 3.5 pixels and 0.12 radians, frame 7 by 17.5 pixels and 0.6 radians. The
    // turn is about 32, 20, and the sinking is added to the shift back.
    double sink = frame < 3 ? 0 : (frame - 2) * 3.5;
    double tilt = frame < 3 ? 0 : (frame - 2) * 0.12;
    cairo_translate(cr, 32, 20 + sink);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -32, -20);
    if (skier) {
        Limb(cr, 20, 26, 46, 26, 2.5, 0xF0C020);  // skis
        DrawPerson(cr, PersonStyle{Build::Slim, 0xF0C29B, 0x3A2410, 0xE03030, 0x2050C0},
                   Pose{0, 0, false, frame < 3 ? Mood::Normal : Mood::Shocked, frame >= 3}, 33, 26,
                   24);
        Limb(cr, 40, 12, 60, 10, 1, 0x303030);  // tow rope
    } else {
        FillPolygon(cr, {6, 14, 58, 14, 50, 26, 12, 26}, 0xFFFFFF);
        FillPolygon(cr, {6, 14, 58, 14, 56, 18, 8, 18}, 0xD02020);
        FillRect(cr, 26, 7, 14, 8, 0x3070C0);
        FillRect(cr, 2, 16, 6, 8, 0x404040);  // motor
        // The hull is traced again for its contour. Outline leaves the path in place, as the fills
        // after it elsewhere show, so cairo_new_path has to drop it before the next shape.
        cairo_move_to(cr, 6, 14);
        cairo_line_to(cr, 58, 14);
        cairo_line_to(cr, 50, 26);
        cairo_line_to(cr, 12, 26);
        cairo_close_path(cr);
        Outline(cr, 1.2, kInk);
        cairo_new_path(cr);
    }
    // Undoing the tilt first keeps the wake and the water surface level while the boat tips over.
    cairo_restore(cr);
    // Wake, or the water closing over it.
    if (frame < 3) {
        for (int k = 0; k < 3; ++k)
            FillEllipse(cr, 4 + k * 6 + frame * 2, 27 - k % 2, 3, 1.6, 0xFFFFFF);
    } else {
        // The surface climbs while the lower edge stays at y = 30: frame 3 fills from 25.5 and
        // frame 7 from 19.5. Being painted after the boat, the water hides its lower part.
        FillRect(cr, 2, 30 - frame * 1.5, 60, frame * 1.5, 0x4AA8D8);
        for (int k = 0; k < 4; ++k)
            FillEllipse(cr, 10 + k * 14, 30 - frame * 1.5, 3, 1.5, 0xFFFFFF);
    }
}

void SharkFin(cairo_t* cr, int frame) {
    // Smaller y is higher, so the fin comes up from an offset of 3 at frame 0 to 0.6 at frame 3.
    // The foam on the last line keeps its height and shifts sideways on odd frames.
    double rise = 3 - frame * 0.8;
    FillPolygon(cr, {6, 25 + rise, 18, 4 + rise, 24, 25 + rise}, 0x6A7680);
    FillPolygon(cr, {16, 8 + rise, 18, 4 + rise, 20, 14 + rise}, 0x8A96A0);
    for (int k = 0; k < 3; ++k) FillEllipse(cr, 6 + k * 9 + (frame % 2) * 2, 26, 5, 1.6, 0xE8F6FF);
}

void Blade(cairo_t* cr, int step) {
    // The blade points from its windmill's hub to where the frame sits on the circle.
    const int X[] = {38, 38, 38, 34, 30, 17, 7, 1, 0, 3, 10, 22, 35, 36, 37, 38};
    const int Y[] = {35, 36, 37, 37, 38, 38, 38, 34, 30, 17, 7, 1, 0, 3, 10, 22};
    // The tables supply a direction from the centre 19, 19, and the distance is ignored. Step 0
    // gives the offset 19, 16 and thus about 40 degrees. atan2 and cairo_rotate both work with y
    // pointing down here, so the angle needs no sign change.
    double a = std::atan2(Y[step] - 19.0, X[step] - 19.0);
    cairo_save(cr);
    cairo_translate(cr, 17, 17);
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -14, -5, 28, 10);
    Outline(cr, 1.2, kInk);
    Rgb(cr, 0xF4EEDC);
    cairo_fill(cr);
    Limb(cr, -14, 0, 14, 0, 2, 0x8A5A2A);
    for (int k = -1; k <= 1; ++k) Limb(cr, k * 7, -5, k * 7, 5, 1, 0xB8AE9E);
    cairo_restore(cr);
}

void Hand(cairo_t* cr, double x, double y, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Rotation is about the wrist at x, y. A positive angle swings the sleeve to the lower left:
    // with 0.35 from 60, 110 it ends near 5, 260.
    cairo_rotate(cr, angle);
    Limb(cr, 0, 0, 0, 160, 46, 0x2A60A0);  // sleeve
    FillEllipse(cr, 0, -6, 26, 22, 0xF0C29B);
    cairo_restore(cr);
}

// The weapons are painted back to front. The hands come first so the weapon covers the palms, and
// parts meant to lie on top come last. Like the effects, they are saved with false and keep their
// soft edges.
void Weapons(const std::string& dir) {
    {  // camera, held up with both hands
        Canvas c = PictureCanvas("weapon_kamera.png");
        cairo_t* cr = c.cr();
        Hand(cr, 60, 110, 0.35);
        Hand(cr, 196, 110, -0.35);
        RoundRectPath(cr, 40, 22, 176, 100, 14);
        Outline(cr, 3, kInk);
        Rgb(cr, 0x2A2A2E);
        cairo_fill(cr);
        FillRect(cr, 40, 46, 176, 14, 0x5A5A60);
        FillRoundRect(cr, 150, 10, 40, 18, 4, 0x3A3A3E);
        FillRect(cr, 60, 30, 30, 16, 0xF0F0F0);  // flash
        FillEllipse(cr, 128, 74, 38, 38, 0x8A8A90);
        FillEllipse(cr, 128, 74, 28, 28, 0x1A1A2A);
        FillEllipse(cr, 118, 64, 8, 8, 0x6A7AA0);
        c.Save(dir + "weapon_kamera.png", false);
    }
    {  // water blaster
        Canvas c = PictureCanvas("weapon_wasserblaster.png");
        cairo_t* cr = c.cr();
        Hand(cr, 128, 150, 0);
        FillRoundRect(cr, 96, 70, 64, 40, 10, 0xF08020);  // body
        FillRoundRect(cr, 112, 10, 32, 70, 8, 0xF0A030);  // barrel pointing into the scene
        FillRoundRect(cr, 118, 2, 20, 14, 4, 0x303030);   // nozzle
        EllipsePath(cr, 128, 92, 46, 26);                 // tank
        Outline(cr, 3, kInk);
        Rgb(cr, 0x3AA0F0, 0.95);
        cairo_fill(cr);
        FillEllipse(cr, 110, 84, 10, 6, 0xCFF0FF);
        FillRoundRect(cr, 116, 112, 24, 40, 6, 0x2A70C0);  // grip
        c.Save(dir + "weapon_wasserblaster.png", false);
    }
    {  // straw
        Canvas c = PictureCanvas("weapon_strohhalm.png");
        cairo_t* cr = c.cr();
        Hand(cr, 140, 150, 0.1);
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 256, 256);
        cairo_clip(cr);
        // Twelve stripes of 12 pixels run from y = 8 to y = 152, exactly the height of the outline
        // drawn further down. Changing one means changing the other.
        for (int k = 0; k < 12; ++k) {
            double y0 = 8 + k * 12;
            FillPolygon(cr, {124, y0, 136, y0, 136, y0 + 12, 124, y0 + 12},
                        k % 2 ? 0xFFFFFF : 0xE83030);
        }
        cairo_restore(cr);
        Limb(cr, 130, 8, 108, -10, 12, 0xE83030);  // bend at the top
        RoundRectPath(cr, 124, 8, 12, 144, 2);
        Outline(cr, 1.5, kInk);
        // Nothing fills this outline, so its path has to be cleared by hand.
        cairo_new_path(cr);
        c.Save(dir + "weapon_strohhalm.png", false);
    }
    {  // water bomb
        Canvas c = PictureCanvas("weapon_wasserbombe.png");
        cairo_t* cr = c.cr();
        Hand(cr, 128, 140, 0);
        EllipsePath(cr, 128, 70, 52, 60);
        Outline(cr, 3, kInk);
        Rgb(cr, 0x3A7AF0);
        cairo_fill(cr);
        FillEllipse(cr, 108, 48, 12, 18, 0xB0D0FF);
        FillPolygon(cr, {120, 128, 136, 128, 128, 140}, 0x2A5AC0);
        // The fingers are drawn after the balloon so that they seem to grip it from the front.
        FillEllipse(cr, 100, 128, 18, 12, 0xF0C29B);  // fingers
        FillEllipse(cr, 156, 128, 18, 12, 0xF0C29B);
        c.Save(dir + "weapon_wasserbombe.png", false);
    }
}

}  // namespace

void GenerateObjects(const std::string& out) {
    // The trailing slash is needed, because the file names are appended to dir directly.
    const std::string dir = out + "/gfx/objects/";
    Effects(dir);
    for (const char* file :
         {"props_layer1.png", "props1.png", "props2.png", "props3.png", "props_layer2.png"})
        PropSheet(dir, file);

    // One sheet per set of the table; its frames drawn where the set cuts them.
    auto sheet = [&](int s, const std::function<void(cairo_t*, int)>& draw) {
        Canvas c = SetSheet(s);
        DrawFrames(c, picture::kAnimationTable[s], draw);
        c.Save(dir + picture::kAnimationTable[s].sheet, true);
    };
    sheet(set::kGoatMain, [](cairo_t* cr, int i) { Goat(cr, i, false); });
    // The frame index is ignored, so the hit goat looks the same in each frame of its set, in the
    // pose of frame 0.
    sheet(set::kGoatAlt, [](cairo_t* cr, int) { Goat(cr, 0, true); });
    sheet(set::kSpiderMain, [](cairo_t* cr, int) { Spider(cr, false); });
    sheet(set::kSpiderAlt, [](cairo_t* cr, int) { Spider(cr, true); });
    // The frame index doubles as the stage of breaking, so the sequence opens with the whole
    // mirror, matching the picture of the main set.
    sheet(set::kMirror1Alt, [](cairo_t* cr, int i) { Mirror(cr, 213, 70, i); });
    sheet(set::kMirror1Main, [](cairo_t* cr, int) { Mirror(cr, 213, 70, 0); });
    sheet(set::kMirror2Alt, [](cairo_t* cr, int i) { Mirror(cr, 119, 104, i); });
    sheet(set::kMirror2Main, [](cairo_t* cr, int) { Mirror(cr, 119, 104, 0); });
    sheet(set::kKebabSpit, [](cairo_t* cr, int) {
        Limb(cr, 32, 4, 32, 156, 4, 0x909090);
        FillPolygon(cr, {14, 22, 50, 22, 42, 132, 22, 132}, 0x9A5A2A);
        // The cuts get shorter as the meat tapers: the first spans x 18 to 46, the sixth 23 to 41.
        for (int k = 0; k < 6; ++k) Limb(cr, 18 + k, 34 + k * 16, 46 - k, 30 + k * 16, 2, 0x6A3A1A);
        FillRect(cr, 20, 140, 24, 10, 0x606060);
    });
    sheet(set::kPumpMain, [](cairo_t* cr, int) { Pump(cr, -1); });
    sheet(set::kPumpAlt, [](cairo_t* cr, int i) { Pump(cr, i); });
    sheet(set::kSharkFinMain, [](cairo_t* cr, int i) { SharkFin(cr, i); });
    {  // loaded but never shown: the fin going under, cut like the swimming fin
        Canvas c = PictureCanvas("haifischflosse_shot.png");
        DrawFrames(c, picture::kAnimationTable[set::kSharkFinMain], [](cairo_t* cr, int i) {
            // Running the frames backwards turns the rising fin into a sinking one: i from 0 to 3
            // selects frames 3 to 0, while the foam patch widens from 8 to 14.
            SharkFin(cr, 3 - i);
            FillEllipse(cr, 16, 20, 8 + i * 2, 4, 0xBFE8FF);
        });
        c.Save(dir + "haifischflosse_shot.png", true);
    }
    // The motorboat and the water skier share one painter, so they keep the same frame split: a
    // change to the sinking frames affects both.
    sheet(set::kMotorboat, [](cairo_t* cr, int i) { Boat(cr, i, false); });
    sheet(set::kWaterSkier, [](cairo_t* cr, int i) { Boat(cr, i, true); });
    sheet(set::kWindmillBlade, [](cairo_t* cr, int i) { Blade(cr, i); });
    Weapons(dir);
}

}  // namespace contentgen
