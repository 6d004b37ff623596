#include "engine/media/xml_file.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/media/text_table.h"
#include "media_env.h"

namespace {

// Two pages, the second one unreadable: a text copied to the end of the
// first one faults the moment the parser reads a byte past it.
class GuardedText {
  public:
    GuardedText() : page_(sysconf(_SC_PAGESIZE)) {
        void* p =
            mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        memory_ = p == MAP_FAILED ? nullptr : static_cast<char*>(p);
        if (memory_ && mprotect(memory_ + page_, page_, PROT_NONE) != 0) {
            munmap(memory_, 2 * page_);
            memory_ = nullptr;
        }
    }
    ~GuardedText() {
        if (memory_) munmap(memory_, 2 * page_);
    }
    bool Ready() const { return memory_ != nullptr; }
    // The bytes, their last one right before the guard page.
    const char* Place(const std::string& bytes) {
        char* at = memory_ + page_ - bytes.size();
        std::memcpy(at, bytes.data(), bytes.size());
        return at;
    }

  private:
    long page_;
    char* memory_ = nullptr;
};

// Texts the reader could get: every beginning of a document of each kind
// the program reads, cut off anywhere and ending in a byte that starts a
// UTF-8 sequence of two, three or four bytes (or is none).
std::vector<std::string> CutOffTexts() {
    const std::string document =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- caf\xC3\xA9 -->\n"
        "<text>\n <take id=\"1\"><ge>Gr\xC3\xBC\xC3\x9F &amp; &#228;</ge>"
        "<ru a='\xD0\x96'>\xD0\x9F<![CDATA[\xE2\x82\xAC]]></ru><!DOCTYPE x></take>\n"
        " <char left=\"1\" top=\"2\" right=\"3\" bot=\"4\"/></text>\n";
    std::vector<std::string> texts;
    for (size_t cut = 0; cut <= document.size(); ++cut)
        for (char last : {'\xC9', '\xE2', '\xF0', '\xF8', '\xFF', '\x80', '&', '<'})
            texts.push_back(document.substr(0, cut) + last);
    return texts;
}

}  // namespace

// The ten bytes that show TinyXML's overrun: the reader holds the file with
// its terminator only, and the parse runs into the guard page.
TEST(XmlFileDeathTest, TheReaderRunsPastATextEndingInsideAUtf8Sequence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GuardedText guard;
    ASSERT_TRUE(guard.Ready());
    const std::string text("<?xml><e>\xC9", 10);
    EXPECT_DEATH(
        {
            TiXmlDocument document;
            document.Parse(guard.Place(text + '\0'), nullptr, TIXML_DEFAULT_ENCODING);
            std::exit(0);
        },
        "");
}

// The loader's padded copy keeps every read of the parser inside it.
TEST(XmlFileDeathTest, ThePaddedCopyKeepsTheReaderInsideIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GuardedText guard;
    ASSERT_TRUE(guard.Ready());
    const std::vector<std::string> texts = CutOffTexts();
    EXPECT_EXIT(
        {
            for (const std::string& text : texts) {
                TiXmlDocument document;
                ParsePaddedXml(document, guard.Place(PaddedXmlText(text)));
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(XmlFile, PaddedTextIsWhatLoadFileWouldParse) {
    const std::string padding(kXmlPadding, '\0');
    EXPECT_EQ(PaddedXmlText("<a>\r\nb\rc\n\r\r\n</a>"), "<a>\nb\nc\n\n\n</a>" + padding);
    EXPECT_EQ(PaddedXmlText(std::string("<a/>\0<b/>", 9)), "<a/>" + padding);
    EXPECT_EQ(PaddedXmlText(""), padding);
    EXPECT_EQ(PaddedXmlText("x\r"), "x\n" + padding);

    // The same document as TinyXML's own LoadFile makes of the file.
    MediaEnv env;
    const std::vector<std::string> files = {
        "<text>\r\n<take id=\"1\"><ge>Gr\xfc\xdf  zwei\r\nZeilen</ge></take>\r\n</text>\r\n",
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r<font><char left=\"1\" bot='2'/>\r</font>",
        "<a>&amp;&lt;&#65;&#x42;<![CDATA[ x\r\n y ]]><!-- c --></a>",
        "<a><b>",
        "",
        "not xml at all",
        std::string("<a>x</a>\0<b>y</b>", 17),
    };
    for (const std::string& bytes : files) {
        const std::string path = env.Write("f.xml", bytes);
        TiXmlDocument theirs, ours;
        const bool theirsOk = theirs.LoadFile(path.c_str());
        EXPECT_EQ(ParsePaddedXml(ours, PaddedXmlText(bytes).c_str()), theirsOk) << bytes;
        TiXmlPrinter theirText, ourText;
        theirs.Accept(&theirText);
        ours.Accept(&ourText);
        EXPECT_EQ(std::string(ourText.CStr()), std::string(theirText.CStr())) << bytes;
    }
}

// The texts and the fonts go through the loader: such a file is refused as
// any broken one is.
TEST(XmlFile, ATextsFileEndingInsideAUtf8SequenceIsRefused) {
    MediaEnv env;
    const std::string path = env.Write("texts.xml", std::string("<?xml><e>\xC9", 10));
    TextTable table;
    EXPECT_EQ(ErrorOf([&] { table.Load(path); }), "Could not open XML file \"" + path + "\"");
}
