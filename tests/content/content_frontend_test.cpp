// Checks of the generated front-end content: the menu, language and loading
// pictures, the row-per-language pictures, the two fonts, the texts files and
// QOR.ini.
#include <gtest/gtest.h>
#include <png.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "test_platform.h"

namespace {

std::string Content() {
    return std::string(SONNENDECK_BINARY_DIR) + "/content/";
}

struct Image {
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
    int Alpha(int x, int y) const { return At(x, y)[3]; }
};

Image LoadPng(const std::string& path) {
    Image img;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        ADD_FAILURE() << "cannot read " << path;
        return img;
    }
    img.hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    img.width = static_cast<int>(png.width);
    img.height = static_cast<int>(png.height);
    img.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
        ADD_FAILURE() << "cannot decode " << path;
        img = Image{};
    }
    return img;
}

bool SamePixel(const Image& a, int ax, int ay, const Image& b, int bx, int by) {
    for (int c = 0; c < 4; ++c)
        if (a.At(ax, ay)[c] != b.At(bx, by)[c]) return false;
    return true;
}

// Share of pixels of a w x h rectangle that differ between two places.
double DifferentShare(const Image& a, int ax, int ay, const Image& b, int bx, int by, int w,
                      int h) {
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!SamePixel(a, ax + x, ay + y, b, bx + x, by + y)) ++differ;
    return static_cast<double>(differ) / (w * h);
}

