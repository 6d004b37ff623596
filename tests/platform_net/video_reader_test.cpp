#include "platform/video_reader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libavcodec/version.h>

#include <fstream>

#include "test_platform.h"
#include "video_avi_writer.h"

using platform::VideoOpenResult;
using platform::VideoReader;
using testsupport::AviSpec;
using testsupport::Bgr;
using testsupport::MakeAvi;

namespace {

#define SONNENDECK_STR2(x) #x
#define SONNENDECK_STR(x) SONNENDECK_STR2(x)

// Every pixel tells which frame it is from and where it sits.
Bgr Pattern(int frame, int x, int y) {
    return {uint8_t(8 + 20 * frame), uint8_t(8 * y), uint8_t(8 * x)};
}

// Checks frame f of the pattern at every pixel of a fetched picture.
void ExpectPattern(const VideoReader& video, const uint8_t* rows, int f, int tolerance) {
    ASSERT_NE(rows, nullptr) << "frame " << f << ": " << video.ErrorText();
    for (int y = 0; y < video.Height(); ++y) {
        for (int x = 0; x < video.Width(); ++x) {
            const uint8_t* p = rows + y * video.Pitch() + 4 * x;
            Bgr want = Pattern(f, x, y);
            ASSERT_NEAR(p[0], want.b, tolerance) << "frame " << f << " at " << x << "," << y;
            ASSERT_NEAR(p[1], want.g, tolerance) << "frame " << f << " at " << x << "," << y;
            ASSERT_NEAR(p[2], want.r, tolerance) << "frame " << f << " at " << x << "," << y;
            ASSERT_EQ(p[3], 255);
        }
    }
}

}  // namespace

struct Layout {
    const char* name;
    AviSpec spec;
    int tolerance;  // RGB555 keeps five bits a channel
};

void PrintTo(const Layout& l, std::ostream* out) {
    *out << l.name;
}

class VideoLayouts : public testing::TestWithParam<Layout> {};

