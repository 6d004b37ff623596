/*
 * Draws cartoon props with cairo into a box of w by h units, origin at the top left and y growing
 * downwards. The shapes are mostly placed as fractions of the box plus the margin kM, and are
 * painted back to front, so the order of the calls decides what hides what. Outlined shapes are
 * built as a path and handed to Inked, while the helpers from game_pictures_draw.h paint the
 * simpler pieces. The painters share no state except the cairo context, whose path, colour, line
 * width and fill rule carry over from call to call, so a path left over from earlier drawing would
 * be painted along with the next shape.
 */
#include "game_pictures_props.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game_pictures_draw.h"

namespace contentgen::gfx {

namespace {

constexpr uint32_t kInk = 0x2A1E18;
constexpr double kM = 3;  // inner margin; the frame's outer 2 pixels stay clear

// Paints the path already built on the context, ink first and colour second. It relies on Outline
// leaving the path in place, because cairo_fill needs it again; that fill then clears it, so the
// next shape starts from an empty path. The fill also covers any ink that falls inside the shape.
void Inked(cairo_t* cr, uint32_t rgb, double ink = 1.5) {
    Outline(cr, ink, kInk);
    Rgb(cr, rgb);
    cairo_fill(cr);
}

const uint32_t kDrinks[] = {0xF0A020, 0xE83040, 0x40C0E0, 0x60D040,
                            0xF06090, 0xFFE040, 0x9040D0, 0xF07030};

}  // namespace

// The variant picks several features by separate remainders, so they combine freely. Variant 5,
// for instance, takes drink colour 5, straight sides (5 % 3 is 2), a red straw and the yellow
// garnish (5 % 4 is 1). The variant must not be negative, since the remainder would be negative
// too and index before the table.
void PaintGlass(cairo_t* cr, double w, double h, int variant) {
    const uint32_t drink = kDrinks[variant % 8];
    const double top = kM + h * 0.18, bottom = h - kM;
    // Share of the width by which each side moves inwards at the foot: with w = 30 a tapered glass
    // loses 3.6 units on the left and on the right.
    const double taper = variant % 3 == 0 ? 0.12 : 0.0;
    // Straw first, behind the glass front.
    Limb(cr, w * 0.55, top + 12, w * 0.75, kM + 1, 2.5, variant % 2 ? 0xFF4040 : 0x40A0FF);
    cairo_move_to(cr, kM, top);
    cairo_line_to(cr, w - kM, top);
    cairo_line_to(cr, w - kM - w * taper, bottom);
    cairo_line_to(cr, kM + w * taper, bottom);
    cairo_close_path(cr);
    Inked(cr, 0xE4F4FA, 1.2);
    // The drink starts a quarter of the way down the glass and stays 1.5 units in from the sides
    // at the corners, so a pale rim of glass remains around it. It must follow the glass, whose
    // fill would otherwise cover it.
    cairo_move_to(cr, kM + 1.5, top + (bottom - top) * 0.25);
    cairo_line_to(cr, w - kM - 1.5, top + (bottom - top) * 0.25);
    cairo_line_to(cr, w - kM - w * taper - 1.5, bottom - 2);
    cairo_line_to(cr, kM + w * taper + 1.5, bottom - 2);
    cairo_close_path(cr);
    Rgb(cr, drink);
    cairo_fill(cr);
    FillRect(cr, kM + 3, top + 4, 2.5, (bottom - top) * 0.6, 0xFFFFFF);          // shine
    // Garnishes appear only on odd variants, and sit on the rim because they are centred within
    // two units of top.
    if (variant % 4 == 1) FillEllipse(cr, w - kM - 3, top + 2, 5, 5, 0xF0E040);  // lemon
    if (variant % 4 == 3) FillEllipse(cr, kM + 4, top + 1, 4, 4, 0xE02020);      // cherry
}

void PaintBeerMug(cairo_t* cr, double w, double h, int variant) {
    const double bw = w * 0.68;
    // The handle goes first: its left edge at bw - 4 lies under the mug body, which reaches kM +
    // bw, so only the right-hand loop shows. It is stroked instead of filled to keep its middle
    // open, and like Inked it needs the path to survive Outline.
    RoundRectPath(cr, bw - 4, h * 0.3, w - bw - kM + 4, h * 0.38, 6);
    Outline(cr, 5, kInk);
    Rgb(cr, 0xDDEEF4);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    RoundRectPath(cr, kM, h * 0.18, bw, h - kM - h * 0.18, 4);
    // Only variant 1 is dark; every other value gives the amber beer. The highlight below repeats
    // both colours, so a change here has to be made there as well.
    Inked(cr, variant == 1 ? 0x8A4A1A : 0xF2B630);
    FillEllipse(cr, kM + bw * 0.5, h * 0.18, bw * 0.55, h * 0.1, 0xFFFFFF);  // foam
    FillEllipse(cr, kM + bw * 0.25, h * 0.13, bw * 0.25, h * 0.08, 0xFFFFFF);
    FillRect(cr, kM + 5, h * 0.32, 4, h * 0.5, Shade(variant == 1 ? 0x8A4A1A : 0xF2B630, 1.3));
}

void PaintCocktail(cairo_t* cr, double w, double h) {
    // The stem starts at 0.55 of the height, slightly above the tip of the bowl at 0.58, so the
    // bowl painted later overlaps the joint and leaves no gap.
    Limb(cr, w * 0.5, h * 0.55, w * 0.5, h - kM - 6, 5, 0xCFE8F0);
    FillEllipse(cr, w * 0.5, h - kM - 5, w * 0.28, 4, 0xCFE8F0);
    cairo_move_to(cr, kM, kM + h * 0.12);
    cairo_line_to(cr, w - kM, kM + h * 0.12);
    cairo_line_to(cr, w * 0.5, h * 0.58);
    cairo_close_path(cr);
    Inked(cr, 0xF06090);
    FillEllipse(cr, w * 0.78, kM + h * 0.1, w * 0.12, w * 0.12, 0xF0D020);
    Limb(cr, w * 0.35, kM + h * 0.12, w * 0.22, kM + 1, 3, 0x30C0F0);
    FillPolygon(cr, {w * 0.45, kM + h * 0.12, w * 0.62, kM + 2, w * 0.7, kM + h * 0.12}, 0x30B040);
}

void PaintCan(cairo_t* cr, double w, double h, uint32_t colour) {
    RoundRectPath(cr, kM + 2, kM + 4, w - 2 * kM - 4, h - 2 * kM - 6, 6);
    Inked(cr, colour, 2);
    FillRect(cr, kM + 3, kM + 4, w - 2 * kM - 6, 8, 0xC8CCD0);
    FillRect(cr, kM + 3, h - kM - 12, w - 2 * kM - 6, 8, 0xC8CCD0);
    // The highlight runs from y = 21 down to h - 29. Its height of h - 50 is positive only for
    // cans taller than 50 units; a height of 100 gives a strip of 50.
    FillRect(cr, kM + 8, kM + 18, 6, h - 50, Shade(colour, 1.4));
    Label(cr, "COLA", w / 2, h / 2, std::min(w, h) * 0.22, 0xFFFFFF);
}

void PaintAlarmClock(cairo_t* cr, double w, double h, uint32_t colour) {
    // Only 80 percent of the height counts towards the radius, which leaves room for the bells
    // above the face. With w = 60 and h = 80 the radius is 27 and the centre is at y = 46, so the
    // face ends at 73 and the feet at 76.
    const double r = std::min(w, h * 0.8) / 2 - kM;
    const double cx = w / 2, cy = h - kM - r - 4;
    Limb(cr, cx - r * 0.6, cy + r * 0.8, cx - r * 0.8, h - kM - 1, 3, kInk);
    Limb(cr, cx + r * 0.6, cy + r * 0.8, cx + r * 0.8, h - kM - 1, 3, kInk);
    FillEllipse(cr, cx - r * 0.7, cy - r * 0.95, r * 0.35, r * 0.3, colour);
    FillEllipse(cr, cx + r * 0.7, cy - r * 0.95, r * 0.35, r * 0.3, colour);
    // Feet and bells are already painted, so the body covers their inner ends and they seem to be
    // attached behind it.
    EllipsePath(cr, cx, cy, r, r);
    Inked(cr, colour, 2);
    FillEllipse(cr, cx, cy, r * 0.78, r * 0.78, 0xFFFFF0);
    Limb(cr, cx, cy, cx, cy - r * 0.6, 2, kInk);
    Limb(cr, cx, cy, cx + r * 0.45, cy + r * 0.1, 2, kInk);
    // Steps of three hours give the angles 0, 90, 180 and 270 degrees, so only the quarter hours
    // get a dot.
    for (int i = 0; i < 12; i += 3) {
        double a = i * kPi / 6;
        FillEllipse(cr, cx + r * 0.65 * std::cos(a), cy + r * 0.65 * std::sin(a), 1.2, 1.2, kInk);
    }
}

void PaintCloud(cairo_t* cr, double w, double h) {
    const double blobs[][3] = {{0.2, 0.62, 0.16}, {0.36, 0.45, 0.2},  {0.55, 0.4, 0.22},
                               {0.74, 0.5, 0.18}, {0.86, 0.65, 0.12}, {0.5, 0.66, 0.3}};
    // All six ellipses go into one path and are filled together, without ink, so no seams show
    // between them. This needs the winding fill rule; under the even-odd rule the overlaps would
    // become holes. The vertical radius is capped at 40 percent of the inner height: with w = 100
    // and h = 46 the largest blob is 30 across by 16 down instead of a circle.
    for (const auto& b : blobs)
        EllipsePath(cr, b[0] * w, b[1] * h, b[2] * w, std::min(b[2] * w, (h - 2 * kM) * 0.4));
    Rgb(cr, 0xFFFFFF);
    cairo_fill(cr);
    FillEllipse(cr, 0.5 * w, 0.72 * h, 0.34 * w, h * 0.12, 0xE4ECF4);
}

void PaintBalloon(cairo_t* cr, double w, double h, uint32_t colour) {
    // The height is scaled by 0.7 to keep space for the string. With w = 60 and h = 100 the radius
    // is 27, the balloon covers y = 3 to 62.4, and the string runs on to 96.
    const double r = std::min(w, h * 0.7) / 2 - kM;
    const double cy = kM + r * 1.1;
    cairo_move_to(cr, w / 2, cy + r * 1.1);
    cairo_curve_to(cr, w / 2 - 8, cy + r * 1.5, w / 2 + 8, h - 20, w / 2, h - kM - 1);
    cairo_set_line_width(cr, 1.5);
    Rgb(cr, kInk);
    cairo_stroke(cr);
    EllipsePath(cr, w / 2, cy, r, r * 1.1);
    Inked(cr, colour, 1.5);
    // The knot comes after both string and balloon: its tip at 1.05 r lies inside the balloon's
    // lower edge at 1.1 r, hiding the place where the string begins.
    FillPolygon(cr, {w / 2 - 4, cy + r * 1.2, w / 2 + 4, cy + r * 1.2, w / 2, cy + r * 1.05},
                Shade(colour, 0.8));
    FillEllipse(cr, w / 2 - r * 0.4, cy - r * 0.4, r * 0.18, r * 0.3, 0xFFFFFF);
}

void PaintMoneyBag(cairo_t* cr, double w, double h) {
    EllipsePath(cr, w / 2, h * 0.62, w / 2 - kM, h * 0.36 - kM);
    Inked(cr, 0xC8A060, 1.8);
    // The neck has no ink and uses the bag's own colour, so the two merge. The brown tie then
    // hides the join: at h = 100 the bag's top is at y = 29 and the tie covers 26 to 30.
    FillPolygon(cr, {w * 0.35, h * 0.3, w * 0.65, h * 0.3, w * 0.75, kM + 2, w * 0.25, kM + 2},
                0xC8A060);
    FillRect(cr, w * 0.32, h * 0.26, w * 0.36, 4, 0x7A4A20);
    Label(cr, "$", w / 2, h * 0.64, h * 0.38, 0x2E7A2E);
}

void PaintCoins(cairo_t* cr, double w, double h) {
    // Coins are stacked from the bottom up, 7 units apart with a vertical radius of 6, so each one
    // overlaps the coin below. The topmost reaches h - 45 whatever the box size, so the stack
    // needs a box taller than that.
    for (int i = 0; i < 5; ++i) {
        double y = h - kM - 8 - i * 7;
        EllipsePath(cr, w * 0.4, y, w * 0.3, 6);
        Inked(cr, 0xF2C230, 1.2);
    }
    EllipsePath(cr, w * 0.75, h - kM - 12, w * 0.18, w * 0.18);
    Inked(cr, 0xF2C230, 1.2);
    Label(cr, "$", w * 0.75, h - kM - 12, w * 0.2, 0x8A6A10);
}

void PaintChest(cairo_t* cr, double w, double h) {
    RoundRectPath(cr, kM, h * 0.42, w - 2 * kM, h * 0.58 - kM, 4);
    Inked(cr, 0x8A5A2A, 2);
    cairo_move_to(cr, kM, h * 0.45);
    // A cubic curve with both control points at y = kM rises only three quarters of the way
    // towards them: at h = 100 the lid peaks at 13.5, not at 3. Its base at 0.45 h overlaps the
    // box, which starts at 0.42 h.
    cairo_curve_to(cr, kM, kM, w - kM, kM, w - kM, h * 0.45);
    cairo_close_path(cr);
    Inked(cr, 0x9A6A32, 2);
    for (double x : {w * 0.2, w * 0.8}) FillRect(cr, x - 5, kM + 10, 10, h - 2 * kM - 12, 0xD4A830);
    FillRoundRect(cr, w / 2 - 10, h * 0.38, 20, 22, 3, 0xE8C040);
    FillEllipse(cr, w / 2, h * 0.45, 3, 3, kInk);
}

void PaintBombBucket(cairo_t* cr, double w, double h) {
    const uint32_t colours[] = {0x3080F0, 0xF04040, 0x40C040, 0xF0C020, 0xE040C0};
    // Seven balls in a zigzag, the odd ones lower by 0.08 h. They are painted before the bucket,
    // whose rim at 0.4 h cuts off their lower parts, so they seem to sit inside. Balls 5 and 6
    // reuse the first two colours.
    for (int i = 0; i < 7; ++i) {
        double x = w * (0.22 + 0.1 * i), y = h * (0.3 + 0.08 * (i % 2));
        EllipsePath(cr, x, y, w * 0.11, h * 0.15);
        Inked(cr, colours[i % 5], 1.2);
    }
    cairo_move_to(cr, kM + 4, h * 0.4);
    cairo_line_to(cr, w - kM - 4, h * 0.4);
    cairo_line_to(cr, w - kM - 16, h - kM);
    cairo_line_to(cr, kM + 16, h - kM);
    cairo_close_path(cr);
    Inked(cr, 0x2060B0, 2);
    Label(cr, "+", w / 2, h * 0.7, h * 0.35, 0xFFFFFF);
}

// Draws one of five sea items around a common centre and radius. Items 0 to 3 have their own cases
// and any other number, negative ones included, gives the anchor.
void PaintSwapItem(cairo_t* cr, double w, double h, int item) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - kM;
    switch (item) {
        case 0:  // fish
            FillPolygon(cr, {cx + r * 0.3, cy, cx + r, cy - r * 0.7, cx + r, cy + r * 0.7},
                        0xE87020);
            EllipsePath(cr, cx - r * 0.15, cy, r * 0.8, r * 0.5);
            Inked(cr, 0xF09030, 1.2);
            FillEllipse(cr, cx - r * 0.55, cy - r * 0.1, 2, 2, kInk);
            break;
        case 1:
            FillStar(cr, cx, cy, r, 0xF0C020);
            break;  // starfish
        case 2:     // shell
            cairo_move_to(cr, cx, cy + r * 0.9);
            // With y pointing down, angles from pi to 2 pi run over the top of the fan. Nine
            // points join up with the hinge at the bottom, which was set by the move before the
            // loop.
            for (int i = 0; i <= 8; ++i) {
                double a = kPi * (1.0 + i / 8.0);
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * 0.3 + r * 0.9 * std::sin(a));
            }
            cairo_close_path(cr);
            Inked(cr, 0xF4B8C8, 1.2);
            // Four ribs follow the odd points of the fan. Their factors of 0.9 and 0.8, against 1
            // and 0.9 for the edge, stop them short of the outline.
            for (int i = 1; i < 8; i += 2) {
                double a = kPi * (1.0 + i / 8.0);
                Limb(cr, cx, cy + r * 0.9, cx + r * 0.9 * std::cos(a),
                     cy + r * 0.3 + r * 0.8 * std::sin(a), 1, 0xC07888);
            }
            break;
        case 3:  // crab
            // Each pass paints one side of the crab, with s as the mirror sign. The body comes
            // afterwards and hides the inner ends of the arms and legs.
            for (int s = -1; s <= 1; s += 2) {
                Limb(cr, cx + s * r * 0.5, cy, cx + s * r * 0.95, cy - r * 0.6, 2.5, 0xD83020);
                FillEllipse(cr, cx + s * r * 0.9, cy - r * 0.7, r * 0.2, r * 0.15, 0xD83020);
                Limb(cr, cx + s * r * 0.4, cy + r * 0.2, cx + s * r * 0.9, cy + r * 0.7, 1.5,
                     0xD83020);
            }
            EllipsePath(cr, cx, cy + r * 0.1, r * 0.6, r * 0.4);
            Inked(cr, 0xE84030, 1.2);
            FillEllipse(cr, cx - 3, cy - r * 0.2, 2, 2, kInk);
            FillEllipse(cr, cx + 3, cy - r * 0.2, 2, 2, kInk);
            break;
        default:  // anchor
            Limb(cr, cx, cy - r * 0.7, cx, cy + r * 0.8, 3, 0x4A5A6A);
            Limb(cr, cx - r * 0.5, cy - r * 0.35, cx + r * 0.5, cy - r * 0.35, 3, 0x4A5A6A);
            // The arc between 0.2 and pi - 0.2 passes through the bottom, because y grows
            // downwards, and forms the flukes. Stroking clears the path, so the ring below starts
            // afresh, but the colour stays set and is used for the ring too.
            cairo_arc(cr, cx, cy + r * 0.2, r * 0.65, 0.2, kPi - 0.2);
            cairo_set_line_width(cr, 3);
            Rgb(cr, 0x4A5A6A);
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy - r * 0.8, r * 0.18, 0, 2 * kPi);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
    }
}

