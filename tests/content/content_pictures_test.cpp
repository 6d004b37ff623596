// Checks of the generated game pictures: the pixel format the loader accepts, the sizes the
// game's rectangles need, frame sheets whose frames lie where the game cuts them, the opaque
// and clear pixels that the shot tests read, and masks that repeat the middle layer.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/picture_table.h"

namespace {

const std::string kGfx = std::string(SONNENDECK_BINARY_DIR) + "/content/gfx/";

// A width of 0 stands for a missing or unreadable file; tests assert on it before they read
// pixels.
struct Picture {
    int width = 0, height = 0;
    // These three are taken from the file header as stored, because the pixels in rgba have
    // already been converted and no longer show the original format.
    int bitDepth = 0, colourType = -1, interlace = -1;
    std::vector<uint8_t> rgba;
    // Neither this nor Argb checks its coordinates, so a rectangle has to be tested with Inside
    // before its pixels are read.
    int Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    // Red 10, green 20, blue 30 and alpha 255 give 0xFF0A141E. Alpha is part of the value, so
    // comparing two results compares all four channels.
    uint32_t Argb(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
};

// Cached: the sheets are read by several tests.
const Picture& Load(const std::string& relative) {
    // References into a std::map stay valid when more entries are added, so a test can hold
    // several pictures at once while it loads others.
    static std::map<std::string, Picture> cache;
    auto it = cache.find(relative);
    if (it != cache.end()) return it->second;
    Picture pic;
    const std::string path = kGfx + relative;
    std::ifstream in(path, std::ios::binary);
    // Reaches to the end of the IHDR chunk: 8 bytes of signature, 8 of chunk length and type, then
    // 13 of data. Width and height fill bytes 16 to 23, so bit depth is at 24, colour type at 25
    // and interlace at 28.
    std::vector<uint8_t> head(29);
    if (in.read(reinterpret_cast<char*>(head.data()), 29)) {
        pic.bitDepth = head[24];
        pic.colourType = head[25];
        pic.interlace = head[28];
    }
    png_image png{};
    // libpng's simplified interface refuses a png_image whose version is not set.
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        // Has libpng convert whatever is stored to 8-bit RGBA; a file without transparency gets
        // alpha 255 throughout. It must be set before PNG_IMAGE_SIZE, which computes the buffer
        // size from the format.
        png.format = PNG_FORMAT_RGBA;
        pic.width = static_cast<int>(png.width);
        pic.height = static_cast<int>(png.height);
        pic.rgba.resize(PNG_IMAGE_SIZE(png));
        // If decoding fails halfway, the whole Picture is reset, header values included, so that a
        // damaged file looks like a missing one.
        if (!png_image_finish_read(&png, nullptr, pic.rgba.data(), 0, nullptr)) pic = Picture{};
    }
    // Failures are stored as well, so a bad file is tried just once and reads as blank in each
    // test that asks for it.
    return cache[relative] = pic;
}

// x and y are the top left corner. The right and bottom edges, x + w and y + h, are exclusive.
struct Box {
    int x, y, w, h;
};

// The game's cutting rule: left to right from (x0, y0), on to x 0 of the next row when a
// frame would not fit into the sheet's width.
std::vector<Box> Cut(int sheetWidth, int count, int fw, int fh, int x0, int y0) {
    std::vector<Box> frames;
    int x = x0, y = y0;
    for (int i = 0; i < count; ++i) {
        // On a sheet 100 wide, frames of 32 start at 0, 32 and 64; the next would start at 96,
        // beyond 100 - 32 = 68, and goes to x 0 one row down. Nothing here checks the sheet's
        // height, so callers use Inside for that.
        if (x > sheetWidth - fw) x = 0, y += fh;
        frames.push_back({x, y, fw, fh});
        x += fw;
    }
    return frames;
}

// Any alpha other than 0 counts as opaque, even a faint one. The box must lie on the sheet.
int OpaqueCount(const Picture& p, const Box& b) {
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) n += p.Alpha(x, y) != 0;
    return n;
}

