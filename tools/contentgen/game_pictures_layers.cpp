// The seaside panorama in three depths, and the masks cut from its middle part.
//   back:   sky, distant sea, an island, a hill town and a headland with two windmills
//   middle: the near sea, the beach and the promenade with the hotel, the kebab stand, the
//           bar and the finca; transparent in the open sky so that gulls and clouds show
//   front:  the parapet nearest to the player, a flower wall, pots and lamp posts; transparent
//           wherever the walkers of the middle band must be seen and hit
// Each part is painted as one long world picture and then cut into the tiles the game loads.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game_pictures.h"
#include "game_pictures_draw.h"

namespace contentgen {

using namespace gfx;

namespace {

using picture::kBackRing;
using picture::kFrontRing;
using picture::kMiddleRing;
constexpr int kBackHeight = picture::kBackTileHeight;
constexpr int kMiddleHeight = picture::kMiddleTileHeight;
constexpr int kFrontHeight = picture::kFrontTileHeight;
constexpr int kFrontTop = picture::kFrontScreenTop;  // screen y of the front part's row 0

constexpr double kHorizon = 215;                                 // back layer
constexpr double kSeaTop = 250, kShore = 365, kPromenade = 520;  // middle layer

// A mask: where it stands in middle-layer world pixels, its picture size and its outline.
struct MaskShape {
    const char* file;
    int x, y, w, h;
    std::function<void(cairo_t*)> path;  // in the mask's own coordinates
    uint32_t colour;
};

// The mask of a set, at the place the scene puts it and at its picture's size.
MaskShape Mask(int s, std::function<void(cairo_t*)> path, uint32_t colour) {
    const char* file = picture::kAnimationTable[s].sheet;
    for (const picture::MaskPlace& m : picture::kMaskPlaces)
        if (m.set == s)
            return {file,  m.x, m.y, PictureWidth(file), PictureHeight(file), std::move(path),
                    colour};
    throw std::runtime_error(std::string("no place for ") + file);
}

void PillarPath(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 40, 12);
    cairo_rectangle(cr, 5, 12, 30, 276);
    cairo_rectangle(cr, 0, 288, 40, 12);
}

void BushPath(cairo_t* cr, double w, double h) {
    const double blobs[][3] = {{0.2, 0.7, 0.2},  {0.4, 0.45, 0.27}, {0.62, 0.5, 0.25},
                               {0.8, 0.7, 0.19}, {0.5, 0.75, 0.25}, {0.32, 0.8, 0.2}};
    for (const auto& b : blobs) EllipsePath(cr, b[0] * w, b[1] * h, b[2] * w, b[2] * h * 1.5);
}

void PalmPath(cairo_t* cr) {
    // Trunk, bending a little, and a crown of leaves.
    cairo_move_to(cr, 62, 60);
    cairo_curve_to(cr, 60, 150, 50, 230, 58, 300);
    cairo_line_to(cr, 84, 300);
    cairo_curve_to(cr, 76, 230, 80, 150, 78, 60);
    cairo_close_path(cr);
    for (int i = 0; i < 7; ++i) {
        double a = kPi * (1.05 + i * 0.15);
        double tx = 70 + 68 * std::cos(a), ty = 58 + 55 * std::sin(a) + (i == 0 || i == 6 ? 35 : 0);
        cairo_move_to(cr, 70, 52);
        cairo_curve_to(cr, 70 + 40 * std::cos(a - 0.25), 50 + 40 * std::sin(a - 0.25), tx, ty - 6,
                       tx, ty);
        cairo_curve_to(cr, tx, ty + 8, 70 + 30 * std::cos(a + 0.3), 64 + 30 * std::sin(a + 0.3), 70,
                       62);
        cairo_close_path(cr);
    }
}

void FencePath(cairo_t* cr) {
    for (int i = 0; i < 9; ++i) {
        double x = 4 + i * 16;
        cairo_move_to(cr, x, 14);
        cairo_line_to(cr, x + 6, 4);
        cairo_line_to(cr, x + 12, 14);
        cairo_line_to(cr, x + 12, 100);
        cairo_line_to(cr, x, 100);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, 0, 30, 150, 10);
    cairo_rectangle(cr, 0, 72, 150, 10);
}

std::vector<MaskShape> Masks() {
    return {
        Mask(set::kMaskPillar1, PillarPath, 0xE8DCC8),
        Mask(set::kMaskPillar2, PillarPath, 0xE8DCC8),
        Mask(
            set::kMaskBush, [](cairo_t* cr) { BushPath(cr, 130, 90); }, 0x3E8E2E),
        Mask(
            set::kMaskFincaBush, [](cairo_t* cr) { BushPath(cr, 150, 100); }, 0x2F7A3A),
        Mask(set::kMaskPalm, PalmPath, 0x3A9A30),
        Mask(set::kMaskFence, FencePath, 0xA0703A),
    };
}

void VerticalGradient(cairo_t* cr, double x, double y0, double w, double y1, uint32_t top,
                      uint32_t bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, ((top >> 16) & 255) / 255.0, ((top >> 8) & 255) / 255.0,
                                     (top & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((bottom >> 16) & 255) / 255.0,
                                     ((bottom >> 8) & 255) / 255.0, (bottom & 255) / 255.0);
    cairo_rectangle(cr, x, y0, w, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Waves(cairo_t* cr, Random& rnd, double width, double y0, double y1, int count,
           uint32_t colour) {
    for (int i = 0; i < count; ++i) {
        double x = rnd.Range(30, width - 80), y = rnd.Range(y0 + 3, y1 - 3);
        double len = rnd.Range(12, 40) * (0.5 + (y - y0) / (y1 - y0));
        Limb(cr, x, y, x + len, y, 1.5 + (y - y0) / (y1 - y0) * 1.5, colour);
    }
}

void Window(cairo_t* cr, double x, double y, double w, double h, uint32_t shutter) {
    FillRect(cr, x - 3, y - 3, w + 6, h + 6, 0xFFFFFF);
    FillRect(cr, x, y, w, h, 0x1E3A52);
    FillRect(cr, x - 3 - w * 0.45, y - 3, w * 0.45, h + 6, shutter);
    FillRect(cr, x + w + 3, y - 3, w * 0.45, h + 6, shutter);
}

// Windows behind the places where faces pop up (rectangles of their pictures).
struct PopUp {
    int x, y, w, h;
};

void PaintBack(Canvas& c) {
    cairo_t* cr = c.cr();
    Random rnd(101);
    VerticalGradient(cr, 0, 0, kBackRing, kHorizon, 0x3F86D4, 0xCDEAF8);
    VerticalGradient(cr, 0, kHorizon, kBackRing, kBackHeight, 0x2C78B0, 0x3C95C8);
    Waves(cr, rnd, kBackRing, kHorizon, kBackHeight, 500, 0x7FC0E4);
    FillEllipse(cr, 700, 70, 34, 34, 0xFFF4B0);  // the sun
    FillEllipse(cr, 700, 70, 28, 28, 0xFFE060);
    // A distant island.
    FillPolygon(
        cr, {1150, kHorizon + 1, 1300, 195, 1420, 186, 1560, 192, 1700, 204, 1820, kHorizon + 1},
        0x6E8F7A);
    // The hill town.
    FillPolygon(cr, {2400, kHorizon + 2, 2600, 170, 2900, 150, 3200, 165, 3450, kHorizon + 2},
                0x8FAE6A);
    for (int i = 0; i < 14; ++i) {
        double x = 2560 + i * 55 + rnd.Range(-8, 8), y = 158 + std::fabs(i - 6.5) * 4.5;
        FillRect(cr, x, y, 30, 22, i % 3 ? 0xF6F0E4 : 0xF0D8B0);
        FillPolygon(cr, {x - 3, y, x + 15, y - 10, x + 33, y}, 0xC0502A);
        FillRect(cr, x + 6, y + 7, 6, 7, 0x40607A);
    }
    // The headland with two windmills; their blades turn around (4676, 125) and (5008, 194).
    FillPolygon(cr,
                {4360, kBackHeight, 4380, kHorizon, 4480, 175, 4600, 150,      4760, 148,
                 4860, 190,         4950, 228,      5400, 232, 5520, kHorizon, 5560, kBackHeight},
                0x7FA55A);
    FillPolygon(cr, {4360, kBackHeight, 4950, 250, 5560, kBackHeight}, 0x6F954C);
    const double hubs[2][2] = {{4676, 125}, {5008, 194}};
    for (const auto& h : hubs) {
        FillPolygon(
            cr,
            {h[0] - 9, h[1] - 4, h[0] + 9, h[1] - 4, h[0] + 15, h[1] + 55, h[0] - 15, h[1] + 55},
            0xF2EEE4);
        FillPolygon(cr, {h[0] - 12, h[1] - 3, h[0], h[1] - 18, h[0] + 12, h[1] - 3}, 0xA04A2A);
        FillRect(cr, h[0] - 4, h[1] + 38, 8, 17, 0x6A4A2A);
        FillEllipse(cr, h[0], h[1], 4, 4, 0x4A3A2A);
    }
    // The pole of the loudspeaker at (4449, 113).
    FillRect(cr, 4464, 170, 6, 30, 0x5A5A5A);
    // A lighthouse on a rock.
    FillEllipse(cr, 5850, kHorizon + 4, 60, 14, 0x7A7068);
    FillPolygon(cr, {5838, kHorizon - 2, 5842, 140, 5858, 140, 5862, kHorizon - 2}, 0xFFFFFF);
    FillRect(cr, 5840, 165, 22, 10, 0xD03030);
    FillRect(cr, 5840, 190, 22, 10, 0xD03030);
    FillRect(cr, 5843, 128, 14, 12, 0xFFE070);
}

void PaintMiddle(Canvas& c) {
    cairo_t* cr = c.cr();
    Random rnd(202);
    const double W = kMiddleRing;
    // Sea, surf, sand and promenade, the same at both ends of the ring.
    VerticalGradient(cr, 0, kSeaTop, W, kShore, 0x3C93C8, 0x56B4DC);
    Waves(cr, rnd, W, kSeaTop, kShore - 8, 900, 0x9AD4F0);
    FillRect(cr, 0, kShore - 6, W, 6, 0xF4FBFF);
    VerticalGradient(cr, 0, kShore, W, kShore + 18, 0xC9A466, 0xE8D29A);
    FillRect(cr, 0, kShore + 18, W, kPromenade - kShore - 18, 0xEED9A4);
    for (int i = 0; i < 5000; ++i)
        FillRect(cr, rnd.Range(2, W - 4), rnd.Range(kShore + 20, kPromenade - 3), 2, 2,
                 rnd.Unit() < 0.5 ? 0xD8BF84 : 0xF8EAC0);
    FillRect(cr, 0, kPromenade, W, 8, 0x9A8A78);
    FillRect(cr, 0, kPromenade + 8, W, kMiddleHeight - kPromenade - 8, 0xCDBCA4);
    for (double y = kPromenade + 30; y < kMiddleHeight; y += 26) FillRect(cr, 0, y, W, 2, 0xB5A48C);
    for (int i = 0; i < 7000 / 50; ++i) {
        double y = kPromenade + 8;
        double x = i * 50.0 + ((i % 2) ? 25 : 0);
        if (x > 4 && x < W - 4) FillRect(cr, x, y, 2, kMiddleHeight - y, 0xB5A48C);
    }

    // Beach umbrellas and towels.
    const double umbrellas[] = {1050, 2350, 4700, 5250, 5600};
    for (size_t i = 0; i < sizeof(umbrellas) / sizeof(umbrellas[0]); ++i) {
        double x = umbrellas[i];
        uint32_t col = (i % 2) ? 0xE84040 : 0x2E86DE;
        FillRoundRect(cr, x - 70, 440, 90, 26, 4, i % 2 ? 0xFFD24A : 0x5AC8A0);
        Limb(cr, x, 330, x + 8, 470, 4, 0x8A7A6A);
        cairo_move_to(cr, x - 75, 345);
        cairo_curve_to(cr, x - 50, 300, x + 50, 300, x + 75, 345);
        cairo_close_path(cr);
        Rgb(cr, col);
        cairo_fill(cr);
        for (int s = -2; s <= 2; s += 2)
            FillPolygon(cr, {x, 318, x + s * 25.0 - 8, 344, x + s * 25.0 + 8, 344}, 0xFFFFFF);
    }

    // The hotel, with windows where faces pop up.
    FillRect(cr, 140, 40, 400, kShore - 40, 0xF4E3C3);
    FillRect(cr, 132, 30, 416, 14, 0xB0704A);
    FillRect(cr, 270, 4, 140, 28, 0x2A4A7A);
    Label(cr, "HOTEL", 340, 18, 20, 0xFFE060);
    const PopUp hotel[] = {{354, 66, 17, 25},  {283, 95, 25, 30},  {349, 193, 22, 27},
                           {173, 149, 22, 30}, {209, 244, 25, 32}, {456, 212, 13, 19},
                           {486, 238, 12, 16}, {430, 90, 22, 28},  {480, 130, 22, 28}};
    for (const auto& p : hotel) Window(cr, p.x - 4, p.y - 3, p.w + 8, p.h + 6, 0x3A8A4A);
    FillRect(cr, 300, 295, 44, kShore - 295, 0x6A4028);
    // The post that holds the five swap items at x 110.
    FillRect(cr, 100, 80, 50, kShore - 80, 0x8A5A30);
    FillRect(cr, 96, 76, 58, 8, 0x5A3A20);
    for (int i = 0; i < 5; ++i) FillRect(cr, 104, 130 + i * 40, 42, 3, 0x5A3A20);

    // The sandcastle under the seven numbered targets.
    FillRect(cr, 1590, 360, 170, 60, 0xD8B878);
    for (int i = 0; i < 4; ++i) {
        double x = 1592 + i * 44;
        FillRect(cr, x, 320 - (i % 2) * 18, 34, 100, 0xD0AE6E);
        for (int k = 0; k < 3; ++k) FillRect(cr, x + k * 12, 312 - (i % 2) * 18, 8, 9, 0xD0AE6E);
    }
    FillRect(cr, 1660, 385, 26, 35, 0x8A6A3A);

    // Lamp posts from which the spiders hang: (1944, 181) and (4173, 98).
    const double lamps[][3] = {{1995, 176, 1958}, {4236, 93, 4200}};
    for (const auto& l : lamps) {
        FillRect(cr, l[0], l[1], 7, kPromenade - l[1], 0x3A4A4A);
        FillRect(cr, l[2], l[1], l[0] - l[2] + 7, 5, 0x3A4A4A);
        FillEllipse(cr, l[0] + 3.5, l[1] - 6, 9, 9, 0xFFF0A0);
        FillRect(cr, l[0] - 6, kPromenade - 10, 19, 10, 0x2A3A3A);
    }

    // The kebab stand.
    FillRect(cr, 2920, 150, 350, kShore - 150, 0xB06A3A);
    for (int i = 0; i < 10; ++i)
        FillRect(cr, 2905 + i * 38, 108, 38, 42, i % 2 ? 0xFFFFFF : 0xD83030);
    FillPolygon(cr, {2905, 150, 3285, 150, 3295, 160, 2895, 160}, 0xA02020);
    FillRect(cr, 2910, 288, 370, kShore - 288, 0xD8B070);
    FillRect(cr, 2905, 282, 380, 8, 0x8A5A2A);
    Label(cr, "KEBAB", 3095, 325, 28, 0xA02020);

    // The bar: back wall, shelves for the glasses, counter; the pillars stand in front.
    FillRect(cr, 3440, 0, 720, kShore, 0x6B3E26);
    FillRect(cr, 3430, 0, 740, 26, 0x3E2415);
    Label(cr, "BAR", 3800, 13, 20, 0xFFD060);
    for (double y : {118.0, 168.0, 225.0, 284.0}) FillRect(cr, 3470, y, 660, 6, 0x3E2415);
    for (int i = 0; i < 12; ++i) FillRect(cr, 3470 + i * 56, 30, 3, 60, 0x3E2415);  // glass rack
    FillRect(cr, 3540, 296, 520, kShore - 296, 0x8B5A2B);
    FillRect(cr, 3530, 288, 540, 9, 0xC08040);
    for (int i = 0; i < 9; ++i) FillRect(cr, 3560 + i * 56, 310, 36, 45, 0x7A4A22);

    // The finca, its garden wall and its windows.
    FillPolygon(cr, {6140, 100, 6420, 58, 6710, 100}, 0xC0502A);
    FillRect(cr, 6150, 100, 550, kShore - 100, 0xF8F4EC);
    const PopUp finca[] = {{6196, 208, 11, 18}, {6270, 119, 14, 27}, {6352, 107, 16, 24},
                           {6387, 109, 14, 25}, {6423, 114, 13, 24}, {6352, 168, 14, 24},
                           {6420, 174, 14, 23}, {6351, 228, 17, 26}, {6386, 234, 16, 21},
                           {6420, 236, 14, 20}, {6469, 211, 14, 13}, {6537, 209, 14, 18},
                           {6604, 213, 13, 15}};
    for (const auto& p : finca) Window(cr, p.x - 3, p.y - 3, p.w + 6, p.h + 6, 0x2A6AB0);
    FillRect(cr, 6560, 280, 40, kShore - 280, 0x7A4A2A);
    // The terrace in front of it holds a drink and an alarm clock on its ledge (y 283).
    FillRect(cr, 5925, 283, 225, kShore - 283, 0xC8B898);
    FillRect(cr, 5921, 279, 233, 6, 0xE0D4BC);
    FillRect(cr, 5990, 330, 650, kShore - 330, 0xB8A890);
    FillRect(cr, 5990, 326, 650, 6, 0xD8C8B0);

    // A pontoon out at sea, its deck at y 323: a can and a few things stand on it.
    FillRect(cr, 4515, 323, 210, 6, 0xB07A44);
    FillRect(cr, 4515, 329, 210, 3, 0x6A4A2A);
    for (double x = 4522; x < 4725; x += 48) FillRect(cr, x, 332, 6, 14, 0x5A3A20);

    // The masked objects themselves.
    for (const auto& m : Masks()) {
        cairo_save(cr);
        cairo_translate(cr, m.x, m.y);
        m.path(cr);
        Rgb(cr, m.colour);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Leaf and plank detail over them (inside their outlines).
    for (const auto& m : Masks()) {
        cairo_save(cr);
        cairo_translate(cr, m.x, m.y);
        m.path(cr);
        cairo_clip(cr);
        Random r(m.x);
        for (int i = 0; i < 40; ++i)
            FillEllipse(cr, r.Range(0, m.w), r.Range(0, m.h), 6, 3, Shade(m.colour, 0.82));
        cairo_restore(cr);
    }
}

void PaintFront(Canvas& c) {
    cairo_t* cr = c.cr();
    const double W = kFrontRing;
    auto row = [](double screenY) { return screenY - kFrontTop; };
    // The parapet along the whole ring.
    FillRect(cr, 0, row(578), W, kFrontHeight - row(578), 0xB8A890);
    FillRect(cr, 0, row(574), W, 8, 0xDCCCB4);
    for (int i = 1; i < 8000 / 80; ++i) FillRect(cr, i * 80.0, row(582), 2, 18, 0x9A8A74);
    // The flower wall the water-bomb targets stand on.
    FillRect(cr, 150, row(514), 730, row(578) - row(514), 0xB5651D);
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 24; ++i)
            FillRect(cr, 152 + i * 30 + (k % 2) * 15, row(518) + k * 15, 26, 12, 0xA5551A);
    FillRect(cr, 146, row(510), 738, 6, 0xD8C8B0);
    // Two piers of the wall stand higher, each with a flower box on top.
    const struct { double x, w, top; } piers[] = {{182, 88, 469}, {750, 86, 467}};
    for (const auto& p : piers) {
        FillRect(cr, p.x, row(p.top + 4), p.w, row(514) - row(p.top + 4), 0xB5651D);
        FillRect(cr, p.x + 4, row(p.top + 12), p.w - 8, 3, 0xA5551A);
        FillRect(cr, p.x - 4, row(p.top), p.w + 8, 6, 0xD8C8B0);
    }
    // Flower pots and lamp posts.
    const double pots[] = {1500, 2600, 3300, 4600, 5600, 6900, 7600};
    Random rnd(303);
    for (double x : pots) {
        FillPolygon(cr, {x - 28, row(530), x + 28, row(530), x + 20, row(576), x - 20, row(576)},
                    0xC06030);
        for (int i = 0; i < 9; ++i) {
            double a = kPi * (1.1 + i * 0.1);
            Limb(cr, x, row(532), x + 50 * std::cos(a), row(532) + 60 * std::sin(a), 7, 0x2E8B3A);
        }
        for (int i = 0; i < 4; ++i)
            FillEllipse(cr, x + rnd.Range(-25, 25), row(490) + rnd.Range(-10, 20), 6, 6, 0xF05080);
    }
    const double posts[] = {2100, 4000, 6100};
    for (double x : posts) {
        FillRect(cr, x - 4, row(240), 8, row(576) - row(240), 0x2A3434);
        FillRect(cr, x - 10, row(560), 20, 16, 0x2A3434);
        FillRoundRect(cr, x - 12, row(212), 24, 30, 5, 0x2A3434);
        FillRect(cr, x - 8, row(218), 16, 18, 0xFFF0A0);
    }
}

// Copies a world strip into a tile picture at the given row.
void CopyStrip(Canvas& tile, const Canvas& world, int worldX, int width, int height, int row) {
    cairo_t* cr = tile.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, row, width, height);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, world.surface(), -worldX, row);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The shot test reads alpha exactly: keep every pixel fully clear or fully solid.
void HardenAlpha(Canvas& c) {
    cairo_surface_flush(c.surface());
    unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    for (int y = 0; y < c.height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < c.width(); ++x) {
            uint32_t a = row[x] >> 24;
            if (a < 128)
                row[x] = 0;
            else if (a < 255)
                row[x] = c.Pixel(x, y) | 0xFF000000u;
        }
    }
    cairo_surface_mark_dirty(c.surface());
}

}  // namespace

