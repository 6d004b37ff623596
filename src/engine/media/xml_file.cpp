/*
 * Loads an XML file into a TinyXML document, checking it before the parser runs. LoadXmlFile reads
 * the bytes, measures their nesting, then parses a normalised and padded copy. Each stage can end
 * the load with false, and the document is not touched until the size and depth checks have
 * passed.
 */
#include "engine/media/xml_file.h"

#include <tinyxml.h>

#include <cstdio>

namespace {

bool ReadSmallFile(const std::string& path, std::string& text) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        // Checked before appending, so the text never grows past the limit; a file of exactly
        // kMaxXmlBytes is accepted.
        if (static_cast<long>(text.size() + n) > kMaxXmlBytes) {
            ok = false;
            break;
        }
        text.append(buffer, n);
    }
    std::fclose(f);
    return ok;
}

}  // namespace

int XmlDepth(const std::string& s) {
    int depth = 0, deepest = 0;
    size_t i = 0, n = s.size();
    auto skipPast = [&](const char* end) {
        size_t at = s.find(end, i);
        // Without an end marker the scan jumps to the end of the text, which stops the outer loop.
        i = at == std::string::npos ? n : at + std::char_traits<char>::length(end);
    };
    while (i < n) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        if (s.compare(i, 4, "<!--") == 0) {
            // Stepping over the opener first keeps its own dashes from being taken for the end, as
            // in "<!-->".
            i += 4;
            skipPast("-->");
        } else if (s.compare(i, 9, "<![CDATA[") == 0) {
            i += 9;
            skipPast("]]>");
        } else if (i + 1 < n && (s[i + 1] == '?' || s[i + 1] == '!')) {
            i += 2;
            skipPast(">");
        } else if (i + 1 < n && s[i + 1] == '/') {
            i += 2;
            skipPast(">");
            // Surplus closing tags leave the depth at zero, so they cannot offset later opening
            // tags.
            if (depth > 0) --depth;
        } else {
            // An opening tag: find its end outside quoted values.
            ++i;
            // A '>' inside quotes does not end the tag: <a b="x>y"> is one opening tag.
            char quote = 0;
            bool selfClosing = false;
            while (i < n) {
                char c = s[i++];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    // i is already past the '>', so i - 2 is the character before it.
                    selfClosing = i >= 2 && s[i - 2] == '/';
                    break;
                }
            }
            // Self-closing elements add no level: <a><b/></a> gives 1, <a><b></b></a> gives 2.
            if (!selfClosing && ++depth > deepest) deepest = depth;
        }
    }
    return deepest;
}

std::string PaddedXmlText(const std::string& fileBytes) {
    std::string text;
    text.reserve(fileBytes.size() + kXmlPadding);
    for (size_t i = 0; i < fileBytes.size() && fileBytes[i] != 0; ++i) {
        if (fileBytes[i] != '\r') {
            text += fileBytes[i];
            continue;
        }
        text += '\n';
        // Skips the LF of a CR LF pair, so that CR LF CR becomes two line feeds, not three.
        if (i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') ++i;
    }
    text.append(kXmlPadding, '\0');
    return text;
}

bool ParsePaddedXml(TiXmlDocument& document, const char* padded) {
    document.Clear();
    document.Parse(padded, nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

bool LoadXmlFile(TiXmlDocument& document, const std::string& path) {
    std::string text;
    if (!ReadSmallFile(path, text)) return false;
    if (XmlDepth(text) > kMaxXmlDepth) return false;
    // The padded temporary lives until the full expression ends, so the pointer stays valid
    // throughout the parse.
    return ParsePaddedXml(document, PaddedXmlText(text).c_str());
}
