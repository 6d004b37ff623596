// The HUD and menu fonts with their glyph tables, the two texts files and QOR.ini.
#include "fonts_texts.h"

#include <cmath>
#include <string>

#include "common.h"
#include "generators.h"

namespace contentgen {

namespace {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 255;  // every byte a text can hold has a glyph
constexpr unsigned char kCaretCode = 182;

struct FontStyle {
    Face face;
    double size;
    int cellHeight;   // every glyph box has this height
    double baseline;  // from the box top
    double outline;   // stroke outside the letters, 0 for none
    double fill[3];
    double outlineColour[3];
    bool textCaret;  // code 182 is the menu's text caret, not a pilcrow
    bool hardAlpha;  // the picture is loaded with 1-bit alpha
    int atlasWidth;
};

// The HUD font: bold yellow letters with a dark rim, readable over the beach.
// Its cell puts the digits' middle level with the time and score boxes when
// printed at y -5, and a digit's advance stays below 22 px so "%07i" from x 640
// ends on the screen.
const FontStyle kHudFont = {Face::Bold,        26.0,  58,   49.0, 1.5, {1.0, 0.92, 0.3},
                            {0.22, 0.1, 0.03}, false, true, 512};
// The menu font: dark blue on the light panels, 20 px boxes so ranking rows
// 27 px apart at scale 1.3 do not touch.
const FontStyle kMenuFont = {Face::Regular,     15.0,      20,   15.0,  0.0,
                             {0.07, 0.11, 0.3}, {0, 0, 0}, true, false, 512};

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

struct GlyphBox {
    int left, top, width;
};

void WriteFont(const FontStyle& style, const std::string& pngPath, const std::string& xmlPath) {
    // Measure every glyph first, then pack the boxes row by row.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* pc = cairo_create(probe);
    SetFont(pc, style.face, style.size);
    const int pad = static_cast<int>(std::ceil(style.outline));
    std::vector<int> widths;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const char32_t c = GlyphCharacter(static_cast<unsigned char>(code));
        int w;
        if (style.textCaret && code == kCaretCode) {
            w = 4;
        } else if (c == 0) {
            w = static_cast<int>(std::lround(style.size * 0.5)) + 2 * pad;
        } else {
            cairo_text_extents_t e;
            cairo_text_extents(pc, Utf8(c).c_str(), &e);
            w = static_cast<int>(std::ceil(e.x_advance + 2 * style.outline));
        }
        widths.push_back(w < 2 ? 2 : w);
    }
    cairo_destroy(pc);
    cairo_surface_destroy(probe);

    std::vector<GlyphBox> boxes;
    int x = 1, y = 1;
    for (int w : widths) {
        if (x + w + 1 > style.atlasWidth) {
            x = 1;
            y += style.cellHeight + 2;
        }
        boxes.push_back({x, y, w});
        x += w + 2;
    }
    const int height = y + style.cellHeight + 1;

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, style.atlasWidth, height);
    cairo_t* cr = cairo_create(surface);
    SetFont(cr, style.face, style.size);
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<font>\n";
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const GlyphBox& b = boxes[code - kFirstCode];
        const char32_t c = GlyphCharacter(static_cast<unsigned char>(code));
        cairo_save(cr);
        cairo_rectangle(cr, b.left, b.top, b.width, style.cellHeight);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, style.fill[0], style.fill[1], style.fill[2]);
        if (style.textCaret && code == kCaretCode) {
            cairo_rectangle(cr, b.left + 1, b.top + 2, 2, style.baseline + 1);
            cairo_fill(cr);
        } else if (c == 0) {
            // No character in the code page: a small hollow box.
            cairo_rectangle(cr, b.left + pad + 1.5, b.top + style.baseline - style.size * 0.6,
                            b.width - 2 * pad - 3, style.size * 0.6);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        } else if (c != U' ' && c != 0xA0) {
            cairo_move_to(cr, b.left + style.outline, b.top + style.baseline);
            cairo_text_path(cr, Utf8(c).c_str());
            if (style.outline > 0) {
                cairo_set_source_rgb(cr, style.outlineColour[0], style.outlineColour[1],
                                     style.outlineColour[2]);
                cairo_set_line_width(cr, style.outline * 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
                cairo_set_source_rgb(cr, style.fill[0], style.fill[1], style.fill[2]);
            }
            cairo_fill(cr);
        }
        cairo_restore(cr);
        xml += "  <char left=\"" + std::to_string(b.left) + "\" top=\"" + std::to_string(b.top) +
               "\" right=\"" + std::to_string(b.left + b.width - 1) + "\" bot=\"" +
               std::to_string(b.top + style.cellHeight - 1) + "\"/>\n";
    }
    xml += "</font>\n";
    cairo_destroy(cr);
    SavePng(surface, pngPath, true, style.hardAlpha);
    cairo_surface_destroy(surface);
    WriteFileText(xmlPath, xml);
}

std::string XmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out.push_back(c);
    }
    return out;
}

// The loader fills language slot 3 from <it> and slot 4 from <sp>.
const char* const kLanguageElements[kLanguageCount] = {"ge", "en", "fr", "it", "sp", "ru"};
// Written in the file's customary element order.
const int kElementOrder[kLanguageCount] = {kGerman,  kEnglish, kFrench,
                                           kSpanish, kItalian, kRussian};

// texts.xml carries the Latin languages in ISO-8859-1 (one HUD glyph per
// byte) and Russian in Latin letters; texts_ru.xml carries Russian in
// Windows-1251 and the Latin languages without accents, which that code page
// lacks.
void WriteTexts(const std::string& path, bool cyrillic) {
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"") +
                      (cyrillic ? "windows-1251" : "ISO-8859-1") + "\"?>\n<text>\n";
    for (int take = 0; take < kTakeCount; ++take) {
        xml += "  <take id=\"" + std::to_string(take) + "\">\n";
        for (int language : kElementOrder) {
            const std::string utf8 = kGameTexts[take].text[language];
            const std::string bytes = cyrillic               ? ToWindows1251(utf8)
                                      : language == kRussian ? ToAsciiTransliteration(utf8)
                                                             : ToLatin1(utf8);
            xml += std::string("    <") + kLanguageElements[language] + ">" + XmlEscape(bytes) +
                   "</" + kLanguageElements[language] + ">\n";
        }
        xml += "  </take>\n";
    }
    xml += "</text>\n";
    WriteFileText(path, xml);
}

}  // namespace

void GenerateFontsAndTexts(const Options& options) {
    const std::string& out = options.outDir;
    WriteFont(kHudFont, out + "/gfx/misc/font.png", out + "/gfx/misc/font.xml");
    WriteFont(kMenuFont, out + "/gfx/misc/font_arial.png", out + "/gfx/misc/font_arial.xml");
    WriteTexts(out + "/texts/texts.xml", false);
    WriteTexts(out + "/texts/texts_ru.xml", true);
    WriteFileText(out + "/QOR.ini", std::string("[sound]\nmusic=") + (options.music ? "1" : "0") +
                                        "\n[video]\nvideo=" + (options.video ? "1" : "0") + "\n");
}

}  // namespace contentgen