int OpaqueCount(const Image& img, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (img.Alpha(x, y) >= 128) ++n;
    return n;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- picture sizes -----------------------------------------------------------

TEST(FrontEndContent, PicturesHaveTheirSizesAndPixelLayouts) {
    struct Case {
        const char* path;
        int width, height;
        bool alpha;
    };
    const Case cases[] = {
        {"gfx/screens/splash.png", 800, 848, true},
        {"gfx/screens/menu.png", 800, 921, true},
        {"gfx/screens/rangliste_eingabe.png", 800, 857, true},
        {"gfx/screens/credits.png", 800, 779, true},
        {"gfx/screens/keyboard_main.png", 567, 225, true},
        {"gfx/screens/keyboard_hilighted.png", 567, 225, true},
        {"gfx/screens/rangliste_de.png", 800, 997, true},
        {"gfx/screens/rangliste_en.png", 800, 997, true},
        {"gfx/screens/rangliste_fr.png", 800, 997, true},
        {"gfx/screens/rangliste_it.png", 800, 997, true},
        {"gfx/screens/rangliste_sp.png", 800, 997, true},
        {"gfx/screens/rangliste_ru.png", 800, 997, true},
        {"gfx/screens/error_message_0.png", 512, 510, true},
        {"gfx/screens/error_message_1.png", 512, 510, true},
        {"gfx/screens/error_message_100.png", 512, 510, true},
        {"gfx/screens/error_message_200.png", 512, 510, true},
        {"gfx/screens/error_message_201.png", 512, 510, true},
        {"gfx/screens/error_message_300.png", 512, 510, true},
        {"gfx/screens/error_message_501.png", 512, 510, true},
        {"gfx/screens/loading.png", 800, 600, false},
        {"gfx/textimages/menu_auf_zur_pirsch.png", 256, 252, true},
        {"gfx/textimages/menu_schonzeit.png", 256, 252, true},
        {"gfx/textimages/menu_gaestebuch.png", 256, 252, true},
        {"gfx/textimages/menu_schuetzenverein.png", 256, 252, true},
        {"gfx/textimages/menu_musik_an.png", 256, 252, true},
        {"gfx/textimages/menu_musik_aus.png", 256, 252, true},
        {"gfx/textimages/ingame_texts_ru.png", 512, 480, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Image img = LoadPng(Content() + c.path);
        EXPECT_EQ(img.width, c.width);
        EXPECT_EQ(img.height, c.height);
        if (c.alpha) {
            EXPECT_TRUE(img.hasAlpha);
        }
    }
    // The ship is drawn whole at (150 + 1.85 n, 330) and must stay on the screen.
    const Image ship = LoadPng(Content() + "gfx/screens/schiff.png");
    EXPECT_TRUE(ship.hasAlpha);
    EXPECT_GT(ship.width, 0);
    EXPECT_LE(459 + ship.width, 800);
    EXPECT_LE(330 + ship.height, 600);
    EXPECT_EQ(ship.Alpha(0, 0), 0);
    EXPECT_GT(OpaqueCount(ship, 0, 0, ship.width, ship.height), ship.width * ship.height / 3);
}

// ---- highlights --------------------------------------------------------------

struct Highlight {
    const char* picture;
    int sx, sy, w, h;  // the highlighted picture
    int px, py;        // where its normal look is in the same picture
};

// A highlight is drawn over the page at its button's rectangle: its border
// must continue the page seamlessly and its inside must visibly change.
void ExpectSeamlessHighlight(const Highlight& c) {
    SCOPED_TRACE(std::string(c.picture) + " highlight at " + std::to_string(c.sx) + "," +
                 std::to_string(c.sy));
    const Image img = LoadPng(Content() + c.picture);
    ASSERT_GE(img.height, c.sy + c.h);
    int borderDiffers = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const bool border = x < 2 || y < 2 || x >= c.w - 2 || y >= c.h - 2;
            if (border && !SamePixel(img, c.sx + x, c.sy + y, img, c.px + x, c.py + y))
                ++borderDiffers;
            EXPECT_EQ(img.Alpha(c.sx + x, c.sy + y), img.Alpha(c.px + x, c.py + y));
        }
    EXPECT_EQ(borderDiffers, 0);
    EXPECT_GT(DifferentShare(img, c.sx + 2, c.sy + 2, img, c.px + 2, c.py + 2, c.w - 4, c.h - 4),
              0.05);
}

TEST(FrontEndContent, MenuHighlightsSitOnTheirButtons) {
    const Highlight cases[] = {
        {"gfx/screens/menu.png", 1, 601, 136, 320, 45, 66},     // start
        {"gfx/screens/menu.png", 139, 601, 84, 140, 267, 24},   // quit
        {"gfx/screens/menu.png", 224, 601, 158, 99, 575, 460},  // ranking list
        {"gfx/screens/menu.png", 383, 601, 90, 114, 494, 12},   // credits
        {"gfx/screens/menu.png", 631, 601, 77, 86, 419, 155},   // music on, hovered
        {"gfx/screens/menu.png", 553, 601, 77, 86, 419, 155},   // music on
        {"gfx/screens/menu.png", 475, 601, 77, 86, 419, 155},   // music off, hovered
        {"gfx/screens/credits.png", 10, 610, 138, 169, 651, 421},
        {"gfx/screens/rangliste_eingabe.png", 10, 790, 117, 67, 575, 77},
    };
    for (const Highlight& c : cases) ExpectSeamlessHighlight(c);

    // The three music switch pictures are three different looks.
    const Image menu = LoadPng(Content() + "gfx/screens/menu.png");
    EXPECT_GT(DifferentShare(menu, 631, 601, menu, 553, 601, 77, 86), 0.05);
    EXPECT_GT(DifferentShare(menu, 631, 601, menu, 475, 601, 77, 86), 0.05);
}

TEST(FrontEndContent, RankingPicturesCarryPageFormAndHighlights) {
    for (const char* lang : {"de", "en", "fr", "it", "sp", "ru"}) {
        const std::string path = std::string("gfx/screens/rangliste_") + lang + ".png";
        SCOPED_TRACE(path);
        ExpectSeamlessHighlight({path.c_str(), 10, 610, 138, 169, 652, 421});  // back
        // Cancel, over the form panel's normal cancel at panel corner (15, 222).
        ExpectSeamlessHighlight({path.c_str(), 9, 933, 71, 64, 175, 832});
        const Image img = LoadPng(Content() + path);
        // Register online on the page and submit on the panel share one
        // highlight: the same button on each background, which the
        // highlight covers to its edge and leaves showing at its corners.
        EXPECT_EQ(DifferentShare(img, 575 + 7, 77 + 7, img, 509 + 7, 831 + 7, 117 - 14, 67 - 14),
                  0.0);
        EXPECT_GT(DifferentShare(img, 10, 790, img, 575, 77, 117, 67), 0.3);
        EXPECT_EQ(OpaqueCount(img, 10 + 3, 790 + 7, 117 - 6, 67 - 14), 111 * 53);
        EXPECT_EQ(OpaqueCount(img, 10 + 7, 790 + 3, 117 - 14, 67 - 6), 103 * 61);
        for (auto [x, y] : {std::pair{10, 790}, {126, 790}, {10, 856}, {126, 856}})
            EXPECT_EQ(img.Alpha(x, y), 0) << x << "," << y;
        // Nothing boxes the button in on the page: its corners are the sky's.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(img.At(575, 77)[c], img.At(574, 76)[c], 6);
        // The panel (160, 610)-(640, 910) is solid where the login and the
        // password are typed (screen (192, 80) and (192, 176) at scale 1.5).
        EXPECT_EQ(OpaqueCount(img, 192, 670, 250, 30), 250 * 30);
        EXPECT_EQ(OpaqueCount(img, 192, 766, 250, 30), 250 * 30);
        // Pages are full-bleed.
        EXPECT_EQ(OpaqueCount(img, 0, 0, 800, 600), 800 * 600);
    }
}

TEST(FrontEndContent, KeyboardPicturesShareOneLayout) {
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> keys;
    for (int x : {45, 83, 119, 156, 193, 230, 267, 304, 341, 378}) keys.push_back({x, 7, 36, 40});
    for (int n = 0; n < 10; ++n) keys.push_back({62 + 37 * n, 50, 36, 40});
    for (int n = 0; n < 9; ++n) keys.push_back({71 + 37 * n, 93, 36, 40});
    for (int n = 0; n < 7; ++n) keys.push_back({90 + 37 * n, 136, 36, 40});
    keys.push_back({149, 178, 264, 40});
    keys.push_back({488, 5, 66, 40});
    keys.push_back({506, 50, 50, 83});

    const Image main = LoadPng(Content() + "gfx/screens/keyboard_main.png");
    const Image lit = LoadPng(Content() + "gfx/screens/keyboard_hilighted.png");
    ASSERT_EQ(main.width, lit.width);
    ASSERT_EQ(main.height, lit.height);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i));
        const Rect& k = keys[i];
        EXPECT_GT(DifferentShare(main, k.x, k.y, lit, k.x, k.y, k.w, k.h), 0.2);
    }
    // Outside the keys the two pictures are the same, so no highlight spills
    // over its key's rectangle.
    int spilled = 0;
    for (int y = 0; y < main.height; ++y)
        for (int x = 0; x < main.width; ++x) {
            bool inKey = false;
            for (const Rect& k : keys)
                inKey = inKey || (x >= k.x && x < k.x + k.w && y >= k.y && y < k.y + k.h);
            if (!inKey && !SamePixel(main, x, y, lit, x, y)) ++spilled;
        }
    EXPECT_EQ(spilled, 0);
    // Both are drawn over other pictures without gaps.
    EXPECT_EQ(OpaqueCount(main, 0, 0, main.width, main.height), main.width * main.height);

    // The name entry shows keyboard_main's pixel (x, y) at (124 + x, 231 + y).
    const Image entry = LoadPng(Content() + "gfx/screens/rangliste_eingabe.png");
    EXPECT_EQ(DifferentShare(entry, 124, 231, main, 0, 0, main.width, main.height), 0.0);
}