// Opaque pixels on the rectangle's outermost ring; the game's linear filtering and the hit
// test's reads one texel past the frame need that ring clear.
int OpaqueOnBorder(const Picture& p, const Box& b) {
    int n = 0;
    for (int x = b.x; x < b.x + b.w; ++x)
        n += (p.Alpha(x, b.y) != 0) + (p.Alpha(x, b.y + b.h - 1) != 0);
    // The first and last rows are left out because the loop above has counted them, corners
    // included. A 4 x 3 box thus gives 8 + 2 = 10 ring pixels.
    for (int y = b.y + 1; y < b.y + b.h - 1; ++y)
        n += (p.Alpha(b.x, y) != 0) + (p.Alpha(b.x + b.w - 1, y) != 0);
    return n;
}

// Only the size of a is used, so b must be at least as large. Colour hidden under fully clear
// pixels is compared too.
bool SameContent(const Picture& p, const Box& a, const Box& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (p.Argb(a.x + x, a.y + y) != p.Argb(b.x + x, b.y + y)) return false;
    return true;
}

bool Inside(const Picture& p, const Box& b) {
    // A box may touch the right or bottom edge of the picture, since its own end is exclusive.
    return b.x >= 0 && b.y >= 0 && b.x + b.w <= p.width && b.y + b.h <= p.height;
}

// Boxes that merely touch do not overlap: with a width of 32, boxes at x 0 and x 32 fail the test
// 32 < 32.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool OnlyHardAlpha(const Picture& p) {
    // Starts at 3 and steps by 4 to visit just the alpha bytes.
    for (size_t i = 3; i < p.rgba.size(); i += 4)
        if (p.rgba[i] != 0 && p.rgba[i] != 255) return false;
    return true;
}

// --- Pixel format and size of every picture ------------------------------------------------

struct Expected {
    // Relative to the gfx folder, in the form that Load takes.
    std::string path;
    int minWidth, minHeight;
    bool needsAlpha;  // RGB would give an opaque block
    bool hardAlpha;   // the shot tests or a 1-bit format read its alpha
};

