#pragma once
// Single-frame prop pictures: each painter fills a w x h frame (origin at its corner) and
// keeps to the frame's inner area.
#include <cairo.h>

#include <cstdint>

namespace contentgen::gfx {

void PaintGlass(cairo_t* cr, double w, double h, int variant);  // tall drinks with straws
void PaintBeerMug(cairo_t* cr, double w, double h, int variant);
void PaintCocktail(cairo_t* cr, double w, double h);
void PaintCan(cairo_t* cr, double w, double h, uint32_t colour);
void PaintAlarmClock(cairo_t* cr, double w, double h, uint32_t colour);
void PaintCloud(cairo_t* cr, double w, double h);
void PaintBalloon(cairo_t* cr, double w, double h, uint32_t colour);
void PaintMoneyBag(cairo_t* cr, double w, double h);
void PaintCoins(cairo_t* cr, double w, double h);
void PaintChest(cairo_t* cr, double w, double h);
void PaintBombBucket(cairo_t* cr, double w, double h);
void PaintSwapItem(cairo_t* cr, double w, double h, int item);  // 0 fish .. 4 anchor
void PaintPopUpFace(cairo_t* cr, double w, double h, int variant);
void PaintNumberedTarget(cairo_t* cr, double w, double h, int number, int shape);
void PaintFlowerBox(cairo_t* cr, double w, double h, int variant);
void PaintFlowerPot(cairo_t* cr, double w, double h, int variant);
void PaintParasol(cairo_t* cr, double w, double h);
void PaintPlank(cairo_t* cr, double w, double h, int variant);
void PaintSandToy(cairo_t* cr, double w, double h, int variant);
void PaintJukebox(cairo_t* cr, double w, double h);
void PaintSpeaker(cairo_t* cr, double w, double h);
void PaintRadio(cairo_t* cr, double w, double h);
void PaintCashRegister(cairo_t* cr, double w, double h);
void PaintSpringBall(cairo_t* cr, double w, double h);
void PaintBell(cairo_t* cr, double w, double h);
void PaintSandwichBoard(cairo_t* cr, double w, double h);
void PaintSurfboard(cairo_t* cr, double w, double h, uint32_t colour);
void PaintTin(cairo_t* cr, double w, double h, uint32_t colour, bool paint);
void PaintTipJar(cairo_t* cr, double w, double h);
void PaintGullBuoy(cairo_t* cr, double w, double h);  // a marker buoy with a gull on it
// Beach odds and ends chosen by the frame's shape: bottles, surfboards, towels, balls,
// buckets, lifebuoys, crates and more.
void PaintPlainProp(cairo_t* cr, double w, double h, int variant);

}  // namespace contentgen::gfx
