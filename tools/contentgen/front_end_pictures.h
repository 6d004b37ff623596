#pragma once
// Drawing helpers shared by the front-end pictures (menu pages, language
// screen, loading screen, labels).
#include <cairo.h>

#include <string>

#include "generators.h"

namespace contentgen::frontend {

struct Colour {
    double r, g, b;
};

// A transparent ARGB surface.
cairo_surface_t* NewSurface(int width, int height);
// Copies a rectangle of one surface into another, replacing what was there.
void CopyRect(cairo_surface_t* from, int sx, int sy, int w, int h, cairo_surface_t* to, int dx,
              int dy);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void SetColour(cairo_t* cr, Colour c, double alpha = 1.0);
// Sky with sun and clouds down to horizonY, sea down to shoreY, sand below.
void DrawSeaside(cairo_t* cr, double width, double height, double horizonY, double shoreY);
// The mouse pointer, its tip on (x, y) (the pictures are drawn centred on the mouse).
void DrawPointer(cairo_t* cr, double x, double y);
// A picture's pixels, saved as RGBA.
void SavePicture(cairo_surface_t* surface, const std::string& path);

// Groups of the front-end pictures.
void GenerateMenuPages(const Options& options);     // menu.png, credits.png
void GenerateRankingPages(const Options& options);  // rangliste_*.png, keyboards
void GenerateLabels(const Options& options);        // tooltips, result pictures, Russian texts

// The back button of the credits and ranking pages, 138 x 169 at (x, y).
void DrawBackButton(cairo_t* cr, double x, double y, bool highlighted);
// A gold cup about 44 x 52 centred on (cx, cy).
void DrawTrophyIcon(cairo_t* cr, double cx, double cy);

}  // namespace contentgen::frontend
