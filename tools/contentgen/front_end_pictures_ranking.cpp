// The ranking pages of the six languages with the online form's panel, the
// name-entry page and the two on-screen keyboard pictures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fonts_texts.h"
#include "front_end_pictures.h"

namespace contentgen::frontend {

namespace {

// One key's rectangle in pixels from the keyboard picture's top left corner, with the text printed
// on its cap.
struct Key {
    int x, y, w, h;
    std::string label;  // empty for the delete and confirm keys
};

// The 39 keys in one coordinate system, shared by keyboard_main.png,
// keyboard_hilighted.png and the keyboard printed on the name-entry page.
std::vector<Key> KeyboardLayout() {
    // The order of the keys matters: digits take indexes 0 to 9, letters 10 to 35, the underscore
    // 36, delete 37 and confirm 38. DrawKeyboard tells the two unlabelled keys apart by index, so
    // a key inserted before them has to be matched there.
    std::vector<Key> keys;
    const int digitX[10] = {45, 83, 119, 156, 193, 230, 267, 304, 341, 378};
    const char* digits = "1234567890";
    for (int i = 0; i < 10; ++i) keys.push_back({digitX[i], 7, 36, 40, std::string(1, digits[i])});
    const struct {
        const char* letters;
        int x0, y;
    } rows[3] = {{"QWERTYUIOP", 62, 50}, {"ASDFGHJKL", 71, 93}, {"ZXCVBNM", 90, 136}};
    // Letters step by 37 px and are 36 wide, which leaves a 1 px gap: P, the tenth key of its row,
    // starts at 62 + 37 * 9 = 395.
    for (const auto& row : rows)
        for (int n = 0; row.letters[n]; ++n)
            keys.push_back({row.x0 + 37 * n, row.y, 36, 40, std::string(1, row.letters[n])});
    keys.push_back({149, 178, 264, 40, "_"});
    keys.push_back({488, 5, 66, 40, ""});   // delete
    keys.push_back({506, 50, 50, 83, ""});  // confirm
    return keys;
}

// Must enclose the outermost keys: confirm ends at x 506 + 50 = 556 and the underscore at y 178 +
// 40 = 218.
constexpr int kKeyboardW = 567, kKeyboardH = 225;

// Paints the body first and then each cap with its label or symbol. The highlighted flag changes
// colours and line width but no position, so the two pictures match key by key.
void DrawKeyboard(cairo_t* cr, bool highlighted) {
    // The body fills the whole picture so that it reads the same wherever it is drawn.
    cairo_set_source_rgb(cr, 0.16, 0.2, 0.27);
    cairo_paint(cr);
    // A 3 px line centred 1.5 px inside the edge covers exactly the outer 3 px; on the edge itself
    // half of it would be lost.
    cairo_rectangle(cr, 1.5, 1.5, kKeyboardW - 3, kKeyboardH - 3);
    cairo_set_source_rgb(cr, 0.45, 0.52, 0.62);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const auto keys = KeyboardLayout();
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& k = keys[i];
        // Caps keep 2 px inside their rectangles.
        RoundedRect(cr, k.x + 2, k.y + 2, k.w - 4, k.h - 4, 5);
        SetColour(cr, highlighted ? Colour{1.0, 0.8, 0.25} : Colour{0.92, 0.92, 0.88});
        cairo_fill_preserve(cr);
        SetColour(cr, highlighted ? Colour{1.0, 1.0, 0.7} : Colour{0.55, 0.57, 0.6});
        cairo_set_line_width(cr, highlighted ? 2.5 : 1.5);
        cairo_stroke(cr);
        const double cx = k.x + k.w / 2.0, cy = k.y + k.h / 2.0;
        cairo_set_source_rgb(cr, 0.1, 0.12, 0.2);
        if (!k.label.empty()) {
            SetFont(cr, Face::Bold, 20);
            DrawCenteredText(cr, k.label, cx, k.label == "_" ? cy - 6 : cy, 0.1, 0.12, 0.2);
        } else if (i == 37) {
            // Delete: an arrow pointing left into a cross.
            cairo_move_to(cr, cx - 20, cy);
            cairo_line_to(cr, cx - 10, cy - 9);
            cairo_line_to(cr, cx + 18, cy - 9);
            cairo_line_to(cr, cx + 18, cy + 9);
            cairo_line_to(cr, cx - 10, cy + 9);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_move_to(cr, cx - 2, cy - 5);
            cairo_line_to(cr, cx + 8, cy + 5);
            cairo_move_to(cr, cx + 8, cy - 5);
            cairo_line_to(cr, cx - 2, cy + 5);
            cairo_stroke(cr);
        } else {
            // Confirm: the return arrow.
            cairo_move_to(cr, cx + 10, cy - 22);
            cairo_line_to(cr, cx + 10, cy + 8);
            cairo_line_to(cr, cx - 10, cy + 8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // The shaft ends at cx - 10, between the head's tip at cx - 16 and its base at cx - 6,
            // so the filled head covers the end of the line.
            cairo_move_to(cr, cx - 16, cy + 8);
            cairo_line_to(cr, cx - 6, cy);
            cairo_line_to(cr, cx - 6, cy + 16);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
}

// The caller owns the returned surface and must destroy it; the context is needed just while
// drawing.
cairo_surface_t* RenderKeyboard(bool highlighted) {
    cairo_surface_t* s = NewSurface(kKeyboardW, kKeyboardH);
    cairo_t* cr = cairo_create(s);
    DrawKeyboard(cr, highlighted);
    cairo_destroy(cr);
    return s;
}

// A rounded button with a centred label of up to two lines, on whatever lies
// beneath it. The highlighted look is one pixel larger all round, so that
// drawn over the normal look it hides its edge; its corners stay clear.
void DrawLabelButton(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
                     Colour fill, Colour text, bool highlighted) {
    // Keeps the caller's font, colour and line width from being changed by the label.
    cairo_save(cr);
    // The 2 px outline reaches 1 px past its path, so the normal button's edge lies 2 px inside
    // the given box and the highlighted one's 1 px.
    const double inset = highlighted ? 2 : 3;
    RoundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, 7);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, highlighted ? Colour{1, 1, 0.6} : Colour{0.75, 0.85, 1.0});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Only the first space breaks the label; later ones stay in the second line.
    const size_t space = label.find(' ');
    if (space == std::string::npos) {
        FitFontSize(cr, Face::Bold, label, w - 12, 16);
        DrawCenteredText(cr, label, x + w / 2, y + h / 2, text.r, text.g, text.b);
    } else {
        const std::string a = label.substr(0, space), b = label.substr(space + 1);
        const double sa = FitFontSize(cr, Face::Bold, a, w - 12, 15);
        const double sb = FitFontSize(cr, Face::Bold, b, w - 12, 15);
        SetFont(cr, Face::Bold, std::min(sa, sb));
        DrawCenteredText(cr, a, x + w / 2, y + h / 2 - 10, text.r, text.g, text.b);
        DrawCenteredText(cr, b, x + w / 2, y + h / 2 + 10, text.r, text.g, text.b);
    }
    cairo_restore(cr);
}

void DrawRegisterButton(cairo_t* cr, double x, double y, int language, bool highlighted) {
    DrawLabelButton(cr, x, y, 117, 67, kRegisterLabel.text[language],
                    highlighted ? Colour{1.0, 0.78, 0.2} : Colour{0.2, 0.45, 0.85},
                    highlighted ? Colour{0.15, 0.08, 0.02} : Colour{1, 1, 1}, highlighted);
}

// The cancel button of the form, 71 x 64 at panel corner (15, 222).
void DrawCancel(cairo_t* cr, bool highlighted) {
    // A 5 px inset on each side leaves 61 x 54 of the 71 x 64 box; the 3.5 px highlighted line
    // then still lies inside the area that WriteRankingPage copies.
    RoundedRect(cr, 15 + 5, 222 + 5, 61, 54, 9);
    SetColour(cr, highlighted ? Colour{1.0, 0.4, 0.35} : Colour{0.8, 0.18, 0.15});
    cairo_fill_preserve(cr);
    SetColour(cr, highlighted ? Colour{1, 0.9, 0.2} : Colour{0.35, 0.05, 0.05});
    cairo_set_line_width(cr, highlighted ? 3.5 : 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 15 + 24, 222 + 20);
    cairo_line_to(cr, 15 + 47, 222 + 44);
    cairo_move_to(cr, 15 + 47, 222 + 20);
    cairo_line_to(cr, 15 + 24, 222 + 44);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // There is no save and restore here, so the round caps must be undone by hand or later strokes
    // on this context would get them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void DrawField(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, 6);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.5, 0.62);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The online form's panel, 480 x 300, drawn at (160, 20): login typed at panel
// (32, 60), password stars at (32, 156), submit at (349, 221), cancel at (15, 222).
cairo_surface_t* RenderFormPanel(int language, bool cancelLit) {
    // The caller destroys the returned surface. Cancel is the one button with a highlighted state
    // here; the submit button is drawn normal, and its lit look comes from the ranking sheet.
    cairo_surface_t* s = NewSurface(480, 300);
    cairo_t* cr = cairo_create(s);
    RoundedRect(cr, 1, 1, 478, 298, 14);
    cairo_set_source_rgb(cr, 0.93, 0.96, 1.0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.3, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    FitFontSize(cr, Face::Bold, kFormTitle.text[language], 440, 20);
    DrawCenteredText(cr, kFormTitle.text[language], 240, 22, 0.1, 0.2, 0.45);
    SetFont(cr, Face::Bold, 13);
    cairo_text_extents_t e;
    cairo_text_extents(cr, kLoginLabel.text[language], &e);
    // The text is drawn centred, so adding half the advance puts the label's left end at x 32:
    // with an advance of 50 the centre is 57.
    DrawCenteredText(cr, kLoginLabel.text[language], 32 + e.x_advance / 2, 43, 0.3, 0.35, 0.5);
    cairo_text_extents(cr, kPasswordLabel.text[language], &e);
    DrawCenteredText(cr, kPasswordLabel.text[language], 32 + e.x_advance / 2, 139, 0.3, 0.35, 0.5);
    DrawField(cr, 24, 52, 432, 44);
    DrawField(cr, 24, 148, 432, 44);
    DrawRegisterButton(cr, 349, 221, language, false);
    DrawCancel(cr, cancelLit);
    cairo_destroy(cr);
    return s;
}

// Draws the 800 x 600 page in its plain state except for the back button, which backLit switches;
// WriteRankingPage calls it twice and takes just that button from the lit copy.
void DrawRankingPage(cairo_t* cr, int language, bool backLit) {
    DrawSeaside(cr, 800, 600, 260, 380);
    SetFont(cr, Face::Bold, 44);
    FitFontSize(cr, Face::Bold, kRankingTitle.text[language], 440, 48);
    DrawCenteredText(cr, kRankingTitle.text[language], 320, 100, 1, 0.86, 0.3, 3, 0.5, 0.2, 0.05);
    // The guest book page behind the ten rows (y 206 + 27 i, 26 px at scale 1.3).
    RoundedRect(cr, 100, 152, 548, 336, 12);
    cairo_set_source_rgb(cr, 0.99, 0.96, 0.86);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.5, 0.32, 0.16);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Shades rows 0, 2, 4, 6 and 8; each stripe starts 2 px above its row's text at 206 + 27 * i.
    for (int i = 0; i < 10; i += 2) {
        cairo_rectangle(cr, 112, 204 + 27 * i, 524, 27);
        cairo_set_source_rgba(cr, 0.85, 0.75, 0.5, 0.3);
        cairo_fill(cr);
    }
    const int columnX[3] = {142, 202, 552};
    SetFont(cr, Face::Bold, 14);
    for (int c = 0; c < 3; ++c) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, kRankingColumns[c].text[language], &e);
        DrawCenteredText(cr, kRankingColumns[c].text[language], columnX[c] + e.x_advance / 2, 182,
                         0.5, 0.32, 0.16);
    }
    cairo_move_to(cr, 112, 198);
    cairo_line_to(cr, 636, 198);
    cairo_set_source_rgb(cr, 0.5, 0.32, 0.16);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    DrawRegisterButton(cr, 575, 77, language, false);
    DrawBackButton(cr, 652, 421, backLit);
}

// Indexed by the same language number as the text tables, so the order here must follow theirs.
const char* const kRankingFiles[kLanguageCount] = {"rangliste_de.png", "rangliste_en.png",
                                                   "rangliste_fr.png", "rangliste_it.png",
                                                   "rangliste_sp.png", "rangliste_ru.png"};

// Builds one sheet: the page fills the top 600 px, and below it lie the highlighted back button,
// the highlighted register button, the form's panel and the highlighted cancel button. The last
// ends at 933 + 64 = 997, which gives the sheet its height.
void WriteRankingPage(int language, const std::string& path) {
    cairo_surface_t* out = NewSurface(800, 997);
    cairo_surface_t* lit = NewSurface(800, 600);
    cairo_t* cr = cairo_create(out);
    DrawRankingPage(cr, language, false);
    // Register online, also the form's submit (10, 790) 117 x 67.
    DrawRegisterButton(cr, 10, 790, language, true);
    cairo_destroy(cr);
    cr = cairo_create(lit);
    DrawRankingPage(cr, language, true);
    cairo_destroy(cr);
    // The button is cut from a fully drawn lit page, so it brings along the background that
    // surrounds it on the page.
    CopyRect(lit, 652, 421, 138, 169, out, 10, 610);
    cairo_surface_t* panel = RenderFormPanel(language, false);
    cairo_surface_t* panelLit = RenderFormPanel(language, true);
    CopyRect(panel, 0, 0, 480, 300, out, 160, 610);
    CopyRect(panelLit, 15, 222, 71, 64, out, 9, 933);
    SavePicture(out, path);
    cairo_surface_destroy(panelLit);
    cairo_surface_destroy(panel);
    cairo_surface_destroy(lit);
    cairo_surface_destroy(out);
}

// The name OK button (575, 77) 117 x 67.
void DrawNameOk(cairo_t* cr, bool highlighted) {
    RoundedRect(cr, 575 + 5, 77 + 5, 107, 57, 10);
    SetColour(cr, highlighted ? Colour{0.4, 0.9, 0.4} : Colour{0.15, 0.62, 0.25});
    cairo_fill_preserve(cr);
    SetColour(cr, highlighted ? Colour{1, 0.95, 0.3} : Colour{0.05, 0.3, 0.1});
    cairo_set_line_width(cr, highlighted ? 3.5 : 2);
    cairo_stroke(cr);
    SetFont(cr, Face::Bold, 28);
    DrawCenteredText(cr, "OK", 575 + 48, 77 + 34, 1, 1, 1);
    cairo_move_to(cr, 575 + 74, 77 + 34);
    cairo_line_to(cr, 575 + 82, 77 + 43);
    cairo_line_to(cr, 575 + 96, 77 + 23);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Leaves the area under the name field bare: GenerateRankingPages copies the keyboard there, from
// (124, 231) to (691, 456), inside the paper that ends at (700, 470).
void DrawNameEntryPage(cairo_t* cr, bool okLit) {
    DrawSeaside(cr, 800, 600, 250, 360);
    RoundedRect(cr, 100, 150, 600, 320, 14);
    cairo_set_source_rgb(cr, 0.99, 0.96, 0.86);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.5, 0.32, 0.16);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    SetFont(cr, Face::Bold, 52);
    DrawCenteredText(cr, "TOP 10!", 330, 92, 1, 0.86, 0.3, 3, 0.5, 0.2, 0.05);
    DrawTrophyIcon(cr, 160, 90);
    // The name is printed at (192, 168), 30 px high at scale 1.5.
    DrawField(cr, 178, 160, 444, 44);
    DrawNameOk(cr, okLit);
}

}  // namespace

