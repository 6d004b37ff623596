#pragma once
#include <cstddef>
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

// TinyXML 2.6 reads up to three bytes past the end of a text that ends
// inside a UTF-8 sequence (it steps over the whole sequence, terminator
// and all). Its own LoadFile holds the file in a buffer of exactly the
// file's size, so the loader parses a copy of its own instead, followed by
// this many zero bytes.
constexpr size_t kXmlPadding = 8;

// A file's bytes as LoadFile would hand them to the parser (CR LF and lone
// CR made LF, the text ending at its first zero byte), followed by
// kXmlPadding zero bytes.
std::string PaddedXmlText(const std::string& fileBytes);

// Parses a text that ends in kXmlPadding zero bytes (PaddedXmlText's) into
// the document with the reader's default settings; false when it is not
// well formed.
bool ParsePaddedXml(TiXmlDocument& document, const char* padded);