// ---- language screen ---------------------------------------------------------

enum Hue { kBlack, kRed, kGold, kWhite, kBlue, kGreen };

bool IsHue(const uint8_t* p, Hue hue) {
    const int r = p[0], g = p[1], b = p[2];
    switch (hue) {
        case kBlack:
            return r < 60 && g < 60 && b < 60;
        case kRed:
            return r > 150 && g < 80 && b < 80;
        case kGold:
            return r > 200 && g > 150 && b < 80;
        case kWhite:
            return r > 200 && g > 200 && b > 200;
        case kBlue:
            return b > 100 && r < 60;
        case kGreen:
            return g > 100 && r < 60 && b < 120;
    }
    return false;
}

TEST(FrontEndContent, LanguageButtonsShowTheirLanguagesFlags) {
    const Image splash = LoadPng(Content() + "gfx/screens/splash.png");
    const int sourceX[6] = {370, 10, 280, 190, 100, 460};
    struct Probe {
        int x, y;
        Hue hue;
    };
    // Points inside each flag (button corner + (5, 5), 77 x 36), by language index.
    const std::vector<Probe> probes[6] = {
        {{43, 11, kBlack}, {43, 23, kRed}, {43, 35, kGold}},   // German
        {{43, 23, kRed}, {30, 6, kBlue}, {58, 36, kBlue}},     // English
        {{15, 23, kBlue}, {43, 23, kWhite}, {72, 23, kRed}},   // French
        {{15, 23, kGreen}, {43, 23, kWhite}, {72, 23, kRed}},  // Italian
        {{43, 8, kRed}, {43, 23, kGold}, {43, 38, kRed}},      // Spanish
        {{43, 11, kWhite}, {43, 23, kBlue}, {43, 35, kRed}},   // Russian
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("language " + std::to_string(i));
        for (const Probe& p : probes[i])
            EXPECT_TRUE(IsHue(splash.At(sourceX[i] + p.x, 610 + p.y), p.hue))
                << "at " << p.x << "," << p.y;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(OpaqueCount(splash, sourceX[i], 610 + 60 * k, 87, 58), 87 * 58);
            for (int m = k + 1; m < 4; ++m)
                EXPECT_GT(DifferentShare(splash, sourceX[i], 610 + 60 * k, splash, sourceX[i],
                                         610 + 60 * m, 87, 58),
                          0.05)
                    << "states " << k << " and " << m;
        }
    }
}