std::vector<Expected> Pictures() {
    // Pictures with sizes of their own are written out; the loops below add the numbered series.
    // The last tile of each layer stands here because its smallest width differs from that of its
    // series.
    std::vector<Expected> list = {
        {"misc/icons.png", 231, 256, true, false},
        {"misc/fotos.png", 500, 200, true, false},
        {"misc/trophies.png", 256, 192, true, false},
        {"layers/layer12_08.png", 832, 424, true, true},
        {"layers/layer3_06.png", 879, 307, false, false},
        {"objects/weapon_kamera.png", 255, 255, true, false},
        {"objects/weapon_wasserblaster.png", 255, 255, true, false},
        {"objects/weapon_strohhalm.png", 255, 255, true, false},
        {"objects/weapon_wasserbombe.png", 255, 255, true, false},
        {"objects/kamerablitz.png", 128, 128, true, false},
        {"objects/herzanim.png", 32, 64, true, false},
        {"objects/blubberblasen.png", 32, 64, true, false},
        {"objects/wasserspritzer.png", 102, 102, true, false},
        {"objects/verschwindibus.png", 510, 475, true, false},
        {"objects/props1.png", 512, 484, true, true},
        {"objects/props2.png", 497, 508, true, true},
        {"objects/props3.png", 475, 256, true, true},
        {"objects/props_layer1.png", 347, 459, true, true},
        {"objects/props_layer2.png", 511, 512, true, true},
        {"objects/ziege.png", 128, 128, true, true},
        {"objects/ziege_s.png", 128, 128, true, true},
        {"objects/spinne_still.png", 64, 200, true, true},
        {"objects/spinne_foto.png", 64, 200, true, true},
        {"objects/spiegel1_shot.png", 213, 70, true, true},
        {"objects/spiegel1_still.png", 213, 70, true, true},
        {"objects/spiegel2_shot.png", 119, 104, true, true},
        {"objects/spiegel2_still.png", 119, 104, true, true},
        {"objects/doenerspiess.png", 64, 160, true, true},
        {"objects/haifischflosse_swim.png", 32, 32, true, true},
        {"objects/haifischflosse_shot.png", 1, 1, true, false},
        {"objects/motorboot.png", 64, 32, true, true},
        {"objects/wasserskifahrer.png", 64, 32, true, true},
        {"objects/pumpe_shot.png", 128, 160, true, true},
        {"objects/pumpe_still.png", 128, 160, true, true},
        {"objects/windmuehlenfluegel.png", 34, 34, true, true},
        {"characters/pummel1.png", 512, 568, true, true},
        {"characters/pummel2.png", 512, 568, true, true},
        {"characters/pummel3.png", 512, 568, true, true},
        {"characters/karl1.png", 1024, 768, true, true},
        {"characters/karl2.png", 1024, 768, true, true},
        {"characters/karl3.png", 1024, 768, true, true},
        {"characters/oma1.png", 512, 405, true, true},
        {"characters/oma2.png", 512, 405, true, true},
        {"characters/oma3.png", 512, 405, true, true},
        {"characters/hund11.png", 1024, 426, true, true},
        {"characters/hund12.png", 1024, 426, true, true},
        {"characters/hund13.png", 1024, 426, true, true},
        {"characters/hund21.png", 1024, 474, true, true},
        {"characters/hund22.png", 1024, 474, true, true},
        {"characters/hund23.png", 1024, 474, true, true},
        {"characters/macho1.png", 1024, 825, true, true},
        {"characters/macho2.png", 1024, 825, true, true},
        {"characters/macho3.png", 1024, 825, true, true},
        {"characters/macho4.png", 1024, 825, true, true},
        {"characters/doenerchef1.png", 128, 161, true, true},
        {"characters/doenerchef1_s.png", 128, 161, true, true},
        {"characters/barkeeper1.png", 128, 147, true, true},
        {"characters/barkeeper1_s.png", 128, 147, true, true},
        {"characters/ratte.png", 256, 128, true, true},
        {"characters/moewe.png", 512, 435, true, true},
        {"characters/vogel_gruen.png", 225, 114, true, true},
    };
    for (int i = 1; i <= 4; ++i)
        list.push_back({("misc/alcometer" + std::to_string(i) + ".png"), 511, 455, true, true});
    for (int i = 1; i <= 7; ++i)
        list.push_back({("layers/layer12_0" + std::to_string(i) + ".png"), 1024, 1024, true, true});
    for (int i = 1; i <= 5; ++i)
        list.push_back({("layers/layer3_0" + std::to_string(i) + ".png"), 1024, 307, false, false});
    for (int i = 1; i <= 6; ++i) {
        list.push_back({("characters/chica" + std::to_string(i) + ".png"), 128, 256, true, true});
        list.push_back({("characters/chica" + std::to_string(i) + "_s.png"), 128, 256, true, true});
    }
    // A minimum of 1 x 1 only demands that the mask exists and can be read. How large it is gets
    // checked against the picture table instead.
    for (const char* m : {"saeule1", "saeule2", "gebuesch", "gebuesch_finca", "palme", "holzzaun"})
        list.push_back({(std::string("masken/maske_") + m + ".png"), 1, 1, true, true});
    return list;
}

TEST(ContentPictures, EveryGamePictureIsAn8BitRgbOrRgbaPngOfItsMinimumSize) {
    const auto list = Pictures();
    for (const Expected& e : list) {
        SCOPED_TRACE(e.path);
        const Picture& p = Load(e.path);
        // Stops at the first missing picture, since the remaining values would all be defaults.
        ASSERT_GT(p.width, 0) << "missing or unreadable";
        EXPECT_EQ(p.bitDepth, 8);
        // PNG colour type 6 is RGBA and 2 is RGB. RGB passes only where the picture may be an
        // opaque block; palette and greyscale files fail in either case.
        EXPECT_TRUE(p.colourType == 6 || (!e.needsAlpha && p.colourType == 2)) << p.colourType;
        EXPECT_EQ(p.interlace, 0);
        EXPECT_GE(p.width, e.minWidth);
        EXPECT_GE(p.height, e.minHeight);
        if (e.hardAlpha) {
            EXPECT_TRUE(OnlyHardAlpha(p)) << "alpha other than 0 and 255";
        }
    }
}

// --- Frame sheets: characters, animals, effects, animated objects ---------------------------

using picture::kAnimationTable;

// Frame set rows hold just a file name. The folder comes from the picture table, so a sheet has to
// be listed there to be found.
std::string SheetPath(const char* file) {
    return std::string(picture::SizeOf(file).folder) + "/" + file;
}

