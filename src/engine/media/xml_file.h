#pragma once
#include <string>

class TiXmlDocument;

// Text and font files larger than this, or nested deeper than
// kMaxXmlDepth, are refused before the XML reader sees them: the reader
// holds the whole file and recurses once per level.
constexpr long kMaxXmlBytes = 16l << 20;
constexpr int kMaxXmlDepth = 256;

// The deepest element nesting of an XML text (comments, CDATA, processing
// instructions and quoted attribute values are skipped).
int XmlDepth(const std::string& text);

// Loads the file into the document with the reader's default settings;
// false when it is missing, too large, too deep or not well formed.
bool LoadXmlFile(TiXmlDocument& document, const std::string& path);
