#pragma once
#include <string>
#include <vector>

#include "engine/media/rect.h"

class Texture;

// A bitmap font: glyph i of the picture is the character with code 32 + i.
class Font {
  public:
    virtual ~Font() = default;

    // Appends one glyph per "char" element of the font file; throws Error.
    void Load(const std::string& xmlPath);
    // printf-style text, at most 255 characters, its top-left corner at (x, y).
    bool Print(float x, float y, float scale, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    // How far Print advances over text.
    float Measure(const char* text, float scale) const;
    // printf-style text centred on the 800-pixel screen.
    bool PrintCentered(float y, float scale, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // The glyph of a text byte; null for a byte the table does not cover,
    // which is drawn as nothing and takes no room.
    const Rect* Glyph(unsigned char c) const;

    Texture* texture = nullptr;  // not owned: it belongs to the screen's cache
    std::vector<Rect> glyphs;

  private:
    bool DrawText(float x, float y, float scale, const char* text) const;
};
