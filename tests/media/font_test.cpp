/*
 * Loads small font files and checks the glyph boxes they give, the widths measured from those
 * boxes and the pixels that printing leaves on the test surface. FontEnv supplies the picture,
 * Load fills the glyphs, and Print needs both before it can draw text. Drawn boxes everything that
 * is not black, so a test that prints a second time clears the frame first. The later tests feed
 * in missing attributes, broken files and boxes outside the picture.
 */
#include "engine/media/font.h"

#include <gtest/gtest.h>

#include "engine/media/texture.h"
#include "media_env.h"

namespace {

// A font picture: A (code 65) red at x 0..9, B (66) green at 10..21, rows 0..7;
// 'x' (code 120) is one white pixel column at 22. Other glyphs are empty boxes.
struct FontEnv : MediaEnv {
    // The MediaEnv base is constructed first, so the renderer is already open when the picture
    // loads. Colours are written as 0xRRGGBBAA.
    FontEnv() {
        std::string png = testsupport::RgbaPng(32, 8, [](int x, int) {
            if (x < 10) return 0xFF0000FFu;
            if (x < 22) return 0x00FF00FFu;
            if (x == 22) return 0xFFFFFFFFu;
            return 0u;
        });
        picture.LoadFromFile(Write("font.png", png), kFormatA4R4G4B4);
        font.texture = &picture;
    }
    // A font file with a "char" per code from 32 to 32 + count - 1.
    std::string Chars(int count) {
        std::string xml = "<?xml version=\"1.0\"?>\n<font>\n";
        // The file names no codes: a glyph's code is 32 plus its position, so every code needs an
        // element, even those without a picture. A is the 34th element, at index 33.
        for (int code = 32; code < 32 + count; ++code) {
            if (code == 'A')
                xml += "<char left=\"0\" top=\"0\" right=\"9\" bot=\"7\"/>\n";
            else if (code == 'B')
                xml += "<char left=\"10\" top=\"0\" right=\"21\" bot=\"7\"/>\n";
            else if (code == 'x')
                xml += "<char left=\"22\" top=\"0\" right=\"22\" bot=\"7\"/>\n";
            else
                xml += "<char left=\"30\" top=\"0\" right=\"30\" bot=\"0\"/>\n";
        }
        return xml + "</font>\n";
    }
    // Declared before the font that points to it, so the font is destroyed first.
    Texture picture;
    Font font;
};

}  // namespace

TEST(Font, PrintsGlyphAfterGlyph) {
    FontEnv env;
    env.font.Load(env.Write("font.xml", env.Chars(96)));
    ASSERT_EQ(env.font.glyphs.size(), 96u);
    EXPECT_EQ(env.font.glyphs['A' - 32].right, 10);  // exclusive
    // A is 10 wide and B 12, because right is inclusive in the file: (10 + 12) * 2 = 44.
    EXPECT_FLOAT_EQ(env.font.Measure("AB", 2.0f), 44.0f);
    EXPECT_FLOAT_EQ(env.font.Measure("", 2.0f), 0.0f);

    ASSERT_TRUE(env.font.Print(100, 50, 2.0f, "%s", "AB"));
    // At scale 2 A covers x 100..119 and B 120..143, over rows 50..65.
    EXPECT_EQ(env.At(101, 52), kRed565);
    EXPECT_EQ(env.At(118, 52), kRed565);
    EXPECT_EQ(env.At(121, 52), kGreen565);
    EXPECT_EQ(env.At(140, 52), kGreen565);
    MediaEnv::Box b = env.Drawn();
    EXPECT_EQ(std::make_tuple(b.x0, b.y0, b.x1, b.y1), std::make_tuple(100, 50, 143, 65));
    EXPECT_TRUE(env.font.Print(0, 0, 1.0f, "%s", ""));
}

TEST(Font, PrintCenteredCentresOnTheScreen) {
    FontEnv env;
    env.font.Load(env.Write("font.xml", env.Chars(96)));
    // AB is 44 wide at scale 2: from 400 - 22.
    ASSERT_TRUE(env.font.PrintCentered(100, 2.0f, "A%c", 'B'));
    MediaEnv::Box b = env.Drawn();
    EXPECT_EQ(b.x0, 378);
    EXPECT_EQ(b.x1, 421);
    // 200 pixels of x from 300.
    env.Clear();
    ASSERT_TRUE(env.font.PrintCentered(100, 1.0f, "%s", std::string(200, 'x').c_str()));
    b = env.Drawn();
    EXPECT_EQ(b.x0, 300);
    EXPECT_EQ(b.x1, 499);
}

TEST(Font, DrawsAtMost255Characters) {
    FontEnv env;
    env.font.Load(env.Write("font.xml", env.Chars(96)));
    // Each x is one pixel wide, so the width of the drawn box counts the characters: 255 of them
    // from x = 10 end at 264.
    ASSERT_TRUE(env.font.Print(10, 0, 1.0f, "%s", std::string(300, 'x').c_str()));
    MediaEnv::Box b = env.Drawn();
    EXPECT_EQ(b.x0, 10);
    EXPECT_EQ(b.x1, 10 + 254);
}

