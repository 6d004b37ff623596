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

namespace {

const std::string kGfx = std::string(SONNENDECK_BINARY_DIR) + "/content/gfx/";

struct Picture {
    int width = 0, height = 0;
    int bitDepth = 0, colourType = -1, interlace = -1;
    std::vector<uint8_t> rgba;
    int Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    uint32_t Argb(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
};

// Cached: the sheets are read by several tests.
const Picture& Load(const std::string& relative) {
    static std::map<std::string, Picture> cache;
    auto it = cache.find(relative);
    if (it != cache.end()) return it->second;
    Picture pic;
    const std::string path = kGfx + relative;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> head(29);
    if (in.read(reinterpret_cast<char*>(head.data()), 29)) {
        pic.bitDepth = head[24];
        pic.colourType = head[25];
        pic.interlace = head[28];
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        pic.width = static_cast<int>(png.width);
        pic.height = static_cast<int>(png.height);
        pic.rgba.resize(PNG_IMAGE_SIZE(png));
        if (!png_image_finish_read(&png, nullptr, pic.rgba.data(), 0, nullptr)) pic = Picture{};
    }
    return cache[relative] = pic;
}

struct Box {
    int x, y, w, h;
};

// The game's cutting rule: left to right from (x0, y0), on to x 0 of the next row when a
// frame would not fit into the sheet's width.
std::vector<Box> Cut(int sheetWidth, int count, int fw, int fh, int x0, int y0) {
    std::vector<Box> frames;
    int x = x0, y = y0;
    for (int i = 0; i < count; ++i) {
        if (x > sheetWidth - fw) x = 0, y += fh;
        frames.push_back({x, y, fw, fh});
        x += fw;
    }
    return frames;
}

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
    for (int y = b.y + 1; y < b.y + b.h - 1; ++y)
        n += (p.Alpha(b.x, y) != 0) + (p.Alpha(b.x + b.w - 1, y) != 0);
    return n;
}

bool SameContent(const Picture& p, const Box& a, const Box& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (p.Argb(a.x + x, a.y + y) != p.Argb(b.x + x, b.y + y)) return false;
    return true;
}

bool Inside(const Picture& p, const Box& b) {
    return b.x >= 0 && b.y >= 0 && b.x + b.w <= p.width && b.y + b.h <= p.height;
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool OnlyHardAlpha(const Picture& p) {
    for (size_t i = 3; i < p.rgba.size(); i += 4)
        if (p.rgba[i] != 0 && p.rgba[i] != 255) return false;
    return true;
}

// --- Pixel format and size of every picture ------------------------------------------------

struct Expected {
    std::string path;
    int minWidth, minHeight;
    bool needsAlpha;  // RGB would give an opaque block
    bool hardAlpha;   // the shot tests or a 1-bit format read its alpha
};

std::vector<Expected> Pictures() {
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
    for (const char* m : {"saeule1", "saeule2", "gebuesch", "gebuesch_finca", "palme", "holzzaun"})
        list.push_back({(std::string("masken/maske_") + m + ".png"), 1, 1, true, true});
    return list;
}

TEST(ContentPictures, EveryGamePictureIsAn8BitRgbOrRgbaPngOfItsMinimumSize) {
    const auto list = Pictures();
    for (const Expected& e : list) {
        SCOPED_TRACE(e.path);
        const Picture& p = Load(e.path);
        ASSERT_GT(p.width, 0) << "missing or unreadable";
        EXPECT_EQ(p.bitDepth, 8);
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

struct FrameSetRow {
    std::string sheet;
    int count, fw, fh, x0, y0;
    bool hitTested;
};

std::vector<FrameSetRow> FrameSets() {
    std::vector<FrameSetRow> rows;
    auto add = [&](const std::string& sheet, int n, int fw, int fh, int x0, int y0, bool hit) {
        rows.push_back({sheet, n, fw, fh, x0, y0, hit});
    };
    for (int k = 1; k <= 3; ++k) {
        const std::string s = std::to_string(k);
        add("characters/pummel" + s + ".png", 8, 128, 142, 0, 0, true);
        add("characters/pummel" + s + ".png", 8, 128, 142, 0, 284, true);
        add("characters/hund1" + s + ".png", 8, 256, 142, 0, 0, true);
        add("characters/hund1" + s + ".png", 1, 256, 142, 0, 284, true);
        add("characters/hund2" + s + ".png", 8, 256, 158, 0, 0, true);
        add("characters/hund2" + s + ".png", 1, 256, 158, 0, 316, true);
        add("characters/karl" + s + ".png", 10, 256, 256, 0, 0, true);
        add("characters/karl" + s + ".png", 1, 256, 256, 512, 512, true);
        add("characters/oma" + s + ".png", 8, 128, 135, 0, 0, true);
        add("characters/oma" + s + ".png", 2, 128, 135, 0, 270, true);
    }
    for (int k = 1; k <= 6; ++k) {
        add("characters/chica" + std::to_string(k) + ".png", 8, 128, 256, 0, 0, true);
        add("characters/chica" + std::to_string(k) + "_s.png", 4, 128, 256, 0, 0, true);
    }
    for (int k = 1; k <= 4; ++k) {
        add("characters/macho" + std::to_string(k) + ".png", 10, 256, 275, 0, 0, true);
        add("characters/macho" + std::to_string(k) + ".png", 1, 256, 275, 512, 550, true);
    }
    add("characters/doenerchef1.png", 8, 128, 161, 0, 0, true);
    add("characters/doenerchef1_s.png", 1, 128, 161, 0, 0, true);
    add("characters/barkeeper1.png", 8, 128, 147, 0, 0, true);
    add("characters/barkeeper1_s.png", 1, 128, 147, 0, 0, true);
    add("characters/ratte.png", 6, 64, 64, 0, 0, true);
    add("characters/ratte.png", 2, 64, 64, 128, 64, true);
    add("characters/moewe.png", 8, 128, 145, 0, 0, true);
    add("characters/moewe.png", 1, 128, 145, 0, 290, true);
    add("characters/vogel_gruen.png", 8, 75, 38, 0, 0, true);
    add("characters/vogel_gruen.png", 1, 75, 38, 150, 76, true);
    add("objects/kamerablitz.png", 8, 128, 128, 0, 0, false);
    add("objects/herzanim.png", 32, 32, 64, 0, 0, false);
    add("objects/blubberblasen.png", 32, 32, 64, 0, 0, false);
    add("objects/wasserspritzer.png", 10, 102, 102, 0, 0, false);
    for (int k = 0; k < 5; ++k) add("objects/verschwindibus.png", 5, 102, 95, 0, 95 * k, false);
    add("objects/ziege.png", 4, 128, 128, 0, 0, true);
    add("objects/ziege_s.png", 1, 128, 128, 0, 0, true);
    add("objects/spinne_still.png", 1, 64, 200, 0, 0, true);
    add("objects/spinne_foto.png", 1, 64, 200, 0, 0, true);
    add("objects/spiegel2_shot.png", 5, 119, 104, 0, 0, true);
    add("objects/spiegel1_shot.png", 5, 213, 70, 0, 0, true);
    add("objects/spiegel1_still.png", 1, 213, 70, 0, 0, true);
    add("objects/spiegel2_still.png", 1, 119, 104, 0, 0, true);
    add("objects/doenerspiess.png", 1, 64, 160, 0, 0, true);
    add("objects/pumpe_still.png", 1, 128, 160, 0, 0, true);
    add("objects/pumpe_shot.png", 8, 128, 160, 0, 0, true);
    add("objects/haifischflosse_swim.png", 4, 32, 32, 0, 0, true);
    add("objects/motorboot.png", 8, 64, 32, 0, 0, true);
    add("objects/wasserskifahrer.png", 8, 64, 32, 0, 0, true);
    add("objects/windmuehlenfluegel.png", 16, 34, 34, 0, 0, true);
    return rows;
}

TEST(ContentPictures, EveryFrameLiesOnItsSheetWithContentAndAClearBorder) {
    for (const FrameSetRow& r : FrameSets()) {
        const Picture& p = Load(r.sheet);
        ASSERT_GT(p.width, 0) << r.sheet;
        const auto frames = Cut(p.width, r.count, r.fw, r.fh, r.x0, r.y0);
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(std::string(r.sheet) + " set at (" + std::to_string(r.x0) + "," +
                         std::to_string(r.y0) + ") frame " + std::to_string(i));
            ASSERT_TRUE(Inside(p, frames[i])) << frames[i].x << "," << frames[i].y;
            // A hit-tested frame must be something to hit, not a sliver.
            EXPECT_GT(OpaqueCount(p, frames[i]), r.hitTested ? r.fw * r.fh / 20 : 0);
            EXPECT_EQ(OpaqueOnBorder(p, frames[i]), 0);
        }
    }
}

TEST(ContentPictures, SetsSharingASheetNeverShareAFrame) {
    std::map<std::string, std::vector<std::pair<int, Box>>> bySheet;
    const auto rows = FrameSets();
    for (size_t s = 0; s < rows.size(); ++s) {
        const Picture& p = Load(rows[s].sheet);
        for (const Box& b :
             Cut(p.width, rows[s].count, rows[s].fw, rows[s].fh, rows[s].x0, rows[s].y0))
            bySheet[rows[s].sheet].push_back({static_cast<int>(s), b});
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
    for (const FrameSetRow& r : FrameSets()) {
        if (r.count < 2) continue;
        const Picture& p = Load(r.sheet);
        const auto f = Cut(p.width, r.count, r.fw, r.fh, r.x0, r.y0);
        for (size_t i = 1; i < f.size(); ++i)
            EXPECT_FALSE(SameContent(p, f[i - 1], f[i]))
                << r.sheet << " frames " << i - 1 << ", " << i;
    }
    // The first reaction frame is no walk frame.
    const struct {
        const char* walk;
        const char* react;
        Box walkFrame, reactFrame;
    } pairs[] = {
        {"characters/pummel1.png", "characters/pummel1.png", {0, 0, 128, 142}, {0, 284, 128, 142}},
        {"characters/karl1.png", "characters/karl1.png", {0, 0, 256, 256}, {512, 512, 256, 256}},
        {"characters/macho1.png", "characters/macho1.png", {0, 0, 256, 275}, {512, 550, 256, 275}},
        {"characters/hund11.png", "characters/hund11.png", {0, 0, 256, 142}, {0, 284, 256, 142}},
        {"characters/hund21.png", "characters/hund21.png", {0, 0, 256, 158}, {0, 316, 256, 158}},
        {"characters/oma1.png", "characters/oma1.png", {0, 0, 128, 135}, {128, 270, 128, 135}},
        {"characters/moewe.png", "characters/moewe.png", {0, 0, 128, 145}, {0, 290, 128, 145}},
        {"characters/ratte.png", "characters/ratte.png", {0, 0, 64, 64}, {128, 64, 64, 64}},
        {"characters/vogel_gruen.png",
         "characters/vogel_gruen.png",
         {0, 0, 75, 38},
         {150, 76, 75, 38}},
        {"characters/chica1.png", "characters/chica1_s.png", {0, 0, 128, 256}, {0, 0, 128, 256}},
        {"characters/doenerchef1.png",
         "characters/doenerchef1_s.png",
         {0, 0, 128, 161},
         {0, 0, 128, 161}},
        {"objects/ziege.png", "objects/ziege_s.png", {0, 0, 128, 128}, {0, 0, 128, 128}},
        {"objects/spinne_still.png", "objects/spinne_foto.png", {0, 0, 64, 200}, {0, 0, 64, 200}},
    };
    for (const auto& pr : pairs) {
        const Picture& a = Load(pr.walk);
        const Picture& b = Load(pr.react);
        int differing = 0;
        for (int y = 0; y < pr.walkFrame.h; ++y)
            for (int x = 0; x < pr.walkFrame.w; ++x)
                differing += a.Argb(pr.walkFrame.x + x, pr.walkFrame.y + y) !=
                             b.Argb(pr.reactFrame.x + x, pr.reactFrame.y + y);
        EXPECT_GT(differing, pr.walkFrame.w * pr.walkFrame.h / 50) << pr.react;
    }
    // Skins of one kind are told apart by colour.
    for (const char* kind : {"chica", "karl", "pummel", "oma", "macho"}) {
        const Picture& one = Load(std::string("characters/") + kind + "1.png");
        const Picture& two = Load(std::string("characters/") + kind + "2.png");
        EXPECT_NE(one.rgba, two.rgba) << kind;
    }
}

// --- Prop sheets ---------------------------------------------------------------------------

struct PropSheet {
    const char* sheet;
    std::vector<Box> slots;
};

const std::vector<PropSheet>& PropSheets() {
    static const std::vector<PropSheet> sheets = {
        {"objects/props_layer1.png",
         {{0, 0, 161, 291},
          {266, 340, 81, 119},
          {163, 0, 39, 119},
          {0, 293, 69, 40},
          {78, 293, 69, 40},
          {0, 337, 69, 40},
          {81, 340, 69, 41},
          {164, 342, 69, 40},
          {242, 0, 102, 171},
          {202, 182, 102, 138}}},
        {"objects/props1.png",
         {{0, 0, 36, 58},      {37, 0, 90, 110},    {127, 0, 80, 115},    {207, 0, 114, 140},
          {321, 0, 71, 58},    {321, 59, 71, 97},   {392, 0, 42, 105},    {433, 0, 79, 100},
          {0, 155, 75, 74},    {76, 155, 53, 74},   {129, 155, 52, 74},   {181, 155, 51, 74},
          {232, 155, 280, 40}, {0, 229, 87, 30},    {88, 229, 106, 135},  {194, 229, 104, 145},
          {0, 266, 87, 45},    {298, 229, 91, 130}, {389, 229, 123, 110}, {0, 374, 186, 80},
          {186, 374, 85, 110}, {271, 374, 86, 110}, {357, 374, 86, 110},  {443, 374, 69, 56},
          {443, 430, 69, 52}}},
        {"objects/props2.png",
         {{0, 0, 158, 81},    {158, 0, 98, 52},   {158, 52, 98, 57},    {256, 0, 96, 52},
          {256, 52, 96, 52},  {352, 0, 111, 126}, {0, 81, 98, 78},      {158, 126, 145, 43},
          {0, 159, 135, 82},  {0, 244, 135, 105}, {158, 182, 108, 189}, {318, 183, 66, 34},
          {271, 217, 69, 30}, {318, 247, 66, 34}, {271, 281, 81, 31},   {384, 182, 45, 35},
          {433, 182, 30, 30}, {384, 217, 70, 79}, {384, 296, 38, 18},   {433, 296, 57, 25},
          {384, 324, 66, 30}, {0, 371, 68, 80},   {68, 371, 67, 80},    {135, 371, 68, 80},
          {204, 371, 68, 80}, {273, 371, 68, 80}, {340, 371, 68, 80},   {407, 371, 68, 80},
          {442, 453, 55, 55}}},
        {"objects/props3.png",
         {{0, 0, 62, 62},     {62, 0, 61, 24},    {0, 65, 35, 191},   {0, 65, 35, 41},
          {0, 106, 35, 38},   {0, 145, 35, 39},   {0, 183, 35, 40},   {0, 223, 35, 33},
          {123, 0, 35, 65},   {158, 0, 27, 37},   {185, 0, 33, 33},   {219, 0, 64, 30},
          {283, 0, 64, 120},  {347, 0, 41, 47},   {389, 0, 23, 47},   {35, 70, 27, 87},
          {62, 70, 28, 87},   {90, 70, 31, 87},   {120, 70, 37, 87},  {158, 70, 27, 87},
          {185, 70, 30, 87},  {219, 70, 29, 87},  {247, 70, 35, 87},  {351, 70, 27, 87},
          {378, 70, 30, 87},  {409, 70, 30, 87},  {439, 70, 36, 87},  {35, 158, 27, 87},
          {62, 158, 28, 87},  {90, 158, 31, 87},  {120, 158, 37, 87}, {158, 158, 27, 87},
          {185, 158, 30, 87}, {219, 158, 29, 87}, {247, 158, 35, 87}, {283, 158, 27, 87},
          {310, 158, 30, 87}, {340, 158, 33, 87}, {373, 158, 35, 87}}},
        {"objects/props_layer2.png",
         {{0, 0, 11, 18},       {10, 0, 14, 27},    {25, 0, 16, 24},    {41, 0, 14, 25},
          {55, 0, 13, 24},      {68, 0, 14, 24},    {82, 0, 14, 23},    {96, 0, 17, 26},
          {113, 0, 16, 21},     {129, 0, 14, 20},   {143, 0, 14, 13},   {156, 0, 14, 18},
          {170, 0, 13, 15},     {183, 0, 17, 25},   {201, 0, 25, 30},   {226, 0, 22, 27},
          {248, 0, 22, 30},     {270, 0, 25, 32},   {295, 0, 13, 19},   {308, 0, 12, 16},
          {320, 0, 18, 18},     {338, 0, 66, 134},  {404, 0, 36, 64},   {0, 32, 36, 22},
          {36, 32, 35, 22},     {70, 32, 35, 22},   {106, 32, 37, 22},  {143, 32, 38, 22},
          {180, 32, 37, 23},    {218, 32, 39, 22},  {258, 32, 37, 23},  {295, 32, 40, 22},
          {295, 56, 40, 24},    {0, 57, 55, 66},    {55, 57, 74, 98},   {129, 57, 64, 142},
          {192, 57, 64, 142},   {258, 85, 37, 49},  {295, 85, 34, 36},  {258, 134, 62, 68},
          {404, 84, 90, 43},    {0, 149, 36, 104},  {41, 202, 65, 52},  {113, 202, 48, 60},
          {169, 202, 34, 61},   {210, 202, 55, 30}, {210, 237, 46, 39}, {270, 202, 38, 50},
          {320, 144, 44, 62},   {367, 144, 57, 81}, {444, 128, 66, 89}, {215, 320, 113, 175},
          {336, 318, 167, 194}, {0, 273, 193, 239}, {465, 0, 46, 64},   {39, 153, 34, 30},
          {76, 174, 44, 30},    {293, 258, 98, 57}, {403, 237, 108, 77}}},
    };
    return sheets;
}

TEST(ContentPictures, EveryPropRectangleHoldsAPictureWithinAClearBorder) {
    for (const PropSheet& s : PropSheets()) {
        const Picture& p = Load(s.sheet);
        ASSERT_GT(p.width, 0) << s.sheet;
        for (const Box& b : s.slots) {
            SCOPED_TRACE(std::string(s.sheet) + " (" + std::to_string(b.x) + "," +
                         std::to_string(b.y) + ") " + std::to_string(b.w) + "x" +
                         std::to_string(b.h));
            ASSERT_TRUE(Inside(p, b));
            EXPECT_GT(OpaqueCount(p, b), b.w * b.h / 10);
            // Neighbouring rectangles share lines, so a clear ring keeps each picture its own.
            EXPECT_EQ(OpaqueOnBorder(p, b), 0);
        }
    }
}

// --- Background layers ---------------------------------------------------------------------

double ClearShare(const Picture& p, int x0, int y0, int x1, int y1) {
    long clear = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) clear += p.Alpha(x, y) == 0, ++all;
    return static_cast<double>(clear) / all;
}

TEST(ContentPictures, LayersLetShotsThroughWhereTheGameNeedsThem) {
    double skyClear = 0;
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "layers/layer12_0" + std::to_string(i) + ".png";
        SCOPED_TRACE(name);
        const Picture& p = Load(name);
        ASSERT_GT(p.width, 0);
        const int frontWidth = i == 8 ? 832 : 1024;
        // Front part, screen y 230-500 where the walkers' bodies are: clear almost everywhere.
        EXPECT_GT(ClearShare(p, 0, 230 - 176, frontWidth, 500 - 176), 0.9);
        if (i == 8) continue;
        const int middleWidth = i == 7 ? 856 : 1024;
        // Middle part: solid from screen y 307 down, where the back layer has ended.
        EXPECT_EQ(ClearShare(p, 0, 424 + 307, middleWidth, 1024), 0.0);
        skyClear += ClearShare(p, 0, 424, middleWidth, 424 + 230) * middleWidth;
    }
    // The sky where gulls and clouds fly is open over most of the ring.
    EXPECT_GT(skyClear / 7000, 0.6);

    for (int i = 1; i <= 6; ++i) {
        const Picture& back = Load("layers/layer3_0" + std::to_string(i) + ".png");
        EXPECT_EQ(back.height, 307);
        EXPECT_EQ(back.width, i == 6 ? 879 : 1024);
    }
}

TEST(ContentPictures, MasksRepeatTheMiddleLayerWhereTheyStand) {
    const struct {
        const char* file;
        int x, y;
    } masks[] = {{"maske_saeule1.png", 3513, 70},   {"maske_saeule2.png", 4079, 70},
                 {"maske_gebuesch.png", 4409, 354}, {"maske_gebuesch_finca.png", 6379, 310},
                 {"maske_palme.png", 6711, 237},    {"maske_holzzaun.png", 2788, 249}};
    for (const auto& m : masks) {
        SCOPED_TRACE(m.file);
        const Picture& mask = Load(std::string("masken/") + m.file);
        ASSERT_GT(mask.width, 0);
        EXPECT_LE(m.y + mask.height, 600);
        int opaque = 0, mismatched = 0;
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x) {
                if (mask.Alpha(x, y) == 0) continue;
                ++opaque;
                const int wx = m.x + x;
                const Picture& tile =
                    Load("layers/layer12_0" + std::to_string(wx / 1024 + 1) + ".png");
                mismatched += mask.Argb(x, y) != tile.Argb(wx % 1024, 424 + m.y + y);
            }
        EXPECT_GT(opaque, mask.width * mask.height / 8);
        EXPECT_EQ(mismatched, 0);
    }
}

// --- HUD -----------------------------------------------------------------------------------

TEST(ContentPictures, HudRectanglesHoldDistinctPictures) {
    const Picture& icons = Load("misc/icons.png");
    ASSERT_GT(icons.width, 0);
    for (int w = 0; w < 5; ++w) {
        const int width = w == 1 ? 66 : 65;
        const Box on{0, 33 * w, width, 34}, off{65, 33 * w, width, 34};
        EXPECT_GT(OpaqueCount(icons, on), width * 34 / 3) << "weapon " << w;
        EXPECT_GT(OpaqueCount(icons, off), width * 34 / 3) << "weapon " << w;
        EXPECT_FALSE(SameContent(icons, on, off)) << "weapon " << w << " looks the same locked";
    }
    for (const Box& b : {Box{140, 0, 45, 49}, Box{190, 0, 41, 41}, Box{140, 50, 41, 41},
                         Box{0, 192, 64, 64}, Box{64, 192, 64, 64}})
        EXPECT_GT(OpaqueCount(icons, b), b.w * b.h / 10) << b.x << "," << b.y;

    const Picture& fotos = Load("misc/fotos.png");
    ASSERT_GT(fotos.width, 0);
    const Box shown[] = {{0, 0, 50, 50},     {300, 0, 50, 50},   {0, 50, 50, 50},
                         {300, 50, 50, 50},  {450, 50, 50, 50},  {0, 100, 50, 50},
                         {150, 100, 50, 50}, {200, 100, 50, 50}, {250, 100, 50, 50},
                         {0, 150, 50, 50}};
    for (size_t i = 0; i < std::size(shown); ++i) {
        EXPECT_GT(OpaqueCount(fotos, shown[i]), 2000) << "photo " << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(SameContent(fotos, shown[i], shown[j])) << "photos " << j << ", " << i;
    }

    const Picture& trophies = Load("misc/trophies.png");
    ASSERT_GT(trophies.width, 0);
    for (int k = 0; k < 9; ++k) {
        const Box b{64 * (k % 4), 64 * (k / 4), 64, 64};
        EXPECT_GT(OpaqueCount(trophies, b), 1500) << "mission icon " << k;
        if (k) {
            EXPECT_FALSE(
                SameContent(trophies, b, {64 * ((k - 1) % 4), 64 * ((k - 1) / 4), 64, 64}));
        }
    }

    // 32 gauge pictures, each drawn from 127 x 199 of its cell, rising with the level.
    std::vector<Box> gauges;
    for (int pic = 0; pic < 32; ++pic) {
        const Picture& sheet = Load("misc/alcometer" + std::to_string(pic / 8 + 1) + ".png");
        ASSERT_GT(sheet.width, 0);
        const int c = pic % 8;
        const Box b{128 * (c % 4), 256 * (c / 4), 127, 199};
        EXPECT_GT(OpaqueCount(sheet, b), 127 * 199 / 4) << "gauge " << pic;
        if (c) {
            const Box prev{128 * ((c - 1) % 4), 256 * ((c - 1) / 4), 127, 199};
            EXPECT_FALSE(SameContent(sheet, b, prev)) << "gauges " << pic - 1 << ", " << pic;
        }
    }

    // The held weapons show in their top rows, the part that is on the screen.
    for (const char* w :
         {"weapon_kamera", "weapon_wasserblaster", "weapon_strohhalm", "weapon_wasserbombe"}) {
        const Picture& p = Load(std::string("objects/") + w + ".png");
        ASSERT_GT(p.width, 0);
        EXPECT_GT(OpaqueCount(p, {0, 1, 255, 110}), 1000) << w;
    }
}

}  // namespace