bool IsProp(int s) {
    return s >= set::kFirstProp && s <= set::kLastProp;
}
// There is no upper bound: every set from the first mask on is treated as a mask.
bool IsMask(int s) {
    return s >= set::kMaskPillar1;
}
// The effects are only drawn, never hit-tested.
bool IsEffect(int s) {
    // The range ends before the first prop, unlike IsProp, where both ends are included.
    return s >= set::kCameraFlash && s < set::kFirstProp;
}

// The frames of a set where the game cuts them on the generated sheet.
std::vector<Box> Frames(int s) {
    const picture::FrameSetRow& r = kAnimationTable[s];
    const Picture& p = Load(SheetPath(r.sheet));
    // A width or height of 0 in the table means the full size of the sheet, which then comes from
    // the loaded picture.
    const int fw = r.width ? r.width : p.width, fh = r.height ? r.height : p.height;
    return Cut(p.width, r.count, fw, fh, r.x0, r.y0);
}

TEST(ContentPictures, EveryPictureHasTheSizeOfThePictureTable) {
    for (const picture::PictureSize& size : picture::kPictureSizes) {
        // The sizes must match exactly here, while the test above accepts larger pictures. A
        // missing file shows up as 0 x 0.
        const Picture& p = Load(std::string(size.folder) + "/" + size.file);
        EXPECT_EQ(p.width, size.width) << size.file;
        EXPECT_EQ(p.height, size.height) << size.file;
    }
    for (const picture::FrameSetRow& r : kAnimationTable)
        EXPECT_GT(picture::SizeOf(r.sheet).width, 0) << r.sheet << " has no size in the table";
}

TEST(ContentPictures, EveryFrameLiesOnItsSheetWithContentAndAClearBorder) {
    for (int s = 0; s < set::kCount; ++s) {
        if (IsProp(s)) continue;  // below, with their own measures
        const picture::FrameSetRow& r = kAnimationTable[s];
        const Picture& p = Load(SheetPath(r.sheet));
        ASSERT_GT(p.width, 0) << r.sheet;
        const auto frames = Frames(s);
        ASSERT_EQ(frames.size(), static_cast<size_t>(r.count)) << "set " << s;
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(std::string(r.sheet) + " set " + std::to_string(s) + " frame " +
                         std::to_string(i));
            // Has to be an ASSERT: the two pixel counts below read without range checks and would
            // leave the buffer for a frame outside the sheet.
            ASSERT_TRUE(Inside(p, frames[i])) << frames[i].x << "," << frames[i].y;
            // A hit-tested frame must be something to hit, not a sliver.
            EXPECT_GT(OpaqueCount(p, frames[i]), IsEffect(s) ? 0 : frames[i].w * frames[i].h / 20);
            // A mask is the whole picture: it shares no line with another frame.
            if (!IsMask(s)) {
                // Together with the overlap test further down, this leaves at least two clear
                // pixels between the pictures of neighbouring frames.
                EXPECT_EQ(OpaqueOnBorder(p, frames[i]), 0);
            }
        }
    }
}

TEST(ContentPictures, SetsSharingASheetNeverShareAFrame) {
    std::map<std::string, std::vector<std::pair<int, Box>>> bySheet;
    for (int s = 0; s < set::kCount; ++s) {
        // Props share lines by design; the shark fin's two sets are the same frames.
        if (IsProp(s) || s == set::kSharkFinAlt) continue;
        // The key is the sheet's name, so frames from different sets end up in one list, and
        // frames of the same set are compared with each other as well.
        for (const Box& b : Frames(s)) bySheet[kAnimationTable[s].sheet].push_back({s, b});
    }
    for (const auto& [sheet, frames] : bySheet)
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(Overlap(frames[i].second, frames[j].second))
                    << sheet << ": frames at (" << frames[i].second.x << "," << frames[i].second.y
                    << ") and (" << frames[j].second.x << "," << frames[j].second.y << ")";
}