// Shirt and hair share variant % 5 while the skin uses variant % 4, so 20 different faces appear
// before the sequence repeats. This painter keeps its own margin of 2 instead of kM.
void PaintPopUpFace(cairo_t* cr, double w, double h, int variant) {
    const uint32_t skins[] = {0xF2C29B, 0xD8A070, 0xFFDBAC, 0xA86B3C};
    const uint32_t hairs[] = {0x3A2410, 0xF0D060, 0x1A1A1A, 0xB03A1A, 0xC8C8C8};
    const uint32_t shirts[] = {0xE03030, 0x3060E0, 0x30B050, 0xF0A020, 0x9040C0};
    const double iw = w - 4, ih = h - 4;
    // The head is limited by whichever side is tighter. A box of 44 by 64 gives min(16.8, 18) =
    // 16.8, with the centre at y = 23.6 and the shoulders starting at about 37, behind the chin.
    const double r = std::min(iw * 0.42, ih * 0.3);
    const double cx = w / 2, cy = 2 + r + ih * 0.08;
    FillRoundRect(cr, 2, cy + r * 0.8, iw, h - 2 - (cy + r * 0.8), r * 0.6, shirts[variant % 5]);
    FillEllipse(cr, cx, cy, r, r * 1.05, skins[variant % 4]);
    // A new sub-path stops cairo from drawing a line from an earlier current point to the start of
    // the arc. The arc covers the upper half of the head and is 5 percent wider than the face, so
    // the hair stands out at the sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 1.05, kPi, 2 * kPi);
    cairo_close_path(cr);
    Rgb(cr, hairs[variant % 5]);
    cairo_fill(cr);
    // Eyes and mouth never get thinner than one unit, so a tiny face keeps them: a radius of 3
    // would otherwise give eyes of 0.75.
    FillRect(cr, cx - r * 0.55, cy + r * 0.05, std::max(1.0, r * 0.25), std::max(1.0, r * 0.25),
             kInk);
    FillRect(cr, cx + r * 0.3, cy + r * 0.05, std::max(1.0, r * 0.25), std::max(1.0, r * 0.25),
             kInk);
    FillRect(cr, cx - r * 0.3, cy + r * 0.55, r * 0.6, std::max(1.0, r * 0.18), 0xA02020);
}