TEST(FrontEndContent, PointersAreCentredOnTheMouse) {
    struct Case {
        const char* picture;
        int x, y, size;
    };
    for (const Case& c : {Case{"gfx/screens/splash.png", 550, 615, 43},
                          Case{"gfx/screens/menu.png", 709, 601, 41}}) {
        SCOPED_TRACE(c.picture);
        const Image img = LoadPng(Content() + c.picture);
        const int mid = c.size / 2;
        // The tip is at the middle of the picture, which is drawn centred.
        EXPECT_GE(OpaqueCount(img, c.x + mid - 1, c.y + mid - 1, 3, 3), 1);
        EXPECT_EQ(OpaqueCount(img, c.x, c.y, mid - 2, mid - 2), 0);
        EXPECT_EQ(img.Alpha(c.x + c.size - 1, c.y), 0);
        EXPECT_EQ(img.Alpha(c.x, c.y + c.size - 1), 0);
    }
}

// ---- row pictures --------------------------------------------------------------

TEST(FrontEndContent, RowPicturesHaveOneFilledRowEach) {
    struct Case {
        const char* picture;
        int rowHeight, rows;
    };
    const Case cases[] = {
        {"gfx/textimages/menu_auf_zur_pirsch.png", 42, 6},
        {"gfx/textimages/menu_schonzeit.png", 42, 6},
        {"gfx/textimages/menu_gaestebuch.png", 42, 6},
        {"gfx/textimages/menu_schuetzenverein.png", 42, 6},
        {"gfx/textimages/menu_musik_an.png", 42, 6},
        {"gfx/textimages/menu_musik_aus.png", 42, 6},
        {"gfx/screens/error_message_0.png", 85, 6},
        {"gfx/screens/error_message_1.png", 85, 6},
        {"gfx/screens/error_message_100.png", 85, 6},
        {"gfx/screens/error_message_200.png", 85, 6},
        {"gfx/screens/error_message_201.png", 85, 6},
        {"gfx/screens/error_message_300.png", 85, 6},
        {"gfx/screens/error_message_501.png", 85, 6},
        {"gfx/textimages/ingame_texts_ru.png", 40, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const Image img = LoadPng(Content() + c.picture);
        ASSERT_GE(img.height, c.rowHeight * c.rows);
        for (int r = 0; r < c.rows; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const int top = r * c.rowHeight;
            // Cut at the row's edges, a row shows nothing of its neighbours.
            EXPECT_EQ(OpaqueCount(img, 0, top, img.width, 1), 0);
            EXPECT_EQ(OpaqueCount(img, 0, top + c.rowHeight - 1, img.width, 1), 0);
            EXPECT_GT(OpaqueCount(img, 0, top, img.width, c.rowHeight), img.width * 2);
            for (int other = 0; other < r; ++other)
                EXPECT_GT(DifferentShare(img, 0, top, img, 0, other * c.rowHeight, img.width,
                                         c.rowHeight),
                          0.01)
                    << "same as row " << other;
        }
    }
    // Result pictures differ from one another, row by row.
    const Image a = LoadPng(Content() + "gfx/screens/error_message_1.png");
    const Image b = LoadPng(Content() + "gfx/screens/error_message_100.png");
    EXPECT_GT(DifferentShare(a, 0, 0, b, 0, 0, 512, 510), 0.01);
}

// ---- fonts ---------------------------------------------------------------------

struct Glyph {
    int left, top, right, bot;  // inclusive, as in the file
    int Advance() const { return right - left + 1; }
};

struct Font {
    Image picture;
    std::vector<Glyph> glyphs;  // glyph i is code 32 + i
    const Glyph* For(unsigned char c) const {
        return c >= 32 && c - 32u < glyphs.size() ? &glyphs[c - 32] : nullptr;
    }
    bool HasInk(unsigned char c) const {
        const Glyph* g = For(c);
        return g && OpaqueCount(picture, g->left, g->top, g->Advance(), g->bot - g->top + 1) > 0;
    }
    double Measure(const std::string& text, double scale) const {
        double w = 0;
        for (unsigned char c : text)
            if (const Glyph* g = For(c)) w += g->Advance() * scale;
        return w;
    }
};

// Read the way the game reads it: attributes carry over from the previous char.
Font LoadFont(const std::string& name) {
    Font font;
    font.picture = LoadPng(Content() + "gfx/misc/" + name + ".png");
    TiXmlDocument doc((Content() + "gfx/misc/" + name + ".xml").c_str());
    EXPECT_TRUE(doc.LoadFile()) << name << ".xml does not parse";
    const TiXmlElement* root = doc.FirstChildElement("font");
    EXPECT_NE(root, nullptr);
    if (!root) return font;
    int v[4] = {0, 0, 0, 0};
    const char* names[4] = {"left", "top", "right", "bot"};
    for (const TiXmlElement* e = root->FirstChildElement("char"); e;
         e = e->NextSiblingElement("char")) {
        for (int k = 0; k < 4; ++k) e->QueryIntAttribute(names[k], &v[k]);
        font.glyphs.push_back({v[0], v[1], v[2], v[3]});
    }
    return font;
}

void ExpectGlyphsInsidePicture(const Font& font) {
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        const Glyph& g = font.glyphs[i];
        SCOPED_TRACE("code " + std::to_string(32 + i));
        EXPECT_GE(g.left, 0);
        EXPECT_GE(g.top, 0);
        EXPECT_LE(g.left, g.right);
        EXPECT_LE(g.top, g.bot);
        EXPECT_LT(g.right, font.picture.width);
        EXPECT_LT(g.bot, font.picture.height);
    }
}

