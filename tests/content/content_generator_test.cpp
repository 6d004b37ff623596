// The generator writes every file the game reads, and the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "test_platform.h"

namespace {

namespace fs = std::filesystem;

// Every file of the content folder except score.dat, which the game writes itself.
const char* const kContentFiles[] = {
    "QOR.ini",
    "texts/texts.xml",
    "texts/texts_ru.xml",
    "gfx/misc/font.png",
    "gfx/misc/font.xml",
    "gfx/misc/font_arial.png",
    "gfx/misc/font_arial.xml",
    "gfx/misc/icons.png",
    "gfx/misc/fotos.png",
    "gfx/misc/trophies.png",
    "gfx/misc/alcometer1.png",
    "gfx/misc/alcometer2.png",
    "gfx/misc/alcometer3.png",
    "gfx/misc/alcometer4.png",
    "gfx/layers/layer12_01.png",
    "gfx/layers/layer12_02.png",
    "gfx/layers/layer12_03.png",
    "gfx/layers/layer12_04.png",
    "gfx/layers/layer12_05.png",
    "gfx/layers/layer12_06.png",
    "gfx/layers/layer12_07.png",
    "gfx/layers/layer12_08.png",
    "gfx/layers/layer3_01.png",
    "gfx/layers/layer3_02.png",
    "gfx/layers/layer3_03.png",
    "gfx/layers/layer3_04.png",
    "gfx/layers/layer3_05.png",
    "gfx/layers/layer3_06.png",
    "gfx/textimages/ingame_texts_ru.png",
    "gfx/textimages/menu_auf_zur_pirsch.png",
    "gfx/textimages/menu_schonzeit.png",
    "gfx/textimages/menu_gaestebuch.png",
    "gfx/textimages/menu_schuetzenverein.png",
    "gfx/textimages/menu_musik_an.png",
    "gfx/textimages/menu_musik_aus.png",
    "gfx/objects/weapon_kamera.png",
    "gfx/objects/weapon_wasserblaster.png",
    "gfx/objects/weapon_strohhalm.png",
    "gfx/objects/weapon_wasserbombe.png",
    "gfx/objects/kamerablitz.png",
    "gfx/objects/herzanim.png",
    "gfx/objects/blubberblasen.png",
    "gfx/objects/wasserspritzer.png",
    "gfx/objects/verschwindibus.png",
    "gfx/objects/props1.png",
    "gfx/objects/props2.png",
    "gfx/objects/props3.png",
    "gfx/objects/props_layer1.png",
    "gfx/objects/props_layer2.png",
    "gfx/objects/ziege.png",
    "gfx/objects/ziege_s.png",
    "gfx/objects/spinne_still.png",
    "gfx/objects/spinne_foto.png",
    "gfx/objects/spiegel1_shot.png",
    "gfx/objects/spiegel1_still.png",
    "gfx/objects/spiegel2_shot.png",
    "gfx/objects/spiegel2_still.png",
    "gfx/objects/doenerspiess.png",
    "gfx/objects/haifischflosse_swim.png",
    "gfx/objects/haifischflosse_shot.png",
    "gfx/objects/motorboot.png",
    "gfx/objects/wasserskifahrer.png",
    "gfx/objects/pumpe_shot.png",
    "gfx/objects/pumpe_still.png",
    "gfx/objects/windmuehlenfluegel.png",
    "gfx/characters/pummel1.png",
    "gfx/characters/pummel2.png",
    "gfx/characters/pummel3.png",
    "gfx/characters/karl1.png",
    "gfx/characters/karl2.png",
    "gfx/characters/karl3.png",
    "gfx/characters/oma1.png",
    "gfx/characters/oma2.png",
    "gfx/characters/oma3.png",
    "gfx/characters/chica1.png",
    "gfx/characters/chica2.png",
    "gfx/characters/chica3.png",
    "gfx/characters/chica4.png",
    "gfx/characters/chica5.png",
    "gfx/characters/chica6.png",
    "gfx/characters/chica1_s.png",
    "gfx/characters/chica2_s.png",
    "gfx/characters/chica3_s.png",
    "gfx/characters/chica4_s.png",
    "gfx/characters/chica5_s.png",
    "gfx/characters/chica6_s.png",
    "gfx/characters/hund11.png",
    "gfx/characters/hund12.png",
    "gfx/characters/hund13.png",
    "gfx/characters/hund21.png",
    "gfx/characters/hund22.png",
    "gfx/characters/hund23.png",
    "gfx/characters/macho1.png",
    "gfx/characters/macho2.png",
    "gfx/characters/macho3.png",
    "gfx/characters/macho4.png",
    "gfx/characters/doenerchef1.png",
    "gfx/characters/doenerchef1_s.png",
    "gfx/characters/barkeeper1.png",
    "gfx/characters/barkeeper1_s.png",
    "gfx/characters/ratte.png",
    "gfx/characters/moewe.png",
    "gfx/characters/vogel_gruen.png",
    "gfx/masken/maske_saeule1.png",
    "gfx/masken/maske_saeule2.png",
    "gfx/masken/maske_gebuesch.png",
    "gfx/masken/maske_gebuesch_finca.png",
    "gfx/masken/maske_palme.png",
    "gfx/masken/maske_holzzaun.png",
    "gfx/screens/loading.png",
    "gfx/screens/schiff.png",
    "gfx/screens/splash.png",
    "gfx/screens/menu.png",
    "gfx/screens/rangliste_eingabe.png",
    "gfx/screens/credits.png",
    "gfx/screens/keyboard_main.png",
    "gfx/screens/keyboard_hilighted.png",
    "gfx/screens/rangliste_de.png",
    "gfx/screens/rangliste_en.png",
    "gfx/screens/rangliste_fr.png",
    "gfx/screens/rangliste_it.png",
    "gfx/screens/rangliste_sp.png",
    "gfx/screens/rangliste_ru.png",
    "gfx/screens/error_message_0.png",
    "gfx/screens/error_message_1.png",
    "gfx/screens/error_message_100.png",
    "gfx/screens/error_message_200.png",
    "gfx/screens/error_message_201.png",
    "gfx/screens/error_message_300.png",
    "gfx/screens/error_message_501.png",
    "sound/music/menu01.ogg",
    "sound/music/level01.ogg",
    "sound/music/level02.ogg",
    "sound/music/level03.ogg",
    "sound/music/level04.ogg",
    "sound/music/level05.ogg",
    "sound/music/pause.ogg",
    "sound/music/jingle01.ogg",
    "sound/music/jingle02.ogg",
    "sound/music/jingle03.ogg",
    "sound/sfx/blubb01.wav",
    "sound/sfx/blubb02.wav",
    "sound/sfx/blubb03.wav",
    "sound/sfx/blubb04.wav",
    "sound/sfx/blubb05.wav",
    "sound/sfx/boing02.wav",
    "sound/sfx/camera_empty.wav",
    "sound/sfx/camera_load.wav",
    "sound/sfx/camera_shot.wav",
    "sound/sfx/dame01.wav",
    "sound/sfx/dose01.wav",
    "sound/sfx/dose02.wav",
    "sound/sfx/eimer01.wav",
    "sound/sfx/fensterladen01.wav",
    "sound/sfx/fensterladen02.wav",
    "sound/sfx/fx01.wav",
    "sound/sfx/glas01.wav",
    "sound/sfx/glas02.wav",
    "sound/sfx/glas03.wav",
    "sound/sfx/glas04.wav",
    "sound/sfx/glas05.wav",
    "sound/sfx/glas06.wav",
    "sound/sfx/hey01.wav",
    "sound/sfx/hey02.wav",
    "sound/sfx/hey03.wav",
    "sound/sfx/hey04.wav",
    "sound/sfx/hit01.wav",
    "sound/sfx/hit02.wav",
    "sound/sfx/hund01.wav",
    "sound/sfx/hund03.wav",
    "sound/sfx/husten01.wav",
    "sound/sfx/kiosk01.wav",
    "sound/sfx/kuss01.wav",
    "sound/sfx/moeve01.wav",
    "sound/sfx/moeve02.wav",
    "sound/sfx/moeve03.wav",
    "sound/sfx/money01.wav",
    "sound/sfx/money02.wav",
    "sound/sfx/niessen01.wav",
    "sound/sfx/niessen02.wav",
    "sound/sfx/no01.wav",
    "sound/sfx/ohh01.wav",
    "sound/sfx/ohh02.wav",
    "sound/sfx/ohoh01.wav",
    "sound/sfx/open01.wav",
    "sound/sfx/open02.wav",
    "sound/sfx/platsch01.wav",
    "sound/sfx/platsch02.wav",
    "sound/sfx/radio01.wav",
    "sound/sfx/ratte01.wav",
    "sound/sfx/ruelpser01.wav",
    "sound/sfx/ruelpser02.wav",
    "sound/sfx/spucken01.wav",
    "sound/sfx/spucken02.wav",
    "sound/sfx/treffer_diverse01.wav",
    "sound/sfx/treffer_diverse03.wav",
    "sound/sfx/treffer_diverse04.wav",
    "sound/sfx/treffer_diverse05.wav",
    "sound/sfx/ups01.wav",
    "sound/sfx/wasser06.wav",
    "sound/sfx/wecker01.wav",
    "sound/sfx/wusch01.wav",
    "sound/sfx/button01.wav",
    "sound/sfx/button02.wav",
    "sound/sfx/button03.wav",
    "sound/sfx/button04.wav",
    "video/qorx_2.avi",
};

// Binary mode keeps the bytes free of newline translation, and istreambuf_iterator, unlike
// istream_iterator, does not skip white space. A file that cannot be opened gives an empty string
// instead of an error, so callers check the result for emptiness or a minimum size.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Relative path -> bytes of every file below root.
std::map<std::string, std::string> Snapshot(const std::string& root) {
    // Keyed by relative path, so snapshots of two different roots can be compared entry by entry.
    std::map<std::string, std::string> files;
    // The iterator throws when root does not exist, so the generator's exit status has to be
    // asserted before a snapshot is taken. Directories are passed over, which means an empty one
    // leaves no trace in the map. generic_string() gives forward slashes on every platform, as
    // kContentFiles uses: with root /tmp/x/content, the file /tmp/x/content/gfx/misc/font.png gets
    // the key gfx/misc/font.png.
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).generic_string()] = ReadBytes(e.path());
    return files;
}