void PaintNumberedTarget(cairo_t* cr, double w, double h, int number, int shape) {
    const uint32_t colours[] = {0xE83030, 0xF0A020, 0x30A0E0, 0x40B040,
                                0xB040D0, 0xF06090, 0x20B0A0};
    // Adding the shape to the number gives the same number different colours on different shapes.
    // Number 4 with shape 2 takes entry 6, a teal flag. The sum must not be negative.
    const uint32_t c = colours[(number + shape) % 7];
    const double iw = w - 2 * kM, ih = h - 2 * kM;
    switch (shape % 3) {
        case 0:  // a sand mould
            cairo_move_to(cr, kM + iw * 0.1, kM);
            cairo_line_to(cr, w - kM - iw * 0.1, kM);
            cairo_line_to(cr, w - kM, h - kM);
            cairo_line_to(cr, kM, h - kM);
            cairo_close_path(cr);
            Inked(cr, c, 1.5);
            break;
        case 1:  // a round target disc
            EllipsePath(cr, w / 2, h / 2, iw / 2, ih / 2);
            Inked(cr, 0xFFFFFF, 1.5);
            FillEllipse(cr, w / 2, h / 2, iw * 0.36, ih * 0.36, c);
            FillEllipse(cr, w / 2, h / 2, iw * 0.22, ih * 0.22, 0xFFFFFF);
            break;
        default:  // a flag on a stick
            Limb(cr, kM + 2, kM, kM + 2, h - kM, 2, 0x6A4A2A);
            FillPolygon(cr, {kM + 3, kM, w - kM, kM + ih * 0.3, kM + 3, kM + ih * 0.6}, c);
    }
    const double fs = std::min(iw, ih) * 0.6;
    // On a flag the number moves left by a tenth of the inner width, towards the pole where the
    // cloth is tallest, and up to the middle of the cloth. The other shapes have it in the centre
    // of the box.
    Label(cr, std::to_string(number), w / 2 + (shape % 3 == 2 ? -iw * 0.1 : 0),
          shape % 3 == 2 ? kM + ih * 0.3 : h / 2, fs, 0x101010);
}

