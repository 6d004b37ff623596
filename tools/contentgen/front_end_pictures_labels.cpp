// Pictures with one row per language or message: the menu tooltips, the
// registration results and the Russian in-game messages.
#include <cmath>

#include "fonts_texts.h"
#include "front_end_pictures.h"

namespace contentgen::frontend {

namespace {

const char* const kTooltipFiles[6] = {"menu_auf_zur_pirsch.png", "menu_schonzeit.png",
                                      "menu_gaestebuch.png",     "menu_schuetzenverein.png",
                                      "menu_musik_an.png",       "menu_musik_aus.png"};

const char* const kResultFiles[7] = {"error_message_0.png",   "error_message_1.png",
                                     "error_message_100.png", "error_message_200.png",
                                     "error_message_201.png", "error_message_300.png",
                                     "error_message_501.png"};

// Row r of ingame_texts_ru.png shows the message at this position of the texts.
const int kRussianRows[12] = {12, 13, 14, 15, 16, 19, 17, 18, 20, 21, 22, 10};

// Each row keeps its first and last pixel lines transparent, so a row cut out
// of the picture never shows a piece of its neighbour.
void WriteTooltip(const Translated& text, const std::string& path) {
    cairo_surface_t* s = NewSurface(256, 42 * kLanguageCount);
    cairo_t* cr = cairo_create(s);
    for (int language = 0; language < kLanguageCount; ++language) {
        const double y = 42.0 * language;
        RoundedRect(cr, 2, y + 3, 252, 36, 8);
        cairo_set_source_rgba(cr, 1.0, 0.97, 0.75, 0.95);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.5, 0.32, 0.12);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        FitFontSize(cr, Face::Bold, text.text[language], 232, 17);
        DrawCenteredText(cr, text.text[language], 128, y + 21, 0.3, 0.16, 0.04);
    }
    cairo_destroy(cr);
    SavePicture(s, path);
    cairo_surface_destroy(s);
}

void WriteResult(int result, const std::string& path) {
    const bool success = result == 0;
    cairo_surface_t* s = NewSurface(512, 85 * kLanguageCount);
    cairo_t* cr = cairo_create(s);
    for (int language = 0; language < kLanguageCount; ++language) {
        const double y = 85.0 * language;
        RoundedRect(cr, 4, y + 4, 504, 77, 12);
        if (success)
            cairo_set_source_rgb(cr, 0.86, 1.0, 0.86);
        else
            cairo_set_source_rgb(cr, 1.0, 0.9, 0.84);
        cairo_fill_preserve(cr);
        if (success)
            cairo_set_source_rgb(cr, 0.1, 0.55, 0.2);
        else
            cairo_set_source_rgb(cr, 0.75, 0.15, 0.1);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        cairo_new_path(cr);
        // The sign: a tick for success, an exclamation mark otherwise.
        cairo_arc(cr, 46, y + 42.5, 25, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        if (success) {
            cairo_move_to(cr, 34, y + 43);
            cairo_line_to(cr, 43, y + 53);
            cairo_line_to(cr, 59, y + 31);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        } else {
            cairo_rectangle(cr, 43, y + 27, 6, 20);
            cairo_fill(cr);
            cairo_arc(cr, 46, y + 55, 3.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        FitFontSize(cr, Face::Bold, kResultTexts[result][0].text[language], 410, 22);
        DrawCenteredText(cr, kResultTexts[result][0].text[language], 288, y + 30, 0.15, 0.1, 0.05);
        FitFontSize(cr, Face::Regular, kResultTexts[result][1].text[language], 410, 16);
        DrawCenteredText(cr, kResultTexts[result][1].text[language], 288, y + 60, 0.25, 0.2, 0.15);
    }
    cairo_destroy(cr);
    SavePicture(s, path);
    cairo_surface_destroy(s);
}

// Drawn at (144, 250) in place of the HUD font's text: the same yellow
// letters with a dark rim.
void WriteRussianMessages(const std::string& path) {
    cairo_surface_t* s = NewSurface(512, 40 * 12);
    cairo_t* cr = cairo_create(s);
    for (int row = 0; row < 12; ++row) {
        const char* text = kGameTexts[kRussianRows[row]].text[kRussian];
        FitFontSize(cr, Face::Bold, text, 496, 26);
        DrawCenteredText(cr, text, 256, 40.0 * row + 20, 1.0, 0.92, 0.3, 1.5, 0.22, 0.1, 0.03);
    }
    cairo_destroy(cr);
    SavePicture(s, path);
    cairo_surface_destroy(s);
}

}  // namespace

void GenerateLabels(const Options& options) {
    const std::string textimages = options.outDir + "/gfx/textimages/";
    for (int i = 0; i < 6; ++i) WriteTooltip(kTooltipTexts[i], textimages + kTooltipFiles[i]);
    WriteRussianMessages(textimages + "ingame_texts_ru.png");
    const std::string screens = options.outDir + "/gfx/screens/";
    for (int i = 0; i < 7; ++i) WriteResult(i, screens + kResultFiles[i]);
}

}  // namespace contentgen::frontend