TEST(FrontEndContent, HudFontCoversEveryByteItDraws) {
    const Font font = LoadFont("font");
    ASSERT_EQ(font.glyphs.size(), 224u);  // codes 32-255: no byte falls outside
    ExpectGlyphsInsidePicture(font);
    // No baseline: one box height for all glyphs.
    for (const Glyph& g : font.glyphs)
        EXPECT_EQ(g.bot - g.top, font.glyphs[0].bot - font.glyphs[0].top);
    // 1-bit alpha picture.
    for (size_t i = 3; i < font.picture.rgba.size(); i += 4)
        ASSERT_TRUE(font.picture.rgba[i] == 0 || font.picture.rgba[i] == 255);
    // The time "%02i:%02i", the score "%07i" from x 640, the popup's "-10".
    for (unsigned char c : std::string("0123456789:-")) EXPECT_TRUE(font.HasInk(c)) << c;
    EXPECT_FALSE(font.HasInk(' '));
    EXPECT_LE(640 + font.Measure("8888888", 1.0), 800);
    // Mission counts at scale 0.7 stay inside the 97.5 px step between kinds.
    EXPECT_LE(font.Measure("88", 0.7), 60);
}

TEST(FrontEndContent, MenuFontCoversNamesCaretAndStars) {
    const Font font = LoadFont("font_arial");
    ASSERT_GE(font.glyphs.size(), 151u);  // up to the caret, code 182
    ExpectGlyphsInsidePicture(font);
    const std::string keys = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM_";
    for (unsigned char c : keys + "*\xB6-") EXPECT_TRUE(font.HasInk(c)) << int(c);
    EXPECT_FALSE(font.HasInk(' '));
    for (const Glyph& g : font.glyphs) EXPECT_LE(g.bot - g.top + 1, 20);  // rows 27 px apart at 1.3
    // Ranking rows: a 16-character name from x 202 ends before the score at 552.
    for (unsigned char c : keys) EXPECT_LE(202 + 16 * font.For(c)->Advance() * 1.3, 552) << c;
    // The score "%7i" ends before the back button at x 652.
    EXPECT_LE(552 + font.Measure("8888888", 1.3), 652);
    // Name entry: 16 characters and the caret at scale 1.5 from x 192 stay on the screen;
    // the login's 8 and the caret stay in the 480 px panel.
    EXPECT_LE(192 + font.Measure("WWWWWWWWWWWWWWWW\xB6", 1.5), 800);
    EXPECT_LE(192 + font.Measure("WWWWWWWW\xB6", 1.5), 640);
}

