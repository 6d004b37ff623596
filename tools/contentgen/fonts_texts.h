#pragma once
// Typefaces, byte encodings and the translated texts shared by the fonts, the
// texts files and the front-end pictures.
#include <cairo.h>

#include <string>

namespace contentgen {

// Language indexes as the game numbers them.
enum Language { kGerman, kEnglish, kFrench, kItalian, kSpanish, kRussian, kLanguageCount };

// One text in the six languages, UTF-8, by language index.
struct Translated {
    const char* text[kLanguageCount];
};

// The in-game messages, by their position in the texts files.
constexpr int kTakeCount = 23;
extern const Translated kGameTexts[kTakeCount];

// Menu labels.
extern const Translated kTooltipTexts[6];    // start, quit, ranking, credits, music on, music off
extern const Translated kResultTexts[7][2];  // registration results 0-6: headline, detail
extern const Translated kRankingTitle;
extern const Translated kRankingColumns[3];  // rank, name, score
extern const Translated kRegisterLabel;      // register online / submit
extern const Translated kFormTitle;
extern const Translated kLoginLabel;
extern const Translated kPasswordLabel;
extern const Translated kLanguageNames;  // each language's name in itself

// DejaVu Sans from the system's font folder, loaded once; throws when missing.
enum class Face { Regular, Bold };
cairo_font_face_t* DejaVu(Face face);
// Selects the face and size with fixed rendering options (grey antialiasing,
// no hinting) so the pictures come out the same on every run.
void SetFont(cairo_t* cr, Face face, double size);
// Largest size up to maxSize at which text fits into maxWidth.
double FitFontSize(cairo_t* cr, Face face, const std::string& text, double maxWidth,
                   double maxSize);
// Draws text centred on (cx, cy) by its advance and the capital height; with
// outlineWidth > 0 the outline is stroked under the fill.
void DrawCenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double r,
                      double g, double b, double outlineWidth = 0, double outR = 0, double outG = 0,
                      double outB = 0);

// Text conversions; each throws std::runtime_error for a character it cannot write.
std::u32string DecodeUtf8(const std::string& text);
std::string ToLatin1(const std::string& utf8);       // ISO-8859-1 bytes
std::string ToWindows1251(const std::string& utf8);  // Cyrillic bytes; Latin accents folded
std::string ToAsciiTransliteration(const std::string& utf8);  // Cyrillic in Latin letters
// The character that byte b stands for in the fonts' glyph tables (Windows-1252,
// which is ISO-8859-1 with printable characters in 0x80-0x9F); 0 where none.
char32_t GlyphCharacter(unsigned char b);

}  // namespace contentgen