TEST(ContentPictures, AnimationsMoveAndReactionsDifferFromWalking) {
    // Every frame of a cycle differs from the one before it.
    for (int s = 0; s < set::kCount; ++s) {
        const picture::FrameSetRow& r = kAnimationTable[s];
        // A single frame has no predecessor to compare with.
        if (r.count < 2) continue;
        const Picture& p = Load(SheetPath(r.sheet));
        const auto f = Frames(s);
        // Compares 0 with 1, 1 with 2 and so on. The step from the last frame back to the first is
        // not compared.
        for (size_t i = 1; i < f.size(); ++i)
            EXPECT_FALSE(SameContent(p, f[i - 1], f[i]))
                << r.sheet << " frames " << i - 1 << ", " << i;
    }
    // The reaction frame shown after a hit is no walk frame.
    const struct {
        // walk and react are set numbers; reactFrame picks the frame within the second set.
        int walk, react, reactFrame;
    } pairs[] = {
        {set::kPummelMain, set::kPummelAlt, 0},
        {set::kKarlMain, set::kKarlAlt, 0},
        {set::kMachoMain, set::kMachoAlt, 0},
        {set::kHundMain, set::kHundAlt, 0},
        {set::kHundMain + 3, set::kHundAlt + 3, 0},
        {set::kOmaMain, set::kOmaAlt, 1},
        {set::kMoeweMain, set::kMoeweAlt, 0},
        {set::kRatteMain, set::kRatteAlt, 0},
        {set::kVogelGruenMain, set::kVogelGruenAlt, 0},
        {set::kChicaMain, set::kChicaAlt, 0},
        {set::kCookMain, set::kCookAlt, 0},
        {set::kGoatMain, set::kGoatAlt, 0},
        {set::kSpiderMain, set::kSpiderAlt, 0},
    };
    for (const auto& pr : pairs) {
        const Picture& a = Load(SheetPath(kAnimationTable[pr.walk].sheet));
        const Picture& b = Load(SheetPath(kAnimationTable[pr.react].sheet));
        // The walk frame's size governs the comparison below, so the reaction frame has to be at
        // least that large.
        const Box walk = Frames(pr.walk)[0], react = Frames(pr.react)[pr.reactFrame];
        int differing = 0;
        for (int y = 0; y < walk.h; ++y)
            for (int x = 0; x < walk.w; ++x)
                differing += a.Argb(walk.x + x, walk.y + y) != b.Argb(react.x + x, react.y + y);
        // More than one pixel in fifty must differ. For a frame of 64 x 128 that is 8192 / 50 =
        // 163, so 164 pixels are the least that pass. A few stray pixels do not make a reaction.
        EXPECT_GT(differing, walk.w * walk.h / 50) << kAnimationTable[pr.react].sheet;
    }
    // Skins of one kind are told apart by colour.
    for (const char* kind : {"chica", "karl", "pummel", "oma", "macho"}) {
        const Picture& one = Load(std::string("characters/") + kind + "1.png");
        const Picture& two = Load(std::string("characters/") + kind + "2.png");
        // Compares the complete pixel buffers, so this demands only that the two skins are not
        // identical.
        EXPECT_NE(one.rgba, two.rgba) << kind;
    }
}

// --- Prop sheets ---------------------------------------------------------------------------

TEST(ContentPictures, EveryPropRectangleHoldsAPictureWithinAClearBorder) {
    for (int s = set::kFirstProp; s <= set::kLastProp; ++s) {
        const picture::FrameSetRow& r = kAnimationTable[s];
        const Picture& p = Load(SheetPath(r.sheet));
        ASSERT_GT(p.width, 0) << r.sheet;
        // A prop is a single rectangle taken straight from its table row, so the row-wrapping rule
        // in Cut plays no part.
        const Box b{r.x0, r.y0, r.width, r.height};
        SCOPED_TRACE(std::string(r.sheet) + " slot " + std::to_string(s));
        ASSERT_EQ(r.count, 1);
        // Comes before the counts for the same reason as with the frames: they do not check their
        // range.
        ASSERT_TRUE(Inside(p, b));
        // More than a tenth of the rectangle must be opaque, a stricter demand than the twentieth
        // asked of character frames.
        EXPECT_GT(OpaqueCount(p, b), b.w * b.h / 10);
        // Neighbouring rectangles share lines, so a clear ring keeps each picture its own.
        EXPECT_EQ(OpaqueOnBorder(p, b), 0);
    }
}

// --- Background layers ---------------------------------------------------------------------

