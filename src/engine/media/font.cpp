/*
 * Reads glyph boxes from an XML file and uses them to measure and draw text. Print and
 * PrintCentered format into a local buffer and hand it to DrawText. Measure and DrawText share
 * Glyph and Advance, so measured and drawn widths agree. The order of the "char" elements decides
 * which character each box serves, so an element left out shifts all those after it.
 */
#include "engine/media/font.h"

#include <tinyxml.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/screen_size.h"
#include "engine/media/texture.h"
#include "engine/media/xml_file.h"

namespace {

// Reads one integer attribute; a missing or non-numeric one keeps the value
// of the previous glyph.
void ReadAttribute(const TiXmlElement* e, const char* name, int& value) {
    int v;
    if (e->QueryIntAttribute(name, &v) == TIXML_SUCCESS) value = v;
}

// Inclusive box edge to exclusive, without overflowing at the int limit.
int32_t PastEdge(int v) {
    // A box from 10 to an inclusive 19 becomes 10 to 20, so that right minus left gives its width
    // of 10.
    return v == INT32_MAX ? v : v + 1;
}

}  // namespace

void Font::Load(const std::string& xmlPath) {
    TiXmlDocument document;
    if (!LoadXmlFile(document, xmlPath))
        throw Error("Error while loading XML file \"%s\"", xmlPath.c_str());
    const TiXmlElement* root = document.FirstChildElement("font");
    if (!root) throw Error("Error while parsing XML file \"%s\"", xmlPath.c_str());

    // A first glyph without some attribute starts from 0 there.
    int left = 0, top = 0, right = 0, bot = 0;
    for (const TiXmlElement* c = root->FirstChildElement("char"); c;
         c = c->NextSiblingElement("char")) {
        ReadAttribute(c, "left", left);
        ReadAttribute(c, "top", top);
        ReadAttribute(c, "right", right);
        ReadAttribute(c, "bot", bot);
        // Nothing is cleared beforehand: a second Load would append behind the first set, and
        // lookups would still find the first.
        glyphs.push_back({left, top, PastEdge(right), PastEdge(bot)});
    }
}

const Rect* Font::Glyph(unsigned char c) const {
    if (c < 32) return nullptr;
    // For example 'A', code 65, is glyph 33.
    size_t i = c - 32u;
    return i < glyphs.size() ? &glyphs[i] : nullptr;
}

namespace {
float Advance(const Rect& g, float scale) {
    // Widened to 64 bits so that extreme edges cannot overflow. The absolute value makes a box
    // with swapped edges still advance to the right.
    return static_cast<float>(std::llabs(static_cast<int64_t>(g.right) - g.left)) * scale;
}
}  // namespace

bool Font::DrawText(float x, float y, float scale, const char* text) const {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const Rect* g = Glyph(*p);
        // Skipped before the texture is checked, so text without any covered byte succeeds even
        // with no texture. A failed draw stops the text, leaving the glyphs before it drawn.
        if (!g) continue;
        if (!texture || !texture->Draw(g, x, y, scale, 1.0f, false, false)) return false;
        x += Advance(*g, scale);
    }
    return true;
}

float Font::Measure(const char* text, float scale) const {
    float width = 0.0f;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (const Rect* g = Glyph(*p)) width += Advance(*g, scale);
    return width;
}

bool Font::Print(float x, float y, float scale, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A formatting failure becomes empty text, which draws nothing and returns true.
    if (n < 0) text[0] = 0;
    return DrawText(x, y, scale, text);
}

// The text is formatted first because its width sets the start: 200 pixels wide begins at 400 -
// 100 = 300.
bool Font::PrintCentered(float y, float scale, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) text[0] = 0;
    // The centre is the screen's, whatever the display's size.
    return DrawText(static_cast<float>(kScreenCentreX) - Measure(text, scale) * 0.5f, y, scale,
                    text);
}