void PaintFlowerBox(cairo_t* cr, double w, double h, int variant) {
    const uint32_t petals[] = {0xF04060, 0xF0D020, 0xFFFFFF, 0xA040E0, 0xF08020};
    for (int i = 0; i < 5; ++i) {
        // Five flowers are spread evenly between 10 units from the left and 10 from the right: a
        // width of 100 puts them at 10, 30, 50, 70 and 90. Odd ones hang 4 units lower.
        double x = kM + 7 + i * (w - 2 * kM - 14) / 4, y = kM + 6 + (i % 2) * 4;
        Limb(cr, x, y, x, h * 0.5, 2, 0x2E8B3A);
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * kPi / 5;
            FillEllipse(cr, x + 3.5 * std::cos(a), y + 3.5 * std::sin(a), 2.6, 2.6,
                        petals[(i + variant) % 5]);
        }
        FillEllipse(cr, x, y, 2, 2, 0xF0E040);
    }
    // The box is painted last because the stems run to 0.5 h, just past its upper edge at 0.48 h,
    // and have to vanish behind it.
    RoundRectPath(cr, kM, h * 0.48, w - 2 * kM, h * 0.52 - kM, 3);
    Inked(cr, 0xC06030);
    FillRect(cr, kM + 2, h * 0.55, w - 2 * kM - 4, 3, 0xA04A20);
}