// The arguments go into the shell command as they are, so callers put their own single quotes
// around paths and may add redirections. Only standard output is dropped here; error messages
// still reach the test log.
int RunGenerator(const std::string& args) {
    const std::string cmd = std::string("'") + SONNENDECK_CONTENTGEN + "' " + args + " >/dev/null";
    // This is the raw status from std::system, not a plain exit code on every platform, so compare
    // it with zero only.
    return std::system(cmd.c_str());
}

// The runs write to separate temporary folders, so the second cannot pass by finding the first
// one's files. Completeness is checked on the first run alone; the comparison at the end carries
// it over to the second.
TEST(ContentGenerator, TwoRunsWriteTheSameCompleteFolder) {
    testsupport::TempDir first, second;
    // The content subfolder is not created here, so the generator has to make it. A failed run
    // ends the test before Snapshot walks a folder that may not be there.
    ASSERT_EQ(RunGenerator("'" + first.Path() + "/content'"), 0);
    ASSERT_EQ(RunGenerator("'" + second.Path() + "/content'"), 0);
    // Both trees are held in memory in full, sound and video included.
    const auto a = Snapshot(first.Path() + "/content");
    const auto b = Snapshot(second.Path() + "/content");

    for (const char* path : kContentFiles) {
        auto it = a.find(path);
        // This must be an ASSERT, since the next line dereferences the iterator. It also means
        // that the first missing file ends the test.
        ASSERT_NE(it, a.end()) << "missing " << path;
        EXPECT_FALSE(it->second.empty()) << "empty " << path;
    }
    // The count below would catch this file too, but only as a wrong number; this check names it.
    EXPECT_EQ(a.count("score.dat"), 0u) << "the game writes the highscore file itself";
    // Every listed path was found above, so equal counts leave no room for an unlisted file. This
    // relies on the list having no duplicates: a path entered twice would make the list one longer
    // than the folder.
    EXPECT_EQ(a.size(), std::size(kContentFiles)) << "files the game never reads";

    // The loop looks only from the first run to the second. With equal sizes, finding each path of
    // a in b proves that both hold the same set of paths; without this check a file written only
    // by the second run would go unnoticed.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        auto it = b.find(path);
        ASSERT_NE(it, b.end()) << path << " only in the first run";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' binary contents,
        // as EXPECT_EQ would. The loop carries on, so one run of the test reports all differing
        // files.
        EXPECT_TRUE(it->second == bytes) << path << " differs between two runs";
    }
}

