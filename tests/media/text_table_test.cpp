/*
 * These tests write XML files of texts and load them into a TextTable, checking which elements
 * become entries, which slot each language lands in and that the bytes come through unaltered. The
 * language number is only an index the reader applies to an entry's texts, so loading neither uses
 * nor changes it. A successful load replaces the entries, while a failed one raises an error and
 * leaves the earlier ones in place. Limits on file size and nesting are tried from outside, and
 * deep nesting that is still allowed from within.
 */
#include "engine/media/text_table.h"

#include <gtest/gtest.h>

#include "media_env.h"

namespace {

// Wrats the entries in the <text> root that Load insists on; files that need another root or none
// are written out by the tests themselves.
std::string Texts(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<text>\n" + body + "</text>\n";
}

}  // namespace

TEST(TextTable, FillsSixLanguageSlotsPerTake) {
    testsupport::TempDir dir;
    std::string path = dir.Write("texts.xml", Texts(R"(
  <take id="7"><ge>Hallo</ge><en>Hello</en><fr>Salut</fr><sp>Hola</sp><it>Ciao</it><ru>Privet</ru></take>
  <!-- between the takes -->
  <other><take id="99"><en>nested</en></take></other>
  <take id="8"><en>first</en><en>second</en><fr/><ge><!-- c --></ge></take>
  <take><it>A &amp; B</it></take>
)"));
    TextTable table;
    EXPECT_EQ(table.language, 0);
    table.language = 2;
    table.Load(path);
    EXPECT_EQ(table.language, 2);  // loading leaves the language alone
    // Three, not four: the entry with id 99 sits inside <other>, and only direct children of the
    // root count.
    ASSERT_EQ(table.takes.size(), 3u);
    const TextEntry& a = *table.takes[0];
    EXPECT_EQ(a.id, 7);
    // Slot 3 is Italian and slot 4 Spanish, as every screen numbers them.
    EXPECT_EQ(a.texts,
              (std::vector<std::string>{"Hallo", "Hello", "Salut", "Ciao", "Hola", "Privet"}));
    const TextEntry& b = *table.takes[1];
    EXPECT_EQ(b.id, 8);
    EXPECT_EQ(b.texts[1], "second");  // the last element of a language wins
    EXPECT_EQ(b.texts[2], "");        // empty tag
    EXPECT_EQ(b.texts[0], "");        // first child not text
    EXPECT_EQ(b.texts[5], "");        // no element at all
    // An entry without an id attribute is kept and gets id 0.
    EXPECT_EQ(table.takes[2]->id, 0);
    // Entities are decoded, so &amp; arrives as a single character.
    EXPECT_EQ(table.takes[2]->texts[3], "A & B");

    table.language = 3;
    EXPECT_EQ(table.takes[0]->texts[table.language], "Ciao");
    table.language = 4;
    EXPECT_EQ(table.takes[0]->texts[table.language], "Hola");
}

TEST(TextTable, KeepsTheBytesOfTheFile) {
    testsupport::TempDir dir;
    // Latin-1 and UTF-8 bytes pass through as they are, CRLF files too.
    std::string path = dir.Write("texts.xml",
                                 "<text>\r\n<take id=\"1\"><ge>Gr\xfc\xdf</ge>"
                                 "<ru>\xd0\x9f\xd1\x80</ru></take>\r\n</text>\r\n");
    TextTable table;
    // The file names no encoding and mixes two, so a parser that checked or converted the text
    // would reject it or change these bytes.
    table.Load(path);
    ASSERT_EQ(table.takes.size(), 1u);
    EXPECT_EQ(table.takes[0]->texts[0], "Gr\xfc\xdf");
    EXPECT_EQ(table.takes[0]->texts[5], "\xd0\x9f\xd1\x80");
}

TEST(TextTable, ALoadReplacesAndAFailedLoadKeepsTheTexts) {
    testsupport::TempDir dir;
    TextTable table;
    table.Load(dir.Write("one.xml", Texts("<take id=\"1\"><en>one</en></take>\n")));
    // The second file has two entries and the table must then hold 2, not 3: nothing of the first
    // load is kept.
    table.Load(dir.Write("two.xml", Texts("<take id=\"2\"><en>two</en></take>\n"
                                          "<take id=\"3\"><en>three</en></take>\n")));
    ASSERT_EQ(table.takes.size(), 2u);
    EXPECT_EQ(table.takes[0]->texts[1], "two");

    std::string deep;
    // Comes to 600,000 bytes, far below 16 MiB, so the size limit is not what turns this file
    // down.
    for (int i = 0; i < 100000; ++i) deep += "<text>";
    // 17 << 20 is 17 MiB of blanks in an otherwise well-formed file, leaving its size as the
    // reason for the refusal.
    std::string big = "<text>" + std::string(17 << 20, ' ') + "</text>";
    std::string missing = dir.Path() + "/none.xml";
    struct Case {
        const char* name;
        std::string path;
        std::string error;
    };
    std::vector<Case> cases;
    // Writes the file and builds the expected error from its path. The format takes exactly one
    // %s, and the finished text must fit in 512 bytes or it is cut off and the comparison fails.
    auto add = [&](const char* name, const std::string& text, const char* format) {
        std::string path = dir.Write(std::string(name) + ".xml", text);
        char expected[512];
        std::snprintf(expected, sizeof expected, format, path.c_str());
        cases.push_back({name, path, expected});
    };
    add("wrong root", "<texts><take id=\"1\"><en>x</en></take></texts>",
        "Missing tag <text> in XML file \"%s\"");
    add("empty", "", "Could not open XML file \"%s\"");
    add("truncated", "<text><take id=\"1\"><en>x</e", "Could not open XML file \"%s\"");
    add("nested 100000 deep", deep, "Could not open XML file \"%s\"");
    add("larger than 16 MiB", big, "Could not open XML file \"%s\"");
    // Added by hand, because add would create the file that has to be absent.
    cases.push_back({"missing", missing, "Could not open XML file \"" + missing + "\""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads into the same table, so a failure that disturbed the two entries shows
        // up under the case that caused it.
        EXPECT_EQ(ErrorOf([&] { table.Load(c.path); }), c.error);
        ASSERT_EQ(table.takes.size(), 2u);
        EXPECT_EQ(table.takes[1]->texts[1], "three");
    }
    table.Clear();
    EXPECT_TRUE(table.takes.empty());
}

TEST(TextTable, NestingWithinTheLimitLoads) {
    testsupport::TempDir dir;
    std::string body = "<take id=\"1\"><en>deep</en></take>";
    // Each round adds one level, putting the inner take beneath 200 <x> elements. The quoted > and
    // /> must not end the tag, and the <y> in the comment must not open an element, or the closing
    // tags would no longer match.
    for (int i = 0; i < 200; ++i) body = "<x a='>' b=\"/>\">" + body + "</x><!-- <y> --><z/>";
    TextTable table;
    table.Load(dir.Write("t.xml", Texts("<take id=\"0\"><en>top</en></take>" + body)));
    ASSERT_EQ(table.takes.size(), 1u);  // takes below other elements are not takes
    EXPECT_EQ(table.takes[0]->texts[1], "top");
}