void PaintFlowerPot(cairo_t* cr, double w, double h, int variant) {
    const uint32_t petals[] = {0xF04060, 0xF0D020, 0xFFFFFF, 0xA040E0};
    FillEllipse(cr, w * 0.35, kM + 5, 5, 4, petals[variant % 4]);
    // Taking the next entry of the table gives the two blossoms different colours for every
    // variant.
    FillEllipse(cr, w * 0.65, kM + 6, 5, 4, petals[(variant + 1) % 4]);
    FillEllipse(cr, w * 0.5, h * 0.42, w * 0.3, h * 0.16, 0x2E8B3A);
    FillPolygon(cr, {kM + 4, h * 0.5, w - kM - 4, h * 0.5, w - kM - 9, h - kM, kM + 9, h - kM},
                variant % 2 ? 0xC06030 : 0x3A70B0);
}

void PaintParasol(cairo_t* cr, double w, double h) {
    Limb(cr, w / 2, h * 0.25, w / 2, h - kM - 2, 4, 0x8A7A6A);
    cairo_move_to(cr, kM, h * 0.3);
    cairo_curve_to(cr, kM + 10, kM, w - kM - 10, kM, w - kM, h * 0.3);
    cairo_close_path(cr);
    Inked(cr, 0xF04040, 1.5);
    // Two white panels share a point at the top centre and fan out to either side. Their bases end
    // one unit above the canopy's edge.
    for (int i = -1; i <= 1; i += 2)
        FillPolygon(cr,
                    {w / 2, kM + 4, w / 2 + i * w * 0.25 - 9, h * 0.3 - 1, w / 2 + i * w * 0.25 + 9,
                     h * 0.3 - 1},
                    0xFFFFFF);
    FillEllipse(cr, w / 2, h - kM - 4, w * 0.2, 3, 0xC0B090);
}

void PaintPlank(cairo_t* cr, double w, double h, int variant) {
    RoundRectPath(cr, kM, kM, w - 2 * kM, h - 2 * kM, 2);
    Inked(cr, variant % 2 ? 0xB07A40 : 0xA06A30, 1.5);
    // Two grain lines split the plank into thirds: at h = 24 the inner height is 18 and they lie
    // at y = 9 and y = 15.
    for (int i = 1; i < 3; ++i)
        Limb(cr, kM + 3, kM + i * (h - 2 * kM) / 3, w - kM - 3, kM + i * (h - 2 * kM) / 3, 1,
             0x7A4A20);
    FillEllipse(cr, kM + 5, h / 2, 1.8, 1.8, 0x303030);
    FillEllipse(cr, w - kM - 5, h / 2, 1.8, 1.8, 0x303030);
}

// The variant is compared directly and not reduced by a remainder, so every value other than 0 and
// 1 gives the bucket.
void PaintSandToy(cairo_t* cr, double w, double h, int variant) {
    if (variant == 0) {  // spade
        Limb(cr, kM + 2, h / 2, w * 0.6, h / 2, 3, 0x8A5A2A);
        FillPolygon(cr, {w * 0.55, kM, w - kM, h / 2, w * 0.55, h - kM}, 0xF04040);
    } else if (variant == 1) {  // flip-flop
        EllipsePath(cr, w / 2, h / 2, w / 2 - kM, h / 2 - kM);
        Inked(cr, 0x30A0F0, 1.2);
        Limb(cr, w * 0.3, h / 2, w * 0.55, kM + 2, 2, 0xF0F0F0);
        Limb(cr, w * 0.3, h / 2, w * 0.55, h - kM - 2, 2, 0xF0F0F0);
    } else {  // bucket on its side
        FillPolygon(cr, {kM, kM + 2, w - kM, kM, w - kM, h - kM, kM, h - kM - 2}, 0xF0C020);
        FillEllipse(cr, w - kM - 3, h / 2, 3, h / 2 - kM, 0xC09010);
    }
}