// ---- texts ---------------------------------------------------------------------

// The loader's language slots: slot 3 from <it>, slot 4 from <sp>.
const char* const kSlotElements[6] = {"ge", "en", "fr", "it", "sp", "ru"};

std::vector<std::vector<std::string>> LoadTexts(const std::string& path) {
    std::vector<std::vector<std::string>> takes;
    TiXmlDocument doc(path.c_str());
    EXPECT_TRUE(doc.LoadFile()) << path;
    const TiXmlElement* root = doc.FirstChildElement("text");
    EXPECT_NE(root, nullptr) << path;
    if (!root) return takes;
    for (const TiXmlElement* take = root->FirstChildElement("take"); take;
         take = take->NextSiblingElement("take")) {
        std::vector<std::string> slots(6);
        for (int s = 0; s < 6; ++s)
            for (const TiXmlElement* e = take->FirstChildElement(kSlotElements[s]); e;
                 e = e->NextSiblingElement(kSlotElements[s]))
                slots[s] = e->FirstChild() && e->FirstChild()->ToText() ? e->GetText() : "";
        takes.push_back(slots);
    }
    return takes;
}

bool LooksLikeUtf8(const std::string& s) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const unsigned char a = s[i], b = s[i + 1];
        if (a >= 0xC2 && a <= 0xDF && b >= 0x80 && b <= 0xBF) return true;
    }
    return false;
}

