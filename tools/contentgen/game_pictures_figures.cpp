/*
 * Draws people and animals as vector figures facing right, one pose per call. DrawPerson turns a
 * build into body measures and a walk phase into joint angles, then paints in depth order: back
 * limbs, torso, front leg, clothing, head, front arm. The animal routines derive their gait from a
 * phase counted in turns, where 1 closes the cycle and matches 0, and switch to a held pose when
 * they react. FillInked and InkedLimb give the bodies their dark contour. Later parts cover
 * earlier ones, so the order of calls is part of the drawing.
 */
#include "game_pictures_figures.h"

#include <algorithm>
#include <cmath>

#include "game_pictures_draw.h"

namespace contentgen::gfx {

namespace {

constexpr uint32_t kInk = 0x2A1E18;

// Measures in hundredths of the figure's height, with the ground at y 0 and up negative. The three
// widths are half widths, drawn from -w to +w; belly is added on the front side alone.
struct Proportions {
    double headR, shoulderY, hipY, shoulderW, waistW, hipW, belly, limb;
};

// The values follow the field order of Proportions. For Slim the head's centre lies at -78 - 7.5 -
// 2.5 = -88 and its top near -96, which leaves little of the 100 units free. A value outside the
// enum gets all zeros.
Proportions ProportionsOf(Build b) {
    switch (b) {
        case Build::Slim:
            return {7.5, -78, -48, 9, 5.5, 8.5, 0, 4.8};
        case Build::Stout:
            return {8.5, -76, -44, 13, 13, 12, 5, 6.5};
        case Build::Kid:
            return {12, -64, -38, 10, 10, 10, 4, 6};
        case Build::Granny:
            return {9, -72, -43, 10, 10, 12, 3, 5.5};
        case Build::Muscle:
            return {7, -80, -48, 16, 8, 9, 0, 7.5};
    }
    return {};
}

// Fills the current path with an ink outline under it.
void FillInked(cairo_t* cr, uint32_t rgb, double ink = 1.6) {
    // Stroked before the fill, which then hides the inner half of the line: 1.6 of ink shows as
    // 0.8 outside the shape.
    Outline(cr, ink, kInk);
    Rgb(cr, rgb);
    cairo_fill(cr);
}

void InkedLimb(cairo_t* cr, double x1, double y1, double x2, double y2, double w, uint32_t rgb) {
    Limb(cr, x1, y1, x2, y2, w + 1.6, kInk);
    Limb(cr, x1, y1, x2, y2, w, rgb);
}

struct LegPose {
    double kneeX, kneeY, footX, footY;
};

// Chains two equal halves from the hip. Angle 0 hangs straight down, positive swings forward, and
// bend folds the shin back: for a hip at (0, 0), length 40, angle 0 and bend 0.5 the knee is at
// (0, 20) and the foot near (-9.6, 37.6).
LegPose Leg(double hipX, double hipY, double len, double angle, double bend) {
    double half = len / 2;
    LegPose p;
    p.kneeX = hipX + half * std::sin(angle);
    p.kneeY = hipY + half * std::cos(angle);
    p.footX = p.kneeX + half * std::sin(angle - bend);
    p.footY = p.kneeY + half * std::cos(angle - bend);
    return p;
}

// Sizes and offsets are fractions of the head radius, so one face fits the builds from 7 to 12
// units. DrawHead calls it after the hair and before the hats.
void DrawFace(cairo_t* cr, const PersonStyle& st, const Proportions& pr, Mood mood, double hx,
              double hy) {
    double r = pr.headR;
    // Nose, eye and mouth sit on the right: the figure looks the way it walks.
    FillEllipse(cr, hx + r * 0.95, hy + r * 0.1, r * 0.18, r * 0.15, Shade(st.skin, 0.85));
    if (st.sunglasses) {
        FillRoundRect(cr, hx + r * 0.05, hy - r * 0.32, r * 0.85, r * 0.32, r * 0.1, 0x101010);
    } else if (mood == Mood::Kissed) {
        cairo_arc(cr, hx + r * 0.45, hy + r * 0.02, r * 0.16, kPi * 1.1, kPi * 1.9);
        cairo_set_line_width(cr, r * 0.09);
        Rgb(cr, kInk);
        cairo_stroke(cr);
    } else {
        double eye = (mood == Mood::Shocked || mood == Mood::Wet) ? 0.17 : 0.12;
        FillEllipse(cr, hx + r * 0.45, hy - r * 0.02, r * eye, r * eye * 1.2, 0xFFFFFF);
        FillEllipse(cr, hx + r * 0.5, hy - r * 0.02, r * 0.08, r * 0.09, kInk);
    }
    // Eyebrow.
    double browTilt = mood == Mood::Angry ? 0.18 : (mood == Mood::Shocked ? -0.12 : 0);
    Limb(cr, hx + r * 0.25, hy - r * 0.3 - browTilt * r, hx + r * 0.65, hy - r * 0.3 + browTilt * r,
         r * 0.08, Shade(st.hair, 0.7));
    // Mouth.
    double mx = hx + r * 0.6, my = hy + r * 0.45;
    switch (mood) {
        case Mood::Shocked:
        case Mood::Wet:
            FillEllipse(cr, mx, my, r * 0.14, r * 0.2, 0x7A1010);
            break;
        case Mood::Angry:
            Limb(cr, mx - r * 0.2, my + r * 0.05, mx + r * 0.2, my - r * 0.03, r * 0.08, kInk);
            break;
        case Mood::Kissed:
            FillEllipse(cr, mx + r * 0.1, my, r * 0.12, r * 0.1, 0xD02040);
            break;
        default:
            cairo_arc(cr, mx, my - r * 0.1, r * 0.22, kPi * 0.15, kPi * 0.85);
            cairo_set_line_width(cr, r * 0.08);
            Rgb(cr, kInk);
            cairo_stroke(cr);
    }
    if (mood == Mood::Blush || mood == Mood::Kissed)
        FillEllipse(cr, hx + r * 0.35, hy + r * 0.25, r * 0.22, r * 0.13, 0xFF6A80);
}

void DrawHead(cairo_t* cr, const PersonStyle& st, const Proportions& pr, Mood mood, double hx,
              double hy) {
    double r = pr.headR;
    if (st.longHair) {  // hair falling down the back
        cairo_move_to(cr, hx - r * 0.2, hy - r);
        cairo_curve_to(cr, hx - r * 1.6, hy - r * 0.6, hx - r * 1.7, hy + r * 1.6, hx - r * 1.1,
                       hy + r * 2.6);
        cairo_line_to(cr, hx - r * 0.2, hy + r * 0.6);
        cairo_close_path(cr);
        FillInked(cr, st.hair);
    }
    if (st.build == Build::Granny)
        FillEllipse(cr, hx - r * 0.9, hy - r * 0.6, r * 0.5, r * 0.45, st.hair);
    EllipsePath(cr, hx, hy, r, r * 1.05);
    FillInked(cr, st.skin);
    // Ear.
    FillEllipse(cr, hx - r * 0.15, hy + r * 0.05, r * 0.18, r * 0.26, Shade(st.skin, 0.9));
    // Hair on top.
    EllipsePath(cr, hx - r * 0.45, hy - r * 0.25, r * 0.6, r * 0.75);
    Rgb(cr, st.hair);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // Runs from the back of the head over the top and stops at 1.87 pi, short of the front;
    // closing it with a straight chord keeps the hair above the eye.
    cairo_arc(cr, hx, hy, r * 1.04, kPi * 1.0, kPi * 1.87);
    cairo_close_path(cr);
    FillInked(cr, st.hair, 1.0);
    DrawFace(cr, st, pr, mood, hx, hy);
    if (st.hat) {
        EllipsePath(cr, hx, hy - r * 0.85, r * 1.8, r * 0.35);
        FillInked(cr, st.accent);
        RoundRectPath(cr, hx - r * 0.9, hy - r * 1.75, r * 1.8, r * 0.95, r * 0.3);
        FillInked(cr, st.accent);
        FillRect(cr, hx - r * 0.9, hy - r * 1.05, r * 1.8, r * 0.22, 0xC03020);
    }
    if (st.chefHat) {
        RoundRectPath(cr, hx - r * 0.85, hy - r * 1.6, r * 1.7, r * 0.7, r * 0.1);
        FillInked(cr, 0xFFFFFF);
        // The puff reaches 3 radii above the head's centre. For Stout that is -87 - 25.5 = -112.5,
        // so a hat can rise above the nominal height and the frame has to leave room.
        EllipsePath(cr, hx, hy - r * 2.2, r * 1.2, r * 0.8);
        FillInked(cr, 0xFFFFFF);
    }
}

}  // namespace

// Draws in a system of 100 units per figure height with the origin at the feet, so the sizes below
// do not depend on the height asked for. The joints are computed first, then the parts are painted
// from back to front.
void DrawPerson(cairo_t* cr, const PersonStyle& st, const Pose& pose, double cx, double groundY,
                double height) {
    const Proportions pr = ProportionsOf(st.build);
    cairo_save(cr);
    cairo_translate(cr, cx, groundY);
    cairo_scale(cr, height / 100.0, height / 100.0);
    // Applied last, so the lean turns the figure about the point (cx, groundY) on the ground; a
    // positive value tips it forward, to the right.
    cairo_rotate(cr, pose.lean);

    const double psi = 2 * kPi * pose.phase;
    // The legs are furthest apart at phase 0.25 and 0.75 and pass each other at 0 and 0.5. At the
    // passing the body is lifted by 1.5 units, and when the stride is widest it is down again.
    const double swing = pose.walking ? pose.stride * std::sin(psi) : 0;
    const double bob = pose.walking ? -1.5 * std::fabs(std::cos(psi)) : 0;
    const double hipY = pr.hipY + bob, shoulderY = pr.shoulderY + bob;
    // Uses the hip height without the bob, so the legs keep their length and the feet rise with
    // the body. The 3 units left over make room for the shoe.
    const double legLen = -pr.hipY - 3;
    // A knee bends just while its leg swings forward: the cosine is positive as the front leg
    // comes forward and negative as the back leg does, so the two bends are not above zero
    // together.
    const double bendFront = pose.walking ? 0.9 * pose.stride * std::max(0.0, std::cos(psi)) : 0;
    const double bendBack = pose.walking ? 0.9 * pose.stride * std::max(0.0, -std::cos(psi)) : 0;
    const LegPose front = Leg(pr.hipW * 0.35, hipY, legLen, swing, bendFront);
    const LegPose back = Leg(-pr.hipW * 0.35, hipY, legLen, -swing, bendBack);
    const double headX = 0, headY = shoulderY - pr.headR - 2.5;

    // Arms: angle from hanging down, forward positive.
    double frontArm = pose.armSwing >= -0.5 ? pose.armSwing : -0.8 * swing;
    double backArm = 0.8 * swing;
    double elbow = 0.35;
    if (pose.armsUp) frontArm = backArm = 2.6, elbow = 0.3;
    if (pose.handsToFace) frontArm = 2.6, backArm = 2.4, elbow = 1.6;
    const double upper = (pr.hipY - pr.shoulderY) * 0.55, fore = upper * 0.95;
    // Returns the hand's position, which the handbag needs later. The elbow angle adds to the
    // arm's angle, and a sleeve of 0 means a bare arm, so pure black cannot be used as a sleeve
    // colour.
    auto drawArm = [&](double shoulderX, double angle, uint32_t skin, uint32_t sleeve) {
        double sy = shoulderY + 3;
        double ex = shoulderX + upper * std::sin(angle), ey = sy + upper * std::cos(angle);
        double hx = ex + fore * std::sin(angle + elbow), hy = ey + fore * std::cos(angle + elbow);
        InkedLimb(cr, shoulderX, sy, ex, ey, pr.limb, skin);
        InkedLimb(cr, ex, ey, hx, hy, pr.limb * 0.9, skin);
        if (sleeve) {
            Limb(cr, shoulderX, sy, shoulderX + upper * 0.5 * std::sin(angle),
                 sy + upper * 0.5 * std::cos(angle), pr.limb + 1.5, sleeve);
        }
        FillEllipse(cr, hx, hy, pr.limb * 0.65, pr.limb * 0.65, skin);
        return std::pair<double, double>(hx, hy);
    };
    // shortsLen is the covered share of the thigh: 0.75 ends the trouser leg three quarters of the
    // way to the knee, and 0 leaves it out.
    auto drawLeg = [&](const LegPose& lp, double hipX, uint32_t skin, uint32_t shorts,
                       double shortsLen) {
        InkedLimb(cr, hipX, hipY, lp.kneeX, lp.kneeY, pr.limb * 1.25, skin);
        InkedLimb(cr, lp.kneeX, lp.kneeY, lp.footX, lp.footY, pr.limb * 1.05, skin);
        if (shortsLen > 0) {
            double t = shortsLen;
            InkedLimb(cr, hipX, hipY, hipX + (lp.kneeX - hipX) * t, hipY + (lp.kneeY - hipY) * t,
                      pr.limb * 1.6, shorts);
        }
        EllipsePath(cr, lp.footX + pr.limb * 0.6, lp.footY + 0.5, pr.limb * 1.1, pr.limb * 0.55);
        FillInked(cr, st.shoes, 1.0);
    };

    const bool sleeves = st.build == Build::Stout || st.apron || st.bowTie;
    const uint32_t backSkin = Shade(st.skin, 0.88);
    const double shortsLen = st.build == Build::Slim     ? 0.0
                             : st.build == Build::Kid    ? 0.45
                             : st.build == Build::Granny ? 0.0
                                                         : 0.75;
    const uint32_t backShorts = Shade(st.bottom, 0.85);

    // Back limbs first, in shade.
    auto backHand =
        drawArm(-pr.shoulderW * 0.6, backArm, backSkin, sleeves ? Shade(st.top, 0.85) : 0);
    drawLeg(back, -pr.hipW * 0.35, backSkin, backShorts, shortsLen);

    // Torso.
    const double midY = (shoulderY + hipY) / 2;
    cairo_move_to(cr, -pr.shoulderW, shoulderY);
    cairo_line_to(cr, pr.shoulderW, shoulderY);
    cairo_curve_to(cr, pr.waistW + pr.belly, midY - 4, pr.waistW + pr.belly * 1.2, midY + 6,
                   pr.hipW, hipY + 2);
    cairo_line_to(cr, -pr.hipW, hipY + 2);
    cairo_curve_to(cr, -pr.waistW, midY + 6, -pr.waistW, midY - 4, -pr.shoulderW, shoulderY);
    cairo_close_path(cr);
    const bool bareTorso = st.build == Build::Slim || st.build == Build::Kid;
    FillInked(cr, bareTorso ? st.skin : st.top);
    if (st.build == Build::Muscle) {  // tank top straps leave the shoulders bare
        FillEllipse(cr, -pr.shoulderW * 0.75, shoulderY + 2, 4, 3, st.skin);
        FillEllipse(cr, pr.shoulderW * 0.75, shoulderY + 2, 4, 3, st.skin);
        Limb(cr, -3, shoulderY + 1, 3, shoulderY + 6, 1.2, st.accent);  // gold chain
    }
    if (st.pattern) {
        for (int i = 0; i < 6; ++i)
            FillStar(cr, -pr.shoulderW * 0.6 + (i % 3) * pr.shoulderW * 0.6,
                     shoulderY + 6 + (i / 3) * 12, 2.6, st.accent);
    }
    if (st.build == Build::Slim) {  // bikini
        FillRoundRect(cr, -pr.shoulderW * 0.7, shoulderY + 5, pr.shoulderW * 0.75, 6, 2.5, st.top);
        FillRoundRect(cr, pr.shoulderW * 0.05, shoulderY + 5, pr.shoulderW * 0.75, 6, 2.5, st.top);
        cairo_move_to(cr, -pr.hipW, hipY - 4);
        cairo_line_to(cr, pr.hipW, hipY - 4);
        cairo_line_to(cr, pr.hipW * 0.3, hipY + 5);
        cairo_line_to(cr, -pr.hipW * 0.3, hipY + 5);
        cairo_close_path(cr);
        FillInked(cr, st.bottom, 1.0);
    }
    if (st.build == Build::Kid) {
        FillRect(cr, -pr.hipW, hipY - 5, pr.hipW * 2, 8, st.bottom);
    }
    if (st.build == Build::Stout || st.build == Build::Muscle) {
        FillRect(cr, -pr.hipW, hipY - 4, pr.hipW * 2, 7, st.bottom);
    }

    // Front leg, then a dress over the legs.
    drawLeg(front, pr.hipW * 0.35, st.skin, st.bottom, shortsLen);
    if (st.build == Build::Granny) {
        cairo_move_to(cr, -pr.waistW, midY);
        cairo_line_to(cr, pr.waistW + pr.belly, midY);
        // The hem hangs at 0.55 of the leg: for Granny that is 40 * 0.55 = 22 units below the hip,
        // just past a straight leg's knee at 20.
        cairo_line_to(cr, pr.hipW + 5, hipY + legLen * 0.55);
        cairo_line_to(cr, -pr.hipW - 5, hipY + legLen * 0.55);
        cairo_close_path(cr);
        FillInked(cr, st.top);
        for (int i = 0; i < 5; ++i)
            FillEllipse(cr, -pr.hipW + i * pr.hipW * 0.5, hipY + 6 + (i % 2) * 6, 2, 2, st.accent);
    }
    if (st.apron) {
        RoundRectPath(cr, -pr.waistW * 0.6, midY - 6, pr.waistW * 1.6 + pr.belly, hipY - midY + 22,
                      2);
        FillInked(cr, 0xF4F4F4, 1.0);
    }
    if (st.bowTie) {
        FillPolygon(cr, {-4, shoulderY + 1, 0, shoulderY + 3, -4, shoulderY + 5}, 0xB01010);
        FillPolygon(cr, {4, shoulderY + 1, 0, shoulderY + 3, 4, shoulderY + 5}, 0xB01010);
    }
    if (st.swimRing) {
        // Two ellipses in one path: the even-odd rule leaves the inner one open so that the body
        // shows through, and the outline follows both rims. The rule is set back afterwards
        // because the head's shapes are filled with the same context.
        EllipsePath(cr, pr.belly * 0.4, hipY - 4, pr.hipW + 7, 6.5);
        EllipsePath(cr, pr.belly * 0.4, hipY - 4, pr.hipW - 1, 2.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillInked(cr, st.accent, 1.2);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillRect(cr, pr.belly * 0.4 - 3, hipY - 10.5, 6, 13, 0xFFFFFF);
    }

    DrawHead(cr, st, pr, pose.mood, headX, headY);
    // Follows the head so that a hand held to the face lies over it.
    auto hand = drawArm(pr.shoulderW * 0.6, frontArm, st.skin, sleeves ? st.top : 0);
    if (st.handbag) {
        RoundRectPath(cr, backHand.first - 5, backHand.second, 10, 9, 2);
        FillInked(cr, st.accent, 1.0);
    }
    (void)hand;
    if (pose.mood == Mood::Wet) {  // drops running off
        for (int i = 0; i < 7; ++i)
            FillEllipse(cr, -12 + i * 4.5, headY - pr.headR - 4 + (i % 3) * 9, 1.4, 2.4, 0x3A8FE8);
    }
    if (pose.mood == Mood::Kissed)
        FillHeart(cr, headX + pr.headR * 1.6, headY - pr.headR * 1.4, 7, 0xE8204A);
    cairo_restore(cr);
}

// Works in frame pixels from the frame's top left corner, unlike DrawPerson. With h 100 the ground
// line is at 96 and the body's middle at 96 - 36 - 12 = 48 for a tall dog, 62 for a low one.
void DrawDog(cairo_t* cr, const DogStyle& st, double phase, bool reacting, double w, double h) {
    // Units: the frame is w x h; the dog's body spans most of the width.
    const double psi = 2 * kPi * phase;
    const double legLen = st.tall ? h * 0.36 : h * 0.22;
    const double groundY = h - 4;
    const double bodyY = groundY - legLen - h * 0.12;
    const double bodyL = w * 0.22, bodyR = w * 0.68;
    const double bodyH = st.tall ? h * 0.15 : h * 0.13;
    const uint32_t dark = Shade(st.fur, 0.75);
    double jump = reacting ? -h * 0.12 : 0;
    cairo_save(cr);
    cairo_translate(cr, 0, jump);
    // The angle moves knee and foot sideways only; their heights are fixed, so the feet stay level
    // through the whole step.
    auto leg = [&](double x, double a, uint32_t c) {
        double kx = x + legLen * 0.5 * std::sin(a), ky = bodyY + bodyH * 0.5 + legLen * 0.5;
        double fx = kx + legLen * 0.5 * std::sin(a * 0.5);
        InkedLimb(cr, x, bodyY + bodyH * 0.3, kx, ky, w * 0.035, c);
        InkedLimb(cr, kx, ky, fx, groundY - 2, w * 0.03, c);
        FillEllipse(cr, fx + 3, groundY - 2, w * 0.025, h * 0.02, Shade(c, 0.7));
    };
    // Diagonal legs share a sign, the far rear with the near front and the far front with the near
    // rear, which makes a trot.
    double s = reacting ? 0.9 : 0.5 * std::sin(psi);
    leg(bodyL + 8, -s, dark);
    leg(bodyR - 8, s, dark);
    // Tail.
    double tailWag = reacting ? -0.8 : 0.3 * std::sin(psi * 2);
    InkedLimb(cr, bodyL, bodyY, bodyL - w * 0.1, bodyY - h * (0.12 + 0.05 * tailWag), w * 0.025,
              st.fur);
    EllipsePath(cr, (bodyL + bodyR) / 2, bodyY, (bodyR - bodyL) / 2 + w * 0.04, bodyH);
    FillInked(cr, st.fur, 2.0);
    if (st.spots) {
        FillEllipse(cr, bodyL + (bodyR - bodyL) * 0.35, bodyY - bodyH * 0.3, w * 0.05, bodyH * 0.5,
                    st.spots);
        FillEllipse(cr, bodyL + (bodyR - bodyL) * 0.7, bodyY + bodyH * 0.1, w * 0.04, bodyH * 0.4,
                    st.spots);
    }
    leg(bodyL + 14, s, st.fur);
    leg(bodyR - 14, -s, st.fur);
    // Head with snout and ear.
    double hx = bodyR + w * 0.08, hy = bodyY - bodyH - h * 0.08 + (reacting ? -h * 0.05 : 0);
    InkedLimb(cr, bodyR - 6, bodyY - bodyH * 0.3, hx - 4, hy + 4, bodyH * 1.1, st.fur);
    EllipsePath(cr, hx, hy, w * 0.075, h * 0.12);
    FillInked(cr, st.fur, 2.0);
    EllipsePath(cr, hx + w * 0.08, hy + h * 0.04, w * 0.06, h * 0.06);
    FillInked(cr, st.fur, 2.0);
    FillEllipse(cr, hx + w * 0.135, hy + h * 0.025, w * 0.018, h * 0.025, 0x111111);  // nose
    FillEllipse(cr, hx + w * 0.02, hy - h * 0.03, w * 0.014, h * 0.025, 0x111111);    // eye
    EllipsePath(cr, hx - w * 0.04, hy + h * 0.02, w * 0.03, h * 0.1);
    FillInked(cr, dark, 1.2);  // ear
    if (reacting) {            // barking
        FillEllipse(cr, hx + w * 0.1, hy + h * 0.1, w * 0.03, h * 0.04, 0xA01020);
        for (int i = 0; i < 5; ++i)
            FillEllipse(cr, bodyL + i * (bodyR - bodyL) / 4, bodyY - bodyH - h * 0.1 - (i % 2) * 6,
                        2.5, 4, 0x3A8FE8);
    }
    cairo_restore(cr);
}

void DrawGull(cairo_t* cr, double phase, bool reacting, double w, double h) {
    const double cx = w * 0.5, cy = h * 0.5;
    double flap = std::sin(2 * kPi * phase);
    cairo_save(cr);
    if (reacting) {
        // Turns the bird about the frame's centre, beak down, with the wings held at a fixed
        // stroke.
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, 0.9);
        cairo_translate(cr, -cx, -cy);
        flap = -0.8;
    }
    // Draws a left and a right wing in one call; side only shifts both tips by 5 % of the width. A
    // positive flap raises the tips above the body, by up to 0.35 of the height.
    auto wing = [&](double side, uint32_t c) {
        double tipX = cx - w * 0.05 + side * w * 0.05, tipY = cy - flap * h * 0.35;
        cairo_move_to(cr, cx - w * 0.1, cy);
        cairo_curve_to(cr, cx - w * 0.2, tipY, cx - w * 0.35, tipY, tipX - w * 0.4, tipY + 4);
        cairo_line_to(cr, cx + w * 0.1, cy + 2);
        cairo_close_path(cr);
        FillInked(cr, c, 1.5);
        cairo_move_to(cr, cx + w * 0.05, cy);
        cairo_curve_to(cr, cx + w * 0.15, tipY, cx + w * 0.3, tipY, tipX + w * 0.42, tipY + 4);
        cairo_line_to(cr, cx - w * 0.02, cy + 3);
        cairo_close_path(cr);
        FillInked(cr, c, 1.5);
    };
    wing(-1, 0xB8BEC6);
    EllipsePath(cr, cx, cy + 4, w * 0.2, h * 0.08);
    FillInked(cr, 0xFFFFFF, 1.8);
    FillPolygon(cr, {cx - w * 0.2, cy + 2, cx - w * 0.32, cy - 4, cx - w * 0.3, cy + 10}, 0x9AA0A8);
    EllipsePath(cr, cx + w * 0.2, cy - 2, w * 0.07, h * 0.06);
    FillInked(cr, 0xFFFFFF, 1.8);
    FillPolygon(cr, {cx + w * 0.26, cy - 3, cx + w * 0.36, cy + 1, cx + w * 0.26, cy + 3},
                0xF0B020);
    FillEllipse(cr, cx + w * 0.22, cy - 5, 2, 2, 0x111111);
    if (reacting) {  // feathers flying
        for (int i = 0; i < 6; ++i)
            FillEllipse(cr, cx - w * 0.3 + i * w * 0.12, cy - h * 0.3 + (i % 2) * h * 0.5, 5, 2,
                        0xE8E8E8);
    }
    cairo_restore(cr);
}

// A negative reaction means running. From 0 on the rat is startled, and each step tips it further
// back about a point on the ground: 0.9 rad for 0, 1.1 for 1.
void DrawRat(cairo_t* cr, double phase, int reaction, double w, double h) {
    const double psi = 2 * kPi * phase;
    const uint32_t fur = 0x7C7470, dark = 0x5A5350;
    double groundY = h - 5;
    cairo_save(cr);
    if (reaction >= 0) {  // up on its hind legs, startled
        cairo_translate(cr, w * 0.45, groundY);
        cairo_rotate(cr, -0.9 - 0.2 * reaction);
        cairo_translate(cr, -w * 0.45, -groundY);
    }
    double s = reaction >= 0 ? 0 : 0.5 * std::sin(psi);
    double c = reaction >= 0 ? 0 : std::cos(psi);
    cairo_translate(cr, 0, -1.5 * std::fabs(c));  // a little scurrying hop
    InkedLimb(cr, w * 0.25, groundY - 10, w * 0.05, groundY - 6 + 5 * c, 2.2, 0xD89A9A);  // tail
    InkedLimb(cr, w * 0.35, groundY - 8, w * 0.35 - 6 * s, groundY - 1, 3, dark);
    InkedLimb(cr, w * 0.65, groundY - 8, w * 0.65 + 6 * s, groundY - 1, 3, dark);
    EllipsePath(cr, w * 0.48, groundY - 13, w * 0.26, h * 0.16);
    FillInked(cr, fur, 1.5);
    InkedLimb(cr, w * 0.4, groundY - 8, w * 0.4 + 6 * s, groundY - 1, 3, fur);
    InkedLimb(cr, w * 0.6, groundY - 8, w * 0.6 - 6 * s, groundY - 1, 3, fur);
    FillPolygon(cr, {w * 0.68, groundY - 22, w * 0.92, groundY - 13, w * 0.68, groundY - 7}, fur);
    FillEllipse(cr, w * 0.92, groundY - 13, 2.2, 2.2, 0xE07A8A);
    FillEllipse(cr, w * 0.72, groundY - 23, 4, 4.5, 0xD89A9A);  // ear
    FillEllipse(cr, w * 0.79, groundY - 17, 1.6, 1.6, reaction >= 0 ? 0xFFFFFF : 0x111111);
    cairo_restore(cr);
    // Drawn after the restore so that the mark stays upright in the frame instead of tipping with
    // the rat.
    if (reaction >= 0) Label(cr, "!", w * 0.85, h * 0.2, 16, 0xE02020);
}

void DrawGreenBird(cairo_t* cr, double phase, bool reacting, double w, double h) {
    const double psi = 2 * kPi * phase;
    double hop = reacting ? -5 : -2.5 * std::fabs(std::sin(psi));
    double groundY = h - 3;
    double s = reacting ? 0 : 3.5 * std::sin(psi);
    // The legs are drawn before the translate: their upper ends add hop themselves and move with
    // the body, while the feet stay on the ground.
    Limb(cr, w * 0.45, groundY - 9 + hop, w * 0.45 - s, groundY - 1, 1.6, 0xD08020);
    Limb(cr, w * 0.55, groundY - 9 + hop, w * 0.55 + s, groundY - 1, 1.6, 0xD08020);
    cairo_save(cr);
    cairo_translate(cr, 0, hop);
    FillPolygon(cr, {w * 0.3, groundY - 16, w * 0.06, groundY - 22, w * 0.1, groundY - 12},
                0x1E7A2E);  // tail
    EllipsePath(cr, w * 0.48, groundY - 16, w * 0.22, h * 0.2);
    FillInked(cr, 0x3CC048, 1.2);
    EllipsePath(cr, w * 0.44, groundY - 17, w * 0.12, h * 0.12);
    FillInked(cr, reacting ? 0x2A9036 : 0x2EA03A, 0.8);  // wing
    EllipsePath(cr, w * 0.7, groundY - 25, w * 0.1, h * 0.16);
    FillInked(cr, 0x3CC048, 1.2);
    FillPolygon(cr, {w * 0.78, groundY - 27, w * 0.9, groundY - 23, w * 0.78, groundY - 21},
                0xF0A020);
    FillEllipse(cr, w * 0.73, groundY - 27, 1.5, 1.5, 0x111111);
    if (reacting) {
        for (int i = 0; i < 4; ++i)
            FillEllipse(cr, w * 0.2 + i * w * 0.18, h * 0.15 + (i % 2) * 5, 3, 1.5, 0x3CC048);
    }
    cairo_restore(cr);
}

}  // namespace contentgen::gfx