void PaintJukebox(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, kM, h - kM);
    cairo_line_to(cr, kM, h * 0.3);
    cairo_curve_to(cr, kM, kM, w - kM, kM, w - kM, h * 0.3);
    cairo_line_to(cr, w - kM, h - kM);
    cairo_close_path(cr);
    Inked(cr, 0xB02030, 2);
    cairo_move_to(cr, kM + 8, h * 0.5);
    cairo_line_to(cr, kM + 8, h * 0.3);
    cairo_curve_to(cr, kM + 8, kM + 12, w - kM - 8, kM + 12, w - kM - 8, h * 0.3);
    cairo_line_to(cr, w - kM - 8, h * 0.5);
    cairo_close_path(cr);
    Rgb(cr, 0xF0D060);
    cairo_fill(cr);
    // The slots have a fixed pitch of 10, so the last one ends at 0.55 h + 35. The box has to be
    // about 85 units high for all four to stay within the cabinet.
    for (int i = 0; i < 4; ++i)
        FillRect(cr, kM + 10, h * 0.55 + i * 10, w - 2 * kM - 20, 5, 0x602020);
    Label(cr, "\xE2\x99\xAA", w / 2, h * 0.35, 18, 0xB02030);
}

void PaintSpeaker(cairo_t* cr, double w, double h) {
    RoundRectPath(cr, kM, kM, w - 2 * kM, h - 2 * kM, 4);
    Inked(cr, 0x303438, 1.5);
    // The cones take both radii from the width, so they stay round at any height. In a box of 40
    // by 80 they have radii of 12 and 8, with a gap of 12 between them.
    FillEllipse(cr, w / 2, h * 0.32, w * 0.3, w * 0.3, 0x101010);
    FillEllipse(cr, w / 2, h * 0.32, w * 0.12, w * 0.12, 0x606060);
    FillEllipse(cr, w / 2, h * 0.72, w * 0.2, w * 0.2, 0x101010);
}

void PaintRadio(cairo_t* cr, double w, double h) {
    Limb(cr, w * 0.7, h * 0.35, w * 0.9, kM + 2, 2, 0x909090);
    RoundRectPath(cr, kM, h * 0.35, w - 2 * kM, h * 0.65 - kM, 8);
    Inked(cr, 0xE07020, 2);
    FillEllipse(cr, w * 0.3, h * 0.68, w * 0.17, w * 0.17, 0x303030);
    FillEllipse(cr, w * 0.3, h * 0.68, w * 0.08, w * 0.08, 0x808080);
    FillRect(cr, w * 0.55, h * 0.5, w * 0.35, h * 0.12, 0xF0F0C0);
    FillEllipse(cr, w * 0.65, h * 0.8, 5, 5, 0x303030);
    FillEllipse(cr, w * 0.82, h * 0.8, 5, 5, 0x303030);
}

void PaintCashRegister(cairo_t* cr, double w, double h) {
    FillPolygon(cr, {kM, h - kM, w - kM, h - kM, w - kM - 8, h * 0.45, kM + 8, h * 0.45}, 0x8A8A90);
    RoundRectPath(cr, w * 0.55, kM, w * 0.35, h * 0.45, 3);
    Inked(cr, 0x707078, 1.2);
    FillRect(cr, w * 0.6, kM + 4, w * 0.25, h * 0.15, 0x30E060);
    // The keys do not scale: the last one ends at x = 78 for any width. From a width of 89 upwards
    // they stay on the sloping front.
    for (int i = 0; i < 6; ++i) FillRect(cr, kM + 12 + i * 11, h * 0.55, 8, 6, 0xF0F0F0);
}

void PaintSpringBall(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, h - kM);
    // The spring is a zigzag of eight points, 4 units apart, ending at h - 35.
    for (int i = 0; i < 8; ++i) cairo_line_to(cr, w / 2 + (i % 2 ? 8 : -8), h - kM - 4 - i * 4);
    cairo_set_line_width(cr, 2);
    Rgb(cr, 0x808080);
    cairo_stroke(cr);
    // The ball is sized by the width alone, so its lower edge is at w - 3. It covers the top of
    // the spring as long as h is not more than w + 32; with w = 40 and h = 70 the spring ends at
    // 35 and the ball at 37.
    EllipsePath(cr, w / 2, kM + (w - 2 * kM) / 2, w / 2 - kM, w / 2 - kM);
    Inked(cr, 0xF04040);
    FillEllipse(cr, w / 2 - 6, kM + 10, 4, 6, 0xFFFFFF);
}

void PaintBell(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, kM, h - kM);
    cairo_curve_to(cr, kM + 2, kM, w - kM - 2, kM, w - kM, h - kM);
    cairo_close_path(cr);
    Inked(cr, 0xF0C020, 1);
}

void PaintSandwichBoard(cairo_t* cr, double w, double h) {
    FillPolygon(cr, {w * 0.2, h - kM, w / 2, kM, w * 0.8, h - kM}, 0x6A4A2A);
    RoundRectPath(cr, kM + 4, h * 0.12, w - 2 * kM - 8, h * 0.62, 3);
    Inked(cr, 0x202020, 2);
    Label(cr, "ICE", w / 2, h * 0.3, w * 0.22, 0xFFFFFF);
    Label(cr, "1,50", w / 2, h * 0.55, w * 0.2, 0xF0E040);
}