// One closed outline, traced clockwise from the left end of the rim and mirrored about cx, 44 px
// wide and 52 high around the centre.
void DrawTrophyIcon(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_move_to(cr, cx - 22, cy - 26);
    cairo_line_to(cr, cx + 22, cy - 26);
    cairo_curve_to(cr, cx + 22, cy + 4, cx + 8, cy + 12, cx + 4, cy + 12);
    cairo_line_to(cr, cx + 4, cy + 20);
    cairo_line_to(cr, cx + 12, cy + 26);
    cairo_line_to(cr, cx - 12, cy + 26);
    cairo_line_to(cr, cx - 4, cy + 20);
    cairo_line_to(cr, cx - 4, cy + 12);
    cairo_curve_to(cr, cx - 8, cy + 12, cx - 22, cy + 4, cx - 22, cy - 26);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.75, 0.12);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.28, 0.05);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Writes the language pages first, then the two keyboard pictures. The plain keyboard stays in
// memory to be copied into the name-entry page as well, which keeps the printed keys aligned with
// the highlighted ones.
void GenerateRankingPages(const Options& options) {
    const std::string screens = options.outDir + "/gfx/screens/";
    for (int language = 0; language < kLanguageCount; ++language)
        WriteRankingPage(language, screens + kRankingFiles[language]);

    cairo_surface_t* keyboard = RenderKeyboard(false);
    cairo_surface_t* keyboardLit = RenderKeyboard(true);
    SavePicture(keyboard, screens + "keyboard_main.png");
    SavePicture(keyboardLit, screens + "keyboard_hilighted.png");

    // The name-entry page carries the keyboard at (124, 231).
    cairo_surface_t* out = NewSurface(800, 857);
    cairo_surface_t* lit = NewSurface(800, 600);
    cairo_t* cr = cairo_create(out);
    DrawNameEntryPage(cr, false);
    cairo_destroy(cr);
    cr = cairo_create(lit);
    DrawNameEntryPage(cr, true);
    cairo_destroy(cr);
    CopyRect(keyboard, 0, 0, kKeyboardW, kKeyboardH, out, 124, 231);
    // The highlighted OK button goes below the page at (10, 790), where the ranking pages hold the
    // highlighted register button; 790 + 67 gives the height 857.
    CopyRect(lit, 575, 77, 117, 67, out, 10, 790);
    SavePicture(out, screens + "rangliste_eingabe.png");
    cairo_surface_destroy(lit);
    cairo_surface_destroy(out);
    cairo_surface_destroy(keyboardLit);
    cairo_surface_destroy(keyboard);
}

}  // namespace contentgen::frontend
