// DejaVu Sans through FreeType, and the byte encodings of the texts.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "fonts_texts.h"

namespace contentgen {

namespace {

// Index 0 is the regular face and 1 the bold one, the same mapping that DejaVu uses. The paths are
// absolute, so the generator needs the fonts installed in exactly this folder.
const char* const kFontFiles[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// The faces live for the whole run of the generator.
struct Faces {
    FT_Library library = nullptr;
    cairo_font_face_t* faces[2] = {nullptr, nullptr};
    // Either both faces load or the constructor throws, so DejaVu cannot hand out a null face. The
    // message names the file that failed.
    Faces() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
        for (int i = 0; i < 2; ++i) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, kFontFiles[i], 0, &face) != 0)
                throw std::runtime_error(std::string("cannot load font ") + kFontFiles[i]);
            // Cairo does not take ownership of the FreeType face. It must stay open as long as the
            // cairo face is in use, which is why neither it nor the library is released here.
            faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
        }
    }
};

// Windows-1252 characters of 0x80-0x9F; 0 where the code page has none.
const char32_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Indexed by code point minus 0x410: 32 capitals, then the 32 small letters in the same order. Щ
// is 0x429, so index 25 gives "Shch". The hard and soft signs map to empty strings and vanish. Ё
// and ё lie outside this run and are handled by ToAsciiTransliteration itself.
const char* const kCyrillicLatin[64] = {
    "A", "B", "V", "G", "D", "E",  "Zh", "Z",  "I",  "Y",    "K", "L", "M", "N", "O",  "P",
    "R", "S", "T", "U", "F", "Kh", "Ts", "Ch", "Sh", "Shch", "",  "Y", "",  "E", "Yu", "Ya",
    "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "y",    "k", "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"};

// The last resort of ToWindows1251. One character may become two, as ä gives "ae", or none, as ¡
// is dropped, so the result can differ in length from the input.
std::string Fold(char32_t c) {
    // Latin letters with accents written without them, for the Cyrillic code page.
    static const struct {
        char32_t c;
        const char* s;
    } kFolds[] = {{U'ä', "ae"}, {U'ö', "oe"}, {U'ü', "ue"}, {U'Ä', "Ae"}, {U'Ö', "Oe"},
                  {U'Ü', "Ue"}, {U'ß', "ss"}, {U'à', "a"},  {U'á', "a"},  {U'â', "a"},
                  {U'ç', "c"},  {U'è', "e"},  {U'é', "e"},  {U'ê', "e"},  {U'ë', "e"},
                  {U'ì', "i"},  {U'í', "i"},  {U'î', "i"},  {U'ï', "i"},  {U'ñ', "n"},
                  {U'ò', "o"},  {U'ó', "o"},  {U'ô', "o"},  {U'ù', "u"},  {U'ú', "u"},
                  {U'û', "u"},  {U'À', "A"},  {U'É', "E"},  {U'¡', ""},   {U'¿', ""}};
    for (const auto& f : kFolds)
        if (f.c == c) return f.s;
    // A new accented letter in the texts needs an entry above; until then generation stops here
    // instead of writing a wrong byte.
    throw std::runtime_error("no folding for a character of a text");
}

}  // namespace

// The faces load on the first call. If loading throws, the static stays unset and the next call
// tries again. The caller borrows the pointer and must not destroy it.
cairo_font_face_t* DejaVu(Face face) {
    static Faces faces;
    return faces.faces[face == Face::Bold ? 1 : 0];
}

void SetFont(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, DejaVu(face));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // With metric hinting off, advances stay fractional and grow evenly with the size, which suits
    // the half-point steps of FitFontSize.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Tries sizes downwards in steps of 0.5 and leaves the context set to the size it returns, so the
// text can be drawn straight afterwards. From 10 it measures 10, 9.5 and so on to 6.5; 6 is the
// floor.
double FitFontSize(cairo_t* cr, Face face, const std::string& text, double maxWidth,
                   double maxSize) {
    double size = maxSize;
    for (; size > 6; size -= 0.5) {
        SetFont(cr, face, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        // Both widths count, because the ink of slanted or overhanging letters can be wider than
        // the advance.
        if (e.x_advance <= maxWidth && e.width <= maxWidth) break;
    }
    // Needed when the loop runs out, since the context then still has the last size tried, or none
    // if maxSize was 6 or less.
    SetFont(cr, face, size);
    return size;
}

void DrawCenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double r,
                      double g, double b, double outlineWidth, double outR, double outG,
                      double outB) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_text_extents_t cap;
    cairo_text_extents(cr, "H", &cap);
    // Centres the visible ink: with a bearing of 2 and a width of 40, the pen starts 22 left of
    // cx. The height of "H" sets the baseline below, so labels with and without descenders line
    // up.
    const double x = cx - (e.x_bearing + e.width / 2);
    const double y = cy + cap.height / 2;
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        cairo_set_source_rgb(cr, outR, outG, outB);
        // Half of a stroke falls inside the letter and is covered by the fill, so double the width
        // leaves outlineWidth visible outside.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    cairo_restore(cr);
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) throw std::runtime_error("bad UTF-8 in a text");
        // The mask keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3
        // following bytes. For é, bytes C3 A9, this gives 3, and the loop makes (3 << 6) | 0x29 =
        // 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(text[i + k]);
            if ((n >> 6) != 2) throw std::runtime_error("bad UTF-8 in a text");
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

std::string ToLatin1(const std::string& utf8) {
    std::string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Control characters, line breaks included, are refused as well, so a text must be a
        // single line.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0xFF)
            throw std::runtime_error("a text has a character outside ISO-8859-1: " + utf8);
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// The letters from А to я keep their order in both codes, so one offset converts them: Я, 0x42F,
// becomes 0xDF. Ё and ё sit apart and have their own branches.
std::string ToWindows1251(const std::string& utf8) {
    std::string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c >= 0x20 && c < 0x7F)
            out.push_back(static_cast<char>(c));
        else if (c >= 0x410 && c <= 0x44F)
            out.push_back(static_cast<char>(0xC0 + (c - 0x410)));
        else if (c == 0x401)
            out.push_back(static_cast<char>(0xA8));
        else if (c == 0x451)
            out.push_back(static_cast<char>(0xB8));
        else
            out += Fold(c);
    }
    return out;
}

std::string ToAsciiTransliteration(const std::string& utf8) {
    std::string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c >= 0x20 && c < 0x7F)
            out.push_back(static_cast<char>(c));
        else if (c >= 0x410 && c <= 0x44F)
            out += kCyrillicLatin[c - 0x410];
        else if (c == 0x401)
            out += "Yo";
        else if (c == 0x451)
            out += "yo";
        else
            throw std::runtime_error("no transliteration for a character of " + utf8);
    }
    return out;
}

char32_t GlyphCharacter(unsigned char b) {
    // This range must be tested first, because the final return passes a byte through as its own
    // code point, which holds for ASCII and from 0xA0 up.
    if (b >= 0x80 && b < 0xA0) return kWindows1252High[b - 0x80];
    if (b < 0x20 || b == 0x7F) return 0;
    return b;
}

}  // namespace contentgen
