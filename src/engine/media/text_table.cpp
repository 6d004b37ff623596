#include "engine/media/text_table.h"

#include <tinyxml.h>

#include "engine/base/error.h"
#include "engine/media/xml_file.h"

// Slot 3 is Italian and slot 4 Spanish, as the language buttons, the ranking
// pictures and the registration's language codes number them.
const char* const kLanguageElements[kLanguageCount] = {"ge", "en", "fr", "it", "sp", "ru"};

namespace {

// The element's text: its first child when that is text, else empty.
std::string TextOf(const TiXmlElement* e) {
    const TiXmlNode* first = e->FirstChild();
    if (first && first->ToText()) return first->Value();
    return std::string();
}

}  // namespace

void TextTable::Load(const std::string& path) {
    TiXmlDocument document;
    if (!LoadXmlFile(document, path)) throw Error("Could not open XML file \"%s\"", path.c_str());
    const TiXmlElement* root = document.FirstChildElement("text");
    if (!root) throw Error("Missing tag <text> in XML file \"%s\"", path.c_str());

    Clear();
    for (const TiXmlElement* take = root->FirstChildElement("take"); take;
         take = take->NextSiblingElement("take")) {
        auto entry = std::make_unique<TextEntry>();
        take->QueryIntAttribute("id", &entry->id);
        for (int slot = 0; slot < kLanguageCount; ++slot) {
            // The last element of a language wins.
            for (const TiXmlElement* e = take->FirstChildElement(kLanguageElements[slot]); e;
                 e = e->NextSiblingElement(kLanguageElements[slot]))
                entry->texts[slot] = TextOf(e);
        }
        takes.push_back(std::move(entry));
    }
}

void TextTable::Clear() {
    takes.clear();
}