// Header figures come through as written, and each frame stands upright in
// top-down rows of width x 4 bytes (odd widths pad their rows in the file).
TEST_P(VideoLayouts, ReportsTheHeaderAndDeliversUprightFrames) {
    const Layout& l = GetParam();
    testsupport::TempDir dir;
    std::string path = dir.Write("v.avi", MakeAvi(l.spec, Pattern));

    VideoReader video;
    ASSERT_EQ(video.Open(path), VideoOpenResult::Ok) << video.ErrorText();
    EXPECT_EQ(video.Width(), l.spec.width);
    EXPECT_EQ(video.Height(), l.spec.height);
    EXPECT_EQ(video.Pitch(), l.spec.width * 4);
    EXPECT_EQ(video.Length(), uint32_t(l.spec.frames));
    // The same frames per second; the fraction may come reduced.
    EXPECT_EQ(uint64_t(video.Rate()) * l.spec.scale, uint64_t(l.spec.rate) * video.Scale());
    for (int f = 0; f < l.spec.frames; ++f) {
        ExpectPattern(video, video.GetFrame(uint32_t(f)), f, l.tolerance);
    }
    EXPECT_EQ(video.GetFrame(uint32_t(l.spec.frames)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Avi, VideoLayouts,
    testing::Values(Layout{"bgr24_25fps", {16, 12, 24, 25, 1, 6, 0}, 0},
                    Layout{"bgr24_odd_width_7_5fps", {10, 6, 24, 15, 2, 4, 0}, 0},
                    Layout{"rgb555_30000_1001", {12, 8, 16, 30000, 1001, 3, 0}, 8}),
    [](const testing::TestParamInfo<Layout>& i) { return i.param.name; });

// The intro asks for whatever frame the clock says: repeats, skips ahead,
// goes back (a seek), and asks again after the end.
TEST(VideoReader, FetchesFramesInAnyOrder) {
    testsupport::TempDir dir;
    AviSpec spec;
    spec.frames = 12;
    std::string path = dir.Write("v.avi", MakeAvi(spec, Pattern));
    VideoReader video;
    ASSERT_EQ(video.Open(path), VideoOpenResult::Ok) << video.ErrorText();

    for (int f : {0, 0, 0, 3, 4, 4, 9, 2, 2, 11, 5, 0}) {
        ExpectPattern(video, video.GetFrame(uint32_t(f)), f, 0);
    }
    EXPECT_EQ(video.GetFrame(12), nullptr);
    EXPECT_EQ(video.GetFrame(4000000000u), nullptr);
    ExpectPattern(video, video.GetFrame(7), 7, 0);
}

// What cannot be played is said at Open, with a reason, and the reader
// stays closed and harmless.
TEST(VideoReader, RefusesWhatIsNotAPlayableVideo) {
    testsupport::TempDir dir;
    AviSpec good;
    std::string avi = MakeAvi(good, Pattern);
    AviSpec unknownCodec;
    unknownCodec.compression = 0x58585858;  // "XXXX"
    std::string text;
    for (int i = 0; i < 200; ++i) text += "This is a text file, not a video.\n";

    struct Case {
        const char* name;
        const char* file;  // null: the file is not written
        std::string bytes;
        VideoOpenResult want;
    } cases[] = {
        {"missing", nullptr, "", VideoOpenResult::NoVideoStream},
        {"empty", "empty.avi", "", VideoOpenResult::NoVideoStream},
        {"text", "readme.txt", text, VideoOpenResult::NoVideoStream},
        {"text named avi", "text.avi", text, VideoOpenResult::NoVideoStream},
        {"cut in the header", "cut.avi", avi.substr(0, 100), VideoOpenResult::NoVideoStream},
        {"unknown codec", "codec.avi", MakeAvi(unknownCodec, Pattern), VideoOpenResult::NoDecoder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = c.file ? dir.Write(c.file, c.bytes) : dir.Path() + "/nothing.avi";
        VideoReader video;
        EXPECT_EQ(video.Open(path), c.want);
        EXPECT_FALSE(video.ErrorText().empty());
        EXPECT_FALSE(video.IsOpen());
        EXPECT_EQ(video.Width(), 0);
        EXPECT_EQ(video.Length(), 0u);
        EXPECT_EQ(video.GetFrame(0), nullptr);
        video.Close();
        video.Close();
    }
}

// A file cut inside the frame data still opens: the frames that are whole
// play, the rest are missing without a crash, and seeking back still works.
TEST(VideoReader, PlaysTheWholeFramesOfACutFile) {
    testsupport::TempDir dir;
    AviSpec spec;
    spec.frames = 8;
    std::string avi = MakeAvi(spec, Pattern);
    const size_t frameChunk = 8 + 16 * 12 * 3;
    const size_t firstFrame = avi.find("00db");
    ASSERT_NE(firstFrame, std::string::npos);
    // Three whole frames and half of the fourth.
    std::string path = dir.Write("cut.avi", avi.substr(0, firstFrame + 3 * frameChunk + 200));

    VideoReader video;
    ASSERT_EQ(video.Open(path), VideoOpenResult::Ok) << video.ErrorText();
    for (int f = 0; f < 3; ++f) ExpectPattern(video, video.GetFrame(uint32_t(f)), f, 0);
    for (uint32_t f = 3; f < 8; ++f) EXPECT_EQ(video.GetFrame(f), nullptr) << f;
    EXPECT_EQ(video.GetFrame(5), nullptr);
    ExpectPattern(video, video.GetFrame(1), 1, 0);
}

// A dropped frame (an empty chunk) leaves no hole: its index shows a
// neighbouring picture, and the frames around it keep their places.
TEST(VideoReader, StandsInForADroppedFrame) {
    testsupport::TempDir dir;
    AviSpec spec;
    spec.frames = 5;
    spec.droppedFrame = 2;
    std::string path = dir.Write("dropped.avi", MakeAvi(spec, Pattern));
    VideoReader video;
    ASSERT_EQ(video.Open(path), VideoOpenResult::Ok) << video.ErrorText();
    EXPECT_EQ(video.Length(), 5u);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ExpectPattern(video, video.GetFrame(0), 0, 0);
        ExpectPattern(video, video.GetFrame(1), 1, 0);
        ExpectPattern(video, video.GetFrame(2), 3, 0);
        ExpectPattern(video, video.GetFrame(3), 3, 0);
        ExpectPattern(video, video.GetFrame(4), 4, 0);
    }
}

TEST(VideoReader, ClosesTwiceAndOpensAgain) {
    testsupport::TempDir dir;
    AviSpec small;
    small.frames = 2;
    AviSpec other{8, 4, 24, 10, 1, 3, 0};
    std::string a = dir.Write("a.avi", MakeAvi(small, Pattern));
    std::string b = dir.Write("b.avi", MakeAvi(other, Pattern));

    // The decoder's libraries are there only while a video is open.
    auto decoderLoaded = [] {
        void* h = dlopen("libavcodec.so." SONNENDECK_STR(LIBAVCODEC_VERSION_MAJOR),
                         RTLD_NOW | RTLD_NOLOAD);
        if (h) dlclose(h);
        return h != nullptr;
    };
    EXPECT_FALSE(decoderLoaded());
    VideoReader video;
    ASSERT_EQ(video.Open(a), VideoOpenResult::Ok);
    EXPECT_TRUE(decoderLoaded());
    ASSERT_NE(video.GetFrame(1), nullptr);
    video.Close();
    video.Close();
    EXPECT_FALSE(video.IsOpen());
    EXPECT_EQ(video.GetFrame(0), nullptr);
    EXPECT_FALSE(decoderLoaded());

    // Opening over an open file replaces it.
    ASSERT_EQ(video.Open(a), VideoOpenResult::Ok);
    ASSERT_EQ(video.Open(b), VideoOpenResult::Ok);
    EXPECT_EQ(video.Width(), 8);
    EXPECT_EQ(video.Length(), 3u);
    ExpectPattern(video, video.GetFrame(2), 2, 0);
}

// The generated intro, when the content is there, opens like any other.
TEST(VideoReader, OpensTheGeneratedIntro) {
    std::string path = testsupport::GeneratedContentDir() + "/video/qorx_2.avi";
    if (!std::ifstream(path)) GTEST_SKIP() << "no generated intro at " << path;
    VideoReader video;
    ASSERT_EQ(video.Open(path), VideoOpenResult::Ok) << video.ErrorText();
    EXPECT_GT(video.Length(), 0u);
    EXPECT_NE(video.GetFrame(0), nullptr);
    EXPECT_NE(video.GetFrame(video.Length() - 1), nullptr);
}