double ClearShare(const Picture& p, int x0, int y0, int x1, int y1) {
    // Counts fully clear pixels only; half-transparent ones are not clear. x1 and y1 are
    // exclusive, and the area must not be empty, since the result is divided by its size.
    long clear = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) clear += p.Alpha(x, y) == 0, ++all;
    return static_cast<double>(clear) / all;
}

TEST(ContentPictures, LayersLetShotsThroughWhereTheGameNeedsThem) {
    using namespace picture;
    // A screen row of the front part, and of the middle part, on the tile.
    auto front = [](int screenY) { return screenY - kFrontScreenTop; };
    // One tile file carries both parts, the middle one beginning at row kMiddleTileTop. That is
    // why this adds an offset where front subtracts one.
    auto middle = [](int screenY) { return kMiddleTileTop + screenY; };
    double skyClear = 0;
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "layers/layer12_0" + std::to_string(i) + ".png";
        SCOPED_TRACE(name);
        const Picture& p = Load(name);
        ASSERT_GT(p.width, 0);
        // The last front tile is narrower than the others. Measuring only its used width keeps
        // columns beyond the picture out of the share.
        const int frontWidth = i == 8 ? kFrontLastWidth : kTileStep;
        // Front part, screen y 230-500 where the walkers' bodies are: clear almost everywhere.
        EXPECT_GT(ClearShare(p, 0, front(230), frontWidth, front(500)), 0.9);
        // Tile 8 belongs to the front part alone; the middle ring ends with tile 7.
        if (i == 8) continue;
        const int middleWidth = i == 7 ? kMiddleLastWidth : kTileStep;
        // Middle part: solid from the screen row where the back layer has ended down.
        EXPECT_EQ(ClearShare(p, 0, middle(kBackTileHeight), middleWidth, middle(kMiddleTileHeight)),
                  0.0);
        // Each share is weighted with the tile's width, so that the division by the ring's width
        // below gives a true average. Shares of 0.5 on 1000 columns and 0.8 on 500 would give (500
        // + 400) / 1500 = 0.6.
        skyClear += ClearShare(p, 0, middle(0), middleWidth, middle(230)) * middleWidth;
    }
    // The sky where gulls and clouds fly is open over most of the ring.
    EXPECT_GT(skyClear / kMiddleRing, 0.6);

    for (int i = 1; i <= 6; ++i) {
        const Picture& back = Load("layers/layer3_0" + std::to_string(i) + ".png");
        EXPECT_EQ(back.height, kBackTileHeight);
        // The back ring has six tiles, and again only the last one differs in width.
        EXPECT_EQ(back.width, i == 6 ? kBackLastWidth : kTileStep);
    }
}

TEST(ContentPictures, MasksRepeatTheMiddleLayerWhereTheyStand) {
    using namespace picture;
    for (const MaskPlace& m : kMaskPlaces) {
        const char* file = kAnimationTable[m.set].sheet;
        SCOPED_TRACE(file);
        const Picture& mask = Load(SheetPath(file));
        ASSERT_GT(mask.width, 0);
        // The mask must end within the middle part, or the comparison would read rows below it on
        // the tile.
        EXPECT_LE(m.y + mask.height, kMiddleTileHeight);
        int opaque = 0, mismatched = 0;
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x) {
                // Clear mask pixels make no statement about the layer, so the tile may show
                // anything there.
                if (mask.Alpha(x, y) == 0) continue;
                ++opaque;
                // m.x counts along the whole ring, not within one tile. With a tile step of 1000,
                // column 2300 would be column 300 of the third tile.
                const int wx = m.x + x;
                // Looked up for each pixel because a mask may stand across the border of two
                // tiles. The cache in Load keeps this from reading the file again.
                const Picture& tile =
                    Load("layers/layer12_0" + std::to_string(wx / kTileStep + 1) + ".png");
                mismatched +=
                    mask.Argb(x, y) != tile.Argb(wx % kTileStep, kMiddleTileTop + m.y + y);
            }
        // Without a minimum of opaque pixels, an empty mask would pass with no mismatches.
        EXPECT_GT(opaque, mask.width * mask.height / 8);
        // Every opaque pixel must match in colour and alpha, so that drawing the mask over the
        // layer leaves no visible seam.
        EXPECT_EQ(mismatched, 0);
    }
}