// Also used by PaintPlainProp for tall boxes. The stripe stops 6 units short of each tip, so the
// inner height must be more than 12.
void PaintSurfboard(cairo_t* cr, double w, double h, uint32_t colour) {
    const double iw = w - 2 * kM, ih = h - 2 * kM;
    EllipsePath(cr, w / 2, h / 2, iw / 2, ih / 2);
    Inked(cr, colour, 1.5);
    FillRect(cr, w / 2 - 2, kM + 6, 4, ih - 12, 0xFFFFFF);
}

void PaintTin(cairo_t* cr, double w, double h, uint32_t colour, bool paint) {
    // A paint tin starts lower to make room for its handle: at h = 50 its top is at 12, against 5
    // for a plain tin. The handle is painted first so that the tin hides its ends, which reach 2
    // units below the rim.
    const double iw = w - 2 * kM, top = kM + (paint ? h * 0.18 : 2), bottom = h - kM;
    if (paint) {  // the handle of a paint tin
        cairo_arc(cr, w / 2, top + 2, iw * 0.42, kPi, 2 * kPi);
        cairo_set_line_width(cr, 1.5);
        Rgb(cr, kInk);
        cairo_stroke(cr);
    }
    RoundRectPath(cr, kM + 1, top, iw - 2, bottom - top, 2);
    Inked(cr, 0xC8CCD0, 1.2);
    FillRect(cr, kM + 2, top + (bottom - top) * 0.3, iw - 4, (bottom - top) * 0.45, colour);
    if (paint) FillRect(cr, kM + 2, top, iw - 4, 3, colour);  // a drip over the rim
}

void PaintTipJar(cairo_t* cr, double w, double h) {
    const double iw = w - 2 * kM, ih = h - 2 * kM;
    RoundRectPath(cr, kM + 1, kM + ih * 0.15, iw - 2, ih * 0.85, 5);
    Inked(cr, 0xDDF0F6, 1.2);
    // The coins lie on top of the glass colour, which would cover them if painted later. They step
    // to the right three times, then the fourth returns to the left, each 3.5 units higher than
    // the last.
    for (int i = 0; i < 4; ++i)
        FillEllipse(cr, kM + iw * (0.3 + 0.15 * (i % 3)), h - kM - 4 - i * 3.5, iw * 0.16, 2.2,
                    0xF2C230);
    FillRect(cr, kM, kM, iw, ih * 0.15, 0x8A8A90);  // the lid with its slot
    FillRect(cr, w / 2 - iw * 0.2, kM + 1, iw * 0.4, 2, kInk);
}

void PaintGullBuoy(cairo_t* cr, double w, double h) {
    const double iw = w - 2 * kM, ih = h - 2 * kM;
    // A red and white marker buoy afloat, and a gull resting on its top.
    const double top = kM + ih * 0.42;
    cairo_move_to(cr, kM + iw * 0.2, h - kM - ih * 0.1);
    cairo_line_to(cr, kM + iw * 0.35, top);
    cairo_line_to(cr, kM + iw * 0.65, top);
    cairo_line_to(cr, kM + iw * 0.8, h - kM - ih * 0.1);
    cairo_close_path(cr);
    Inked(cr, 0xE83030);
    FillRect(cr, kM + iw * 0.28, top + ih * 0.18, iw * 0.44, ih * 0.1, 0xFFFFFF);
    // The patch of water is painted over the buoy's foot, so the buoy looks partly sunk.
    FillEllipse(cr, w / 2, h - kM - ih * 0.08, iw * 0.45, ih * 0.06, 0x9AD4F0);
    // The gull, sitting.
    const double by = top - ih * 0.1, bx = w / 2 - iw * 0.05;
    FillPolygon(cr,
                {bx - iw * 0.34, by - ih * 0.02, bx - iw * 0.18, by - ih * 0.06, bx - iw * 0.18,
                 by + ih * 0.04},
                0x8A929A);  // tail
    EllipsePath(cr, bx, by, iw * 0.24, ih * 0.09);
    Inked(cr, 0xFFFFFF, 1.2);
    EllipsePath(cr, bx - iw * 0.04, by - ih * 0.02, iw * 0.16, ih * 0.05);
    Inked(cr, 0x9AA2AA, 1);
    // The head takes both radii from the width to stay round. It follows the body to overlap it,
    // and comes before the beak and eye, which lie on it.
    EllipsePath(cr, bx + iw * 0.2, by - ih * 0.12, iw * 0.1, iw * 0.1);
    Inked(cr, 0xFFFFFF, 1.2);
    FillPolygon(cr,
                {bx + iw * 0.28, by - ih * 0.13, bx + iw * 0.4, by - ih * 0.11, bx + iw * 0.28,
                 by - ih * 0.09},
                0xF0C020);
    FillEllipse(cr, bx + iw * 0.22, by - ih * 0.14, 1.3, 1.3, kInk);
}