TEST(FrontEndContent, TextsHoldEveryMessageInEveryLanguage) {
    const Font hud = LoadFont("font");
    const int read[] = {10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (const char* file : {"texts/texts.xml", "texts/texts_ru.xml"}) {
        SCOPED_TRACE(file);
        const auto takes = LoadTexts(Content() + file);
        ASSERT_GE(takes.size(), 23u);
        for (size_t n = 0; n < takes.size(); ++n)
            for (int s = 0; s < 6; ++s) {
                SCOPED_TRACE("position " + std::to_string(n) + " slot " + std::to_string(s));
                const std::string& t = takes[n][s];
                EXPECT_GE(t.size(), 3u);
                // One HUD glyph per byte, each with something to show.
                for (unsigned char c : t) {
                    ASSERT_GE(c, 32) << "control byte";
                    EXPECT_TRUE(c == ' ' || hud.HasInk(c)) << "byte " << int(c);
                }
                EXPECT_FALSE(LooksLikeUtf8(t)) << t;
            }
        // The read messages are translated, not copied, and fit centred on the screen.
        for (int n : read)
            for (int s = 0; s < 6; ++s) {
                SCOPED_TRACE("position " + std::to_string(n) + " slot " + std::to_string(s));
                if (s != 0) {
                    EXPECT_NE(takes[n][s], takes[n][0]);
                }
                EXPECT_LE(hud.Measure(takes[n][s], 1.0), 800);
            }
        // The stage-end and bonus messages are not all one text.
        EXPECT_NE(takes[12][1], takes[13][1]);
        EXPECT_NE(takes[16][1], takes[17][1]);
    }
    // Russian in texts_ru.xml is Cyrillic in Windows-1251, one byte per letter.
    const auto ru = LoadTexts(Content() + "texts/texts_ru.xml");
    ASSERT_GE(ru.size(), 23u);
    for (int n : read) {
        int cyrillic = 0;
        for (unsigned char c : ru[n][5]) cyrillic += c >= 0xC0;
        EXPECT_GE(cyrillic, 3) << "position " << n;
    }
    // The Latin languages of texts.xml keep their accents as single bytes.
    const auto latin = LoadTexts(Content() + "texts/texts.xml");
    ASSERT_GE(latin.size(), 23u);
    EXPECT_NE(latin[22][0].find('\xFC'), std::string::npos);  // the German u umlaut
    EXPECT_NE(latin[20][2].find('\xE9'), std::string::npos);  // the French e acute
}

// ---- QOR.ini -------------------------------------------------------------------

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string GenerateIni(std::string option) {
    testsupport::TempDir dir;
    const std::string out = dir.Path() + "/content";
    const std::string command =
        std::string("'") + SONNENDECK_CONTENTGEN + "' '" + out + "' " + option + " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(out + "/QOR.ini");
}

TEST(FrontEndContent, ConfigurationSwitchesMusicAndVideo) {
    EXPECT_EQ(Words(ReadFile(Content() + "QOR.ini")),
              (std::vector<std::string>{"[sound]", "music=1", "[video]", "video=1"}));
    // Each option turns off its own switch only; the two runs go side by side.
    auto noMusic = std::async(std::launch::async, GenerateIni, "--no-music");
    auto noVideo = std::async(std::launch::async, GenerateIni, "--no-video");
    EXPECT_EQ(Words(noMusic.get()),
              (std::vector<std::string>{"[sound]", "music=0", "[video]", "video=1"}));
    EXPECT_EQ(Words(noVideo.get()),
              (std::vector<std::string>{"[sound]", "music=1", "[video]", "video=0"}));
}

}  // namespace