// --- HUD -----------------------------------------------------------------------------------

Box BoxOf(const picture::Cell& c) {
    // Turns a table cell into a Box, so that the pixel helpers above work on HUD pictures too.
    return {c.x, c.y, c.w, c.h};
}

TEST(ContentPictures, HudRectanglesHoldDistinctPictures) {
    using namespace picture;
    const Picture& icons = Load("misc/icons.png");
    ASSERT_GT(icons.width, 0);
    for (int w = 0; w < 5; ++w) {
        // The second argument selects the locked look of the same weapon.
        const Box on = BoxOf(WeaponIcon(w, false)), off = BoxOf(WeaponIcon(w, true));
        // More than a third of the cell must be filled, for the locked icon as well.
        EXPECT_GT(OpaqueCount(icons, on), on.w * on.h / 3) << "weapon " << w;
        EXPECT_GT(OpaqueCount(icons, off), off.w * off.h / 3) << "weapon " << w;
        EXPECT_FALSE(SameContent(icons, on, off)) << "weapon " << w << " looks the same locked";
    }
    for (const Cell& c : {kTimeBox, kScoreBox, kCrosshair, kFilmIcon, kBombIcon})
        EXPECT_GT(OpaqueCount(icons, BoxOf(c)), c.w * c.h / 10) << c.x << "," << c.y;

    const Picture& fotos = Load("misc/fotos.png");
    ASSERT_GT(fotos.width, 0);
    // The photos the game shows (the others are never taken); photo 16 is the missed shot.
    const int shown[] = {0, 6, 10, 13, 16, 17, 20, 21, 22, 25};
    for (size_t i = 0; i < std::size(shown); ++i) {
        const Box b = BoxOf(kPhotoCells[shown[i]]);
        EXPECT_GT(OpaqueCount(fotos, b), 2000) << "photo " << shown[i];
        // Compares each photo with all those before it, so every pair is covered once: 45 pairs
        // for the ten photos.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(SameContent(fotos, b, BoxOf(kPhotoCells[shown[j]])))
                << "photos " << shown[j] << ", " << shown[i];
    }

    const Picture& trophies = Load("misc/trophies.png");
    ASSERT_GT(trophies.width, 0);
    for (int k = 0; k < 9; ++k) {
        const Box b = BoxOf(TrophyCell(k));
        EXPECT_GT(OpaqueCount(trophies, b), 1500) << "mission icon " << k;
        // Only neighbouring icons are compared, and the first has none before it.
        if (k) {
            EXPECT_FALSE(SameContent(trophies, b, BoxOf(TrophyCell(k - 1))));
        }
    }

    // 32 gauge pictures, each drawn from part of its cell, rising with the level.
    for (int pic = 0; pic < kGaugeCount; ++pic) {
        // Integer division picks the sheet, and files are numbered from 1: with eight gauges to a
        // sheet, picture 9 would be in the second file.
        const Picture& sheet =
            Load("misc/alcometer" + std::to_string(pic / kGaugesPerSheet + 1) + ".png");
        ASSERT_GT(sheet.width, 0);
        const Box b = BoxOf(GaugeCell(pic));
        EXPECT_GT(OpaqueCount(sheet, b), b.w * b.h / 4) << "gauge " << pic;
        // SameContent compares two boxes on one picture. The first gauge of a sheet has its
        // predecessor in another file, so that pair is left out.
        if (pic % kGaugesPerSheet) {
            EXPECT_FALSE(SameContent(sheet, b, BoxOf(GaugeCell(pic - 1))))
                << "gauges " << pic - 1 << ", " << pic;
        }
    }

    // The held weapons show in their top rows, the part that is on the screen.
    for (const char* w :
         {"weapon_kamera", "weapon_wasserblaster", "weapon_strohhalm", "weapon_wasserbombe"}) {
        const Picture& p = Load(std::string("objects/") + w + ".png");
        ASSERT_GT(p.width, 0);
        // The box covers columns 0 to 254 and rows 1 to 110, so artwork further down the picture
        // does not count.
        EXPECT_GT(OpaqueCount(p, {0, 1, 255, 110}), 1000) << w;
    }
}

}  // namespace