// Chooses a prop that suits the proportions of the inner box, then uses the variant to pick within
// that group. A box of 26 by 60 has an inner size of 20 by 54, and 54 is more than 36, so it
// counts as tall; variant 4 then gives a surfboard in colour 4. A ratio of exactly 1.8 falls into
// the last, roughly square group.
void PaintPlainProp(cairo_t* cr, double w, double h, int variant) {
    const double iw = w - 2 * kM, ih = h - 2 * kM;
    const uint32_t colours[] = {0xE83838, 0x2E86DE, 0xF0B020, 0x40B050, 0xE060B0, 0x20B0B0};
    const uint32_t c = colours[variant % 6];
    if (ih > iw * 1.8) {
        switch (variant % 3) {
            case 0:  // bottle
                FillRoundRect(cr, w / 2 - iw * 0.15, kM, iw * 0.3, ih * 0.3, 2, 0x2E7A3A);
                RoundRectPath(cr, kM + iw * 0.1, kM + ih * 0.28, iw * 0.8, ih * 0.72, iw * 0.3);
                // Only multiples of 3 reach this case, and their parity picks the glass: variants
                // 0 and 6 are brown, 3 and 9 green.
                Inked(cr, variant % 2 ? 0x3A9A4A : 0x8A5A2A);
                FillRect(cr, kM + iw * 0.1, kM + ih * 0.5, iw * 0.8, ih * 0.2, 0xF4E8C8);
                break;
            case 1:
                PaintSurfboard(cr, w, h, c);
                break;
            default:  // lantern on a pole
                Limb(cr, w / 2, kM + ih * 0.2, w / 2, h - kM, iw * 0.18, 0x3A4444);
                RoundRectPath(cr, kM, kM, iw, ih * 0.25, 3);
                Inked(cr, 0x3A4444);
                FillRect(cr, kM + iw * 0.2, kM + ih * 0.04, iw * 0.6, ih * 0.17, 0xFFF0A0);
        }
    } else if (iw > ih * 1.8) {
        switch (variant % 3) {
            case 0:  // towel
                RoundRectPath(cr, kM, kM, iw, ih, 3);
                Inked(cr, c, 1.2);
                // Three white stripes are centred on the quarter points; an inner width of 80 puts
                // them 20, 40 and 60 units from the left edge.
                for (int i = 1; i < 4; ++i)
                    FillRect(cr, kM + i * iw / 4 - 3, kM + 1, 6, ih - 2, 0xFFFFFF);
                break;
            case 1:  // bench
                FillRect(cr, kM + iw * 0.1, kM + ih * 0.5, iw * 0.05 + 3, ih * 0.5, 0x404040);
                FillRect(cr, kM + iw * 0.85, kM + ih * 0.5, iw * 0.05 + 3, ih * 0.5, 0x404040);
                RoundRectPath(cr, kM, kM, iw, ih * 0.55, 2);
                Inked(cr, 0xA06A30);
                break;
            default:  // rowing boat
                cairo_move_to(cr, kM, kM + ih * 0.2);
                cairo_line_to(cr, w - kM, kM + ih * 0.2);
                cairo_curve_to(cr, w - kM - iw * 0.1, h - kM, kM + iw * 0.1, h - kM, kM,
                               kM + ih * 0.2);
                cairo_close_path(cr);
                Inked(cr, c);
                FillRect(cr, kM + 3, kM + ih * 0.2, iw - 6, 3, 0xFFFFFF);
        }
    } else {
        const double cx = w / 2, cy = h / 2, rx = iw / 2, ry = ih / 2;
        switch (variant % 5) {
            case 0:  // beach ball
                EllipsePath(cr, cx, cy, std::min(rx, ry), std::min(rx, ry));
                Inked(cr, 0xFFFFFF);
                // Three wedges of 60 degrees alternate with the white ball beneath. Starting at
                // the centre makes cairo join it to the arc, and the radius of r - 1 leaves the
                // edge of the ball visible.
                for (int i = 0; i < 3; ++i) {
                    double r = std::min(rx, ry);
                    cairo_move_to(cr, cx, cy);
                    cairo_arc(cr, cx, cy, r - 1, i * 2 * kPi / 3, i * 2 * kPi / 3 + kPi / 3);
                    cairo_close_path(cr);
                    Rgb(cr, colours[(variant + i) % 6]);
                    cairo_fill(cr);
                }
                break;
            case 1:  // bucket
                FillPolygon(cr,
                            {kM, kM + ih * 0.2, w - kM, kM + ih * 0.2, w - kM - iw * 0.15, h - kM,
                             kM + iw * 0.15, h - kM},
                            c);
                cairo_arc(cr, cx, kM + ih * 0.25, rx * 0.9, kPi, 2 * kPi);
                cairo_set_line_width(cr, 2);
                Rgb(cr, kInk);
                cairo_stroke(cr);
                break;
            case 2:  // lifebuoy
                EllipsePath(cr, cx, cy, rx, ry);
                EllipsePath(cr, cx, cy, rx * 0.5, ry * 0.5);
                // Under the even-odd rule the inner ellipse becomes a hole, so the background
                // shows through the ring. The rule stays set on the context, so it has to go back
                // to winding afterwards, or overlapping shapes such as those in PaintCloud would
                // get holes.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                Inked(cr, 0xF03030);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                FillRect(cr, cx - rx, cy - 3, rx * 0.5, 6, 0xFFFFFF);
                FillRect(cr, cx + rx * 0.5, cy - 3, rx * 0.5, 6, 0xFFFFFF);
                break;
            case 3:  // crate
                RoundRectPath(cr, kM, kM, iw, ih, 2);
                Inked(cr, 0xB8864A);
                Limb(cr, kM + 3, kM + 3, w - kM - 3, h - kM - 3, 3, 0x8A5A2A);
                Limb(cr, w - kM - 3, kM + 3, kM + 3, h - kM - 3, 3, 0x8A5A2A);
                break;
            default:  // sandcastle
                FillRect(cr, kM, kM + ih * 0.35, iw, ih * 0.65, 0xD8B878);
                // The towers start at 0, 0.4 and 0.8 of the inner width and are 0.2 wide, so the
                // last ends flush with the wall. They reach down to 0.4 ih, past the wall's top at
                // 0.35 ih, which leaves no gap.
                for (int i = 0; i < 3; ++i)
                    FillRect(cr, kM + i * iw * 0.4, kM, iw * 0.2, ih * 0.4, 0xD0AE6E);
                FillPolygon(cr, {cx, kM, cx + iw * 0.15, kM + ih * 0.08, cx, kM + ih * 0.16}, c);
        }
    }
}

}  // namespace contentgen::gfx