TEST(Font, BytesWithoutAGlyphDrawNothing) {
    FontEnv env;
    env.font.Load(env.Write("font.xml", env.Chars(40)));  // codes 32 .. 71: A and B, no x
    // The literal is split because a hex escape takes in every hex digit after it, and A is one.
    // Only A has a glyph here, so the other bytes add no width and 10 remains.
    EXPECT_FLOAT_EQ(env.font.Measure("\x01"
                                     "A\x7f\xff"
                                     "x",
                                     1.0f),
                    10.0f);
    // A lands at x = 0 although two bytes precede it: a byte without a glyph does not move the pen
    // either.
    ASSERT_TRUE(env.font.Print(0, 0, 1.0f,
                               "\x01\xff"
                               "A"
                               "\x80"));
    MediaEnv::Box b = env.Drawn();
    EXPECT_EQ(std::make_tuple(b.x0, b.x1), std::make_tuple(0, 9));
    // 40 glyphs cover codes 32..71, so 31 and 72 are the nearest codes outside on either side.
    EXPECT_EQ(env.font.Glyph(31), nullptr);
    EXPECT_EQ(env.font.Glyph(72), nullptr);
    EXPECT_NE(env.font.Glyph(71), nullptr);
}

TEST(Font, MissingAttributesRepeatThePreviousGlyphs) {
    FontEnv env;
    env.font.Load(env.Write("font.xml", R"(<font>
        <char left="1" right="2" bot="3"/>
        <char left="4" top="5" right="6" bot="7"/>
        <!-- a comment takes no code -->
        <other left="99"/>
        <char left="8" right="9" bot="x"/>
        <char/>
    </font>)"));
    // Only char elements count, and the 99 from the other element does not carry over into the
    // glyphs after it.
    ASSERT_EQ(env.font.glyphs.size(), 4u);
    auto t = [](const Rect& r) { return std::make_tuple(r.left, r.top, r.right, r.bottom); };
    EXPECT_EQ(t(env.font.glyphs[0]), std::make_tuple(1, 0, 3, 4));  // no top yet: 0
    EXPECT_EQ(t(env.font.glyphs[1]), std::make_tuple(4, 5, 7, 8));
    // right is 9 + 1 = 10. A bot that is not a number is treated like a missing one, so the 8 of
    // the glyph before stays.
    EXPECT_EQ(t(env.font.glyphs[2]), std::make_tuple(8, 5, 10, 8));  // top and bot kept
    EXPECT_EQ(t(env.font.glyphs[3]), std::make_tuple(8, 5, 10, 8));
}

TEST(Font, BadFontFiles) {
    FontEnv env;
    std::string missing = env.dir.Path() + "/none.xml";
    std::string deep;
    // Nesting this deep must end in the ordinary loading error and not exhaust the stack.
    for (int i = 0; i < 100000; ++i) deep += "<font>";
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // Text that is not well-formed XML gives the loading message; well-formed XML with another
    // root element gives the parsing message.
    std::vector<Case> cases = {
        {"empty", "", "Error while loading XML file \"%s\""},
        {"broken", "<font><char left=\"1\"", "Error while loading XML file \"%s\""},
        {"not xml", "\x89PNG\r\n\x1a\n....", "Error while loading XML file \"%s\""},
        {"nested 100000 deep", deep, "Error while loading XML file \"%s\""},
        {"wrong root", "<text><char left=\"1\"/></text>", "Error while parsing XML file \"%s\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = env.Write(std::string(c.name) + ".xml", c.text);
        char expected[512];
        // The table's error text serves as the format here. A path too long for the buffer would
        // be cut and the comparison would fail.
        std::snprintf(expected, sizeof expected, c.error, path.c_str());
        Font f;
        EXPECT_EQ(ErrorOf([&] { f.Load(path); }), expected);
        // A failed load leaves no glyphs behind.
        EXPECT_TRUE(f.glyphs.empty());
    }
    Font f;
    EXPECT_EQ(ErrorOf([&] { f.Load(missing); }),
              "Error while loading XML file \"" + missing + "\"");
}

TEST(Font, GlyphBoxesOutsideThePictureAreSafe) {
    FontEnv env;
    // The boxes lie before the picture, beyond it, at the limits of a 32-bit int (where right + 1
    // no longer fits), across its edge, and with right and bottom before left and top.
    env.font.Load(env.Write("font.xml", R"(<font>
        <char left="-50" top="-50" right="-10" bot="-10"/>
        <char left="1000" top="1000" right="1010" bot="1010"/>
        <char left="-2147483648" top="-2147483648" right="2147483647" bot="2147483647"/>
        <char left="20" top="4" right="40" bot="20"/>
        <char left="9" top="7" right="0" bot="0"/>
    </font>)"));
    ASSERT_EQ(env.font.glyphs.size(), 5u);
    // These five characters are codes 32 to 36, one for each box above.
    EXPECT_TRUE(env.font.Print(0, 0, 1.0f, " !\"#$"));
    EXPECT_TRUE(env.font.PrintCentered(300, 3.0f, "$#\"! "));
    // The box reaching past the picture draws what lies inside it, and its
    // edge beyond.
    env.Clear();
    // '#' is code 35, the fourth box, which starts at (20, 4). Screen pixel (101, 101) therefore
    // shows picture pixel (21, 5), the last green column.
    EXPECT_TRUE(env.font.Print(100, 100, 1.0f, "#"));
    EXPECT_NE(env.At(101, 101), 0);
}

TEST(Font, PrintWithoutAPictureFails) {
    FontEnv env;
    env.font.Load(env.Write("font.xml", env.Chars(96)));
    Font bare;
    // With the glyphs copied over, the picture is all that this font lacks.
    bare.glyphs = env.font.glyphs;
    EXPECT_FALSE(bare.Print(0, 0, 1.0f, "A"));
    // Empty text has nothing to draw, so it succeeds even without a picture.
    EXPECT_TRUE(bare.Print(0, 0, 1.0f, "%s", ""));
}