// The sheet is made from the content folder of the build directory, which has to be generated
// before this test runs.
TEST(ContentGenerator, ContactSheetShowsTheGeneratedPictures) {
    testsupport::TempDir dir;
    const std::string content = std::string(SONNENDECK_BINARY_DIR) + "/content";
    const std::string out = dir.Path() + "/sheet.png";
    ASSERT_EQ(RunGenerator("--contact-sheet '" + content + "' '" + out + "'"), 0);
    const std::string png = ReadBytes(out);
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, 4 bytes each.
    // Width follows at offset 16 and height at 20, so the reads below need the first 24 bytes.
    ASSERT_GT(png.size(), 24u);
    // Byte 0 of the signature is the non-text value 0x89, so the letters start at 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // 8 cells of 240 across; one row of 256 per 8 pictures.
    auto be32 = [&](size_t at) {
        // Each char passes through uint8_t first, because a signed char would extend its sign over
        // the higher bytes. A width of 1920 is stored as 00 00 07 80, and its last byte would
        // otherwise count as -128 instead of 128. The top byte is widened to uint32_t before its
        // shift, as shifting by 24 could overflow an int.
        return (static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24) |
               (static_cast<uint8_t>(png[at + 1]) << 16) |
               (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
    };
    int pictures = 0;
    // Counted from the folder at any depth, so the expected height follows when pictures are
    // added.
    for (const auto& e : fs::recursive_directory_iterator(content))
        if (e.path().extension() == ".png") ++pictures;
    EXPECT_EQ(be32(16), 8u * 240u);
    // Adding 7 before the integer division rounds up to whole rows: 8 pictures give 15 / 8 = 1 row
    // and height 256, 9 give 16 / 8 = 2 rows and 512. The division has to come before the
    // multiplication.
    EXPECT_EQ(be32(20), static_cast<uint32_t>((pictures + 7) / 8 * 256));

    // A missing source folder must be reported through the exit status. The error text is expected
    // here, so it is silenced. The output path is reused, which does no harm because the first
    // sheet was already read into memory.
    EXPECT_NE(
        RunGenerator("--contact-sheet '" + dir.Path() + "/nothing' '" + out + "' 2>/dev/null"), 0);
}

}  // namespace
