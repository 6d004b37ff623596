/*
 * Checks what the game loads on entry and what happens when a file is absent or damaged. The first
 * tests enter the game directly and compare the frames shown while loading, the ship's position,
 * the sound banks and the texture cache with fixed expectations. Next, single files are taken away
 * in turn and the text of the thrown error is compared. The last tests run the whole program with
 * one picture replaced, through the menu into the game, and expect either the loader's text in a
 * message box, on stderr and with exit code -1, or a game that plays on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/key_codes.h"
#include "engine/base/error.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_bank.h"
#include "frontend/menu_screen.h"
#include "game/frame_set.h"
#include "game/picture_table.h"
#include "game_fixture.h"
#include "media_fixtures.h"
#include "platform/display_surface.h"
#include "platform/message_box.h"
#include "program_scenario.h"

namespace fs = std::filesystem;

namespace gametest {
namespace {

class Loading : public Game {
  protected:
    // Frames presented while the game loads and starts.
    int StepsOfEntering() {
        const int before = Presented();
        EnterGame();
        return Presented() - before;
    }
    // The last presented frame shows the ship drawn at x: in a row across
    // its hull, the first column that no longer shows the loading picture
    // is the ship's first opaque texel.
    void ExpectShipAt(float x) {
        Texture background, ship;
        // Read as 32 bits, the format the comparison of texels knows.
        background.LoadFromFile(dir_.Path() + "/content/gfx/screens/loading.png", kFormatA8R8G8B8);
        ship.LoadFromFile(dir_.Path() + "/content/gfx/screens/schiff.png", kFormatA4R4G4B4);
        // A row three quarters down the picture; since the ship is drawn at y 330, the same row on
        // the screen is 330 + row.
        const int row = ship.height * 3 / 4;
        int edge = 0;
        while (edge < ship.width && !TexelOpaque(ship, edge, row)) ++edge;
        // The row must hold an opaque texel, or there is no edge to look for.
        ASSERT_LT(edge, ship.width);
        const int expected = static_cast<int>(x) + edge;
        // Stays -1 if nothing differs from the background, which then fails the comparison below.
        // For x 451.55 the first difference is expected at 451 plus the transparent columns on the
        // ship's left.
        int seen = -1;
        for (int sx = 300; sx < 700 && seen < 0; ++sx)
            if (!frontendtest::Near565(ScreenPixel(sx, 330 + row),
                                       TexelAs565(background, sx, 330 + row)))
                seen = sx;
        EXPECT_NEAR(seen, expected, 2) << "the ship drawn at x " << x;
    }
    // Only the ids, in a set, so they compare with the expected ones whatever the order in the
    // bank.
    static std::set<int> MusicIds(const SoundBank& bank) {
        std::set<int> ids;
        for (const auto& [id, slot] : bank.musicIds) ids.insert(id);
        return ids;
    }
};

// The ship moves 1.85 after each step from x 150, so the last frame shows
// it 1.85 short of where the step count leaves it.
float ShipAfter(int steps) {
    float x = 150.0f;
    for (int i = 0; i < steps; ++i) x += 1.85f;
    return x;
}

TEST_F(Loading, TheFourFurtherTracksAndTheirStepsComeWithTheMusicFlag) {
    // The flag adds the tracks 1 to 4, and each costs one step: 164 + 4 = 168.
    const struct {
        int musicFlag;
        int steps;
        std::set<int> ids;
    } cases[] = {{0, 164, {0, 5, 6, 7, 9}}, {1, 168, {0, 1, 2, 3, 4, 5, 6, 7, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "music flag " << c.musicFlag);
        App().musicFlag = c.musicFlag;
        // The display's counter runs on through both cases, so each one measures from its own
        // starting value.
        const int unpaced = Display().unpacedFrames;
        EXPECT_EQ(StepsOfEntering(), c.steps);
        // Each step is shown at once; the game's frames wait for the display again.
        EXPECT_EQ(Display().unpacedFrames - unpaced, c.steps);
        EXPECT_TRUE(Display().paced);
        GameScreen& game = Screen();
        EXPECT_FLOAT_EQ(game.loadingShipX, ShipAfter(c.steps));
        EXPECT_FLOAT_EQ(game.loadingShipY, 330.0f);
        // The position moves on after drawing, so the last frame shows the ship one step behind
        // loadingShipX.
        ExpectShipAt(ShipAfter(c.steps - 1));
        EXPECT_EQ(MusicIds(*game.soundBank), c.ids);
        // The loading pictures live only while loading.
        EXPECT_EQ(game.loadingShip, nullptr);
        EXPECT_EQ(game.loadingBackground, nullptr);
    }
}

TEST_F(Loading, EveryEffectAndPictureIsInTheBanksUnderItsBareName) {
    EnterGame();
    GameScreen& game = Screen();
    EXPECT_EQ(game.soundBank->effects.size(), 62u);
    for (const auto& [name, sound] : game.soundBank->effects) {
        // rfind with position 0 tests for a prefix: every effect whose name starts with "blubb"
        // has three voices, as has the camera shot, and the others have two.
        const bool three = name.rfind("blubb", 0) == 0 || name == "camera_shot.wav";
        EXPECT_EQ(sound->voices.size(), three ? 3u : 2u) << name;
    }
    EXPECT_EQ(game.textureCache->textures.size(), 97u);
    // The formats the pixel tests read, and the two without alpha.
    const struct {
        const char* name;
        int format;
    } formats[] = {
        {"layer12_08.png", kFormatA8R8G8B8},         {"layer3_06.png", kFormatR5G6B5},
        {"wasserskifahrer.png", kFormatA4R4G4B4},    {"maske_holzzaun.png", kFormatA4R4G4B4},
        {"vogel_gruen.png", kFormatA4R4G4B4},        {"font.png", kFormatA1R5G5B5},
        {"weapon_wasserbombe.png", kFormatA8R8G8B8}, {"ingame_texts_ru.png", kFormatA4R4G4B4}};
    // Looked up by bare file name, without the folder it was loaded from.
    for (const auto& f : formats)
        EXPECT_EQ(game.textureCache->Get(f.name)->format, f.format) << f.name;
}

TEST_F(Loading, ASecondGameLoadsEverythingAgainFromTheStart) {
    EXPECT_EQ(StepsOfEntering(), 164);
    ASSERT_EQ(Frame(), kStay);
    ASSERT_EQ(PressKey(dik::kEscape), kToMenu);
    // The same number of steps as the first time shows that nothing is skipped because an earlier
    // game loaded it; the ship also starts from x 150 again instead of going on from where it
    // stopped.
    EXPECT_EQ(StepsOfEntering(), 164);
    EXPECT_FLOAT_EQ(Screen().loadingShipX, ShipAfter(164));
    ExpectShipAt(ShipAfter(163));
}

// Each file the loader reads must be there, even those nothing plays or
// draws; a missing one ends the entry with its loader's text.
TEST_F(Loading, AMissingFileEndsTheEntryWithItsLoadersText) {
    const std::string content = dir_.Path() + "/content/";
    // The track level04.ogg appears twice: its absence ends the entry with the music flag set and
    // goes unnoticed without it, because the file is then not read.
    const struct {
        const char* file;
        int musicFlag;
        std::string text;  // empty: the game starts
    } cases[] = {
        {"gfx/objects/haifischflosse_shot.png", 0,
         "Failed to load image \"" + content +
             "gfx/objects/haifischflosse_shot.png\"\n\nCould not open the the file"},
        {"sound/sfx/blubb04.wav", 0,
         "Could not load sound effect \"" + content + "sound/sfx/blubb04.wav\"\n\nFile not found"},
        {"sound/sfx/money02.wav", 0,
         "Could not load sound effect \"" + content + "sound/sfx/money02.wav\"\n\nFile not found"},
        {"sound/music/jingle03.ogg", 0,
         "Could not open sound file \"" + content + "sound/music/jingle03.ogg\"\n\nFile not found"},
        {"sound/music/level04.ogg", 1,
         "Could not open sound file \"" + content + "sound/music/level04.ogg\"\n\nFile not found"},
        {"sound/music/level04.ogg", 0, ""},
        {"gfx/screens/schiff.png", 0,
         "Failed to load image \"" + content +
             "gfx/screens/schiff.png\"\n\nCould not open the the file"},
        {"gfx/masken/maske_holzzaun.png", 0,
         "Failed to load image \"" + content +
             "gfx/masken/maske_holzzaun.png\"\n\nCould not open the the file"},
        {"gfx/misc/font.xml", 0,
         "Error while loading XML file \"" + content + "gfx/misc/font.xml\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << ", music flag " << c.musicFlag);
        // Leaves the path free in the test's own content folder; since nothing is written there,
        // the file is absent for this case alone.
        const std::string path = OwnContentFile(dir_.Path(), c.file);
        App().musicFlag = c.musicFlag;
        // Stays empty when the game starts, which matches the empty text of such a case.
        std::string thrown;
        try {
            EnterGame();
        } catch (const Error& e) {
            thrown = e.Text();
        }
        EXPECT_EQ(thrown, c.text);
        // Puts the link back so that the next case lacks only its own file. The path must still be
        // free, as create_symlink throws if something is there.
        fs::create_symlink(testsupport::GeneratedContentDir() + "/" + c.file, path);
    }
}

// The whole program with one game picture damaged: the loader's text in the
// message box and on stderr, and exit code -1; a sheet smaller than the
// frames cut from it plays.
struct Damage {
    // Also the suffix of the test's name, so it may hold only letters and digits and must be
    // unique in the list.
    const char* name;
    const char* file;
    // The damaged file's bytes from the generated one's; null: missing.
    std::function<std::string(const std::string&)> bytes;
    const char* reason;  // empty: the game starts
    bool texture;        // the texture's text rather than the picture loader's
    // For a game that starts: checked on its first frames.
    std::function<void(GameScreen&)> inGame = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A well-formed PNG of 4 by 4 grey samples, 16 bytes in all. The picture loader reads it; the
// texture is what rejects its format. The generated bytes are ignored, but the parameter lets the
// function fit Damage::bytes.
std::string GreyPicture(const std::string&) {
    testsupport::PngSpec grey;
    grey.width = 4;
    grey.height = 4;
    grey.colourType = 0;
    grey.rows.assign(16, 200);
    return testsupport::EncodePng(grey);
}

std::string DeepPicture(const std::string&) {
    testsupport::PngSpec deep;
    deep.width = 2;
    deep.height = 2;
    deep.bitDepth = 16;
    // Two by two pixels of eight bytes, four samples of 16 bits each: 32 bytes. This too gets past
    // the picture loader and fails at the texture.
    deep.rows.assign(2 * 2 * 8, 255);
    return testsupport::EncodePng(deep);
}

class DamagedPicture : public ::testing::TestWithParam<Damage> {
  protected:
    // Every box is recorded and, as the program's own sink does, written to
    // stderr.
    class BoxesAndStderr : public platform::MessageSink {
      public:
        void Show(platform::Window* owner, const std::string& caption, const std::string& text,
                  platform::BoxIcon icon) override {
            // The recording comes first, so the box is on record before the real sink writes it
            // out.
            boxes.Show(owner, caption, text, icon);
            real.Show(owner, caption, text, icon);
        }
        platform::RecordingMessageSink boxes;
        platform::SdlMessageSink real;
    };

    void SetUp() override {
        if (!testsupport::LinkGeneratedContent(dir.Path())) GTEST_SKIP() << "no generated content";
        // Set before the program runs, because the sink below passes each message on to the real
        // SDL sink as well.
        setenv("SONNENDECK_NO_MESSAGEBOX", "1", 1);
        scenario = std::make_unique<testsupport::Scenario>(dir.Path());
        scenario->maxPolls = 5000;
        auto sink = std::make_unique<BoxesAndStderr>();
        // The scenario's platform takes ownership, so this pointer is valid only as long as the
        // scenario.
        messages = sink.get();
        scenario->Test().platform.messages = std::move(sink);
        driver = std::make_unique<frontendtest::Driver>(*scenario);
    }

    // English, then the start button; once the game has run `frames`
    // frames, three shots, then F10. Answers the exit code.
    int PlayAGame(int frames) {
        driver->Click(150, 560)
            .Until([](Application& app) {
                return app.currentScreen == app.menuScreen &&
                       static_cast<MenuScreen*>(app.menuScreen)->page == MenuScreen::kMainPage;
            })
            .Click(100, 200)
            .Until([&](Application& app) {
                // The count goes up only while the game is the current screen, because && stops at
                // the first false operand. With 30 frames the wait ends at the 31st look; if
                // loading fails, `played` stays 0.
                return app.currentScreen == app.gameScreen && ++played > frames;
            })
            .Do([](Application& app) {
                if (GetParam().inGame) GetParam().inGame(*static_cast<GameScreen*>(app.gameScreen));
            })
            // Shots through the layers and at whatever stands there.
            .Click(300, 450)
            .Click(700, 599)
            .Click(120, 250)
            .Do([this](Application&) {
                // F10 goes in as a window event rather than through the scripted input snapshots.
                scenario->Window().Push({platform::EventType::KeyF10, 0});
            });
        // Capturing brackets the run alone, and the text must be fetched before anything else is
        // expected on stderr.
        testing::internal::CaptureStderr();
        const int code = testsupport::RunGame(*scenario);
        stderrText = testing::internal::GetCapturedStderr();
        return code;
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::Scenario> scenario;
    std::unique_ptr<frontendtest::Driver> driver;
    BoxesAndStderr* messages = nullptr;
    std::string stderrText;
    int played = 0;
};

TEST_P(DamagedPicture, EndsTheProgramWithTheLoadersTextOrPlays) {
    const Damage& d = GetParam();
    // The original bytes come from the generated folder, since the test's own path no longer leads
    // to them after the next line.
    const std::string generated = testsupport::GeneratedContentDir() + "/" + d.file;
    const std::string path = OwnContentFile(dir.Path(), d.file);
    if (d.bytes) {
        // The stream closes at the end of this block, so the file is complete on disk before the
        // program reads it.
        std::ofstream out(path, std::ios::binary);
        out << d.bytes(Bytes(generated));
    }
    const int code = PlayAGame(30);
    EXPECT_FALSE(scenario->HitPollLimit());
    // An empty reason marks damage the game must bear: it gets past 30 frames, ends with code 0
    // and shows no box.
    if (!*d.reason) {
        EXPECT_EQ(code, 0);
        EXPECT_GT(played, 30);
        EXPECT_TRUE(messages->boxes.boxes.empty());
        return;
    }
    // A picture that cannot be read is reported by the picture loader; one that is read but has an
    // unusable format is reported by the texture. Both name the full path.
    const std::string text = d.texture
                                 ? "Error while loading texture \"" + path + "\"\n\n" + d.reason
                                 : "Failed to load image \"" + path + "\"\n\n" + d.reason;
    EXPECT_EQ(code, -1);
    // The failure must come while loading, before the game has run a single frame.
    EXPECT_EQ(played, 0);
    ASSERT_EQ(messages->boxes.boxes.size(), 1u);
    EXPECT_EQ(messages->boxes.boxes[0].text, text);
    EXPECT_EQ(messages->boxes.boxes[0].icon, platform::BoxIcon::Error);
    EXPECT_NE(stderrText.find(text), std::string::npos) << stderrText;
}

// Covers each outcome: a picture the loader cannot open or read, one the texture rejects, and
// sheets that are smaller than what is cut from them. The last lambda turns each case's name into
// the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DamagedPicture,
    ::testing::Values(
        Damage{"Missing", "gfx/characters/ratte.png", nullptr, "Could not open the the file",
               false},
        Damage{"Truncated", "gfx/objects/props2.png",
               [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
               "Read error", false},
        Damage{"NotAPicture", "gfx/layers/layer12_03.png",
               [](const std::string&) { return std::string("GIF89a, not a PNG"); },
               "Invalid file format", false},
        Damage{"Grey", "gfx/misc/icons.png", GreyPicture, "Invalid surface format", true},
        Damage{"SixteenBitSamples", "gfx/masken/maske_palme.png", DeepPicture,
               "Invalid surface format", true},
        // Half the water skier's eight frames.
        Damage{"SmallerThanItsFrames", "gfx/objects/wasserskifahrer.png",
               [](const std::string&) {
                   return testsupport::RgbaPng(256, 32, [](int, int) { return 0x20A0F0FFu; });
               },
               "", false,
               [](GameScreen& game) {
                   // The set still has eight places; those whose frame lies outside the smaller
                   // sheet hold null, here frames 4 to 7, so drawing code has to allow for a null
                   // frame.
                   const FrameSet* skier = game.frameSets[set::kWaterSkier].get();
                   ASSERT_NE(skier, nullptr);
                   ASSERT_EQ(skier->frames.size(), 8u);
                   for (int f = 0; f < 8; ++f) EXPECT_EQ(skier->At(f) != nullptr, f < 4) << f;
               }},
        Damage{"LayerSmallerThanItsTiles", "gfx/layers/layer12_05.png",
               [](const std::string&) {
                   // Opaque down to row 299 and fully transparent below; the last byte of each
                   // value is the alpha.
                   return testsupport::RgbaPng(
                       512, 512, [](int, int y) { return y < 300 ? 0x806040FFu : 0x00000000u; });
               },
               "", false},
        Damage{"LoadingPictureSmallerThanTheScreen", "gfx/screens/loading.png",
               [](const std::string&) {
                   return testsupport::RgbPng(400, 300, [](int, int) { return 0x3060C0FFu; });
               },
               "", false}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