void GenerateLayers(const std::string& out) {
    const std::string dir = out + "/gfx/layers/";
    Canvas back(kBackRing, kBackHeight, false);
    PaintBack(back);
    for (int i = 0; i < 6; ++i) {
        const int w = i == 5 ? picture::kBackLastWidth : picture::kTileStep;
        Canvas tile(w, kBackHeight, false);
        CopyStrip(tile, back, picture::kTileStep * i, w, kBackHeight, 0);
        tile.Save(dir + "layer3_0" + std::to_string(i + 1) + ".png", false);
    }

    Canvas middle(kMiddleRing, kMiddleHeight);
    PaintMiddle(middle);
    HardenAlpha(middle);
    Canvas front(kFrontRing, kFrontHeight);
    PaintFront(front);
    HardenAlpha(front);
    for (int i = 0; i < 8; ++i) {
        const std::string name = dir + "layer12_0" + std::to_string(i + 1) + ".png";
        const int x = picture::kTileStep * i;
        if (i == 7) {  // the front part's last tile only
            Canvas tile(picture::kFrontLastWidth, kFrontHeight);
            CopyStrip(tile, front, x, picture::kFrontLastWidth, kFrontHeight, 0);
            tile.Save(name, true);
            continue;
        }
        Canvas tile(picture::kTileStep, picture::kMiddleTileTop + kMiddleHeight);
        CopyStrip(tile, front, x, picture::kTileStep, kFrontHeight, 0);
        CopyStrip(tile, middle, x, i == 6 ? picture::kMiddleLastWidth : picture::kTileStep,
                  kMiddleHeight, picture::kMiddleTileTop);
        tile.Save(name, true);
    }

    // Each mask repeats the middle layer's pixels on its object and is clear elsewhere.
    for (const auto& m : Masks()) {
        Canvas shape(m.w, m.h);
        m.path(shape.cr());
        Rgb(shape.cr(), 0xFFFFFF);
        cairo_fill(shape.cr());
        Canvas mask(m.w, m.h);
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                uint32_t layer = middle.Pixel(m.x + x, m.y + y);
                if ((shape.Pixel(x, y) >> 24) >= 128 && (layer >> 24) == 255)
                    mask.SetPixel(x, y, layer);
            }
        mask.Save(out + "/gfx/masken/" + m.file, true);
    }
}

}  // namespace contentgen
