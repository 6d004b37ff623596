// Loading pictures and music against decoding the same files with libpng or
// vorbisfile alone, and the cost of a frame of many sprites per texel format
// on the compositor.
#include <benchmark/benchmark.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/base/screen_size.h"
#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/sound/music_slots.h"
#include "media_fixtures.h"
#include "platform/audio.h"
#include "platform/display_surface.h"
#include "sound_fixtures.h"
#include "test_platform.h"

namespace {

// The application, the renderer on the RGB565 surface and a folder of
// pictures shaped like the game's: a few large sheets and many sprites.
struct World {
    World() : test(testsupport::MakeTestPlatform(dir.Path())) {
        app.platform = &test->platform;
        renderer.Init(test->window, kScreenWidth, kScreenHeight, 16, false);
        app.renderer = &renderer;
        auto picture = [](int w, int h, int seed) {
            return testsupport::RgbaPng(w, h, [=](int x, int y) {
                // Soft discs on a gradient: compresses about as well as drawn art.
                double dx = (x % 64) - 32, dy = (y % 64) - 32;
                double d = std::sqrt(dx * dx + dy * dy);
                uint32_t a = d < 24 ? 255 : d < 30 ? static_cast<uint32_t>((30 - d) * 42) : 0;
                uint32_t r = (x * 255 / w + seed * 40) & 255, g = (y * 255 / h) & 255,
                         b = ((x ^ y) >> 3) & 255;
                return (r << 24) | (g << 16) | (b << 8) | a;
            });
        };
        for (int i = 0; i < 8; ++i)
            names.push_back(
                dir.Write("gfx/sheet" + std::to_string(i) + ".png", picture(1024, 768, i)));
        for (int i = 0; i < 40; ++i)
            names.push_back(
                dir.Write("gfx/sprite" + std::to_string(i) + ".png", picture(256, 256, i)));
        for (std::string& n : names) n = n.substr(dir.Path().size() + 5);
    }
    ~World() {
        app.renderer = nullptr;
        renderer.Release();
    }
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::TestPlatform> test;
    Application app;
    Renderer renderer;
    std::vector<std::string> names;
};

World& TheWorld() {
    static World world;
    return world;
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A loader against bare decoding, measured in rounds that take each file
// both ways in turn, so that both sides see the same state of a shared
// machine. The figures are medians over the rounds.
struct Comparison {
    std::vector<double> load, decode, ratio;
    void Add(double l, double d) {
        load.push_back(l);
        decode.push_back(d);
        ratio.push_back(d > 0 ? l / d : 0);
    }
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    void Print(const char* what, const char* bare) const {
        if (ratio.empty()) return;
        std::printf("%s: load %.1f ms, %s alone %.1f ms, ratio %.3f (median of %zu rounds)\n", what,
                    Median(load), bare, Median(decode), Median(ratio), ratio.size());
    }
};

Comparison pictures, music;
size_t pictureCount = 0;

// Runs load and decode in turn, adding their times. Each side goes first in
// every other round: the first to read a file pays for bringing it into the
// caches.
template <typename Load, typename Decode>
void TakeTurns(bool loadFirst, Load&& load, Decode&& decode, double& loadMs, double& decodeMs) {
    auto timed = [](auto&& f, double& ms) {
        auto start = Clock::now();
        f();
        ms += Since(start);
    };
    if (loadFirst) timed(load, loadMs);
    timed(decode, decodeMs);
    if (!loadFirst) timed(load, loadMs);
}

// What libpng alone needs for a picture: its rows in the same byte order.
void DecodeWithLibpng(const std::string& path, std::vector<uint8_t>& buffer) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return;
    image.format = PNG_FORMAT_BGRA;
    buffer.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr);
    benchmark::DoNotOptimize(buffer.data());
}

void BM_PicturesAgainstLibpng(benchmark::State& state) {
    World& w = TheWorld();
    std::string folder = w.dir.Path() + "/gfx/";
    std::vector<uint8_t> buffer;
    pictureCount = w.names.size();
    for (auto _ : state) {
        double load = 0, decode = 0;
        TextureCache cache;
        cache.folder = folder;
        bool loadFirst = pictures.ratio.size() % 2 == 0;
        for (const std::string& n : w.names)
            TakeTurns(
                loadFirst, [&] { cache.Load(n, kFormatA4R4G4B4); },
                [&] { DecodeWithLibpng(folder + n, buffer); }, load, decode);
        auto t2 = Clock::now();
        cache.Clear();
        load += Since(t2);
        pictures.Add(load, decode);
        state.SetIterationTime((load + decode) / 1000);
    }
}
BENCHMARK(BM_PicturesAgainstLibpng)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

const std::string& TrackPath() {
    static testsupport::TempDir dir;
    static const std::string path = dir.Write("track.ogg", testsupport::MakeOgg(30.0));
    return path;
}

// What vorbisfile alone needs for the track: open, decode everything into a
// buffer that is already large enough, close.
long DecodeWithVorbisfile(const std::string& path, std::vector<char>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    OggVorbis_File vf;
    if (!f || ov_open(f, &vf, nullptr, 0) != 0) {
        if (f) std::fclose(f);
        return 0;
    }
    long total = 0;
    int section = 0;
    for (;;) {
        if (out.size() - static_cast<size_t>(total) < 4096) out.resize(out.size() * 2);
        long got = ov_read(&vf, out.data() + total, static_cast<int>(out.size() - total), 0, 2, 1,
                           &section);
        if (got == 0) break;
        if (got > 0) total += got;
        if (got < 0 && got != OV_HOLE) break;
    }
    ov_clear(&vf);
    benchmark::DoNotOptimize(out.data());
    return total;
}

void BM_MusicAgainstVorbisfile(benchmark::State& state) {
    const std::string& path = TrackPath();
    platform::ManualAudioOutput out;
    out.Open();
    out.CreatePrimary();
    std::vector<char> buffer(1 << 20);
    DecodeWithVorbisfile(path, buffer);  // grows the buffer to the track's size
    for (auto _ : state) {
        MusicSlots slots;
        slots.directSound = &out;
        double load = 0, decode = 0;
        TakeTurns(
            music.ratio.size() % 2 == 0, [&] { slots.Load(path); },
            [&] { DecodeWithVorbisfile(path, buffer); }, load, decode);
        slots.ReleaseBuffers();
        music.Add(load, decode);
        state.SetIterationTime((load + decode) / 1000);
    }
}
BENCHMARK(BM_MusicAgainstVorbisfile)
    ->UseManualTime()
    ->Iterations(25)
    ->Unit(benchmark::kMillisecond);

// One frame: an opaque back layer, two layers with transparent parts and
// 550 sprites of 64 x 64, all but the back layer in the format measured.
enum Kind { kPlain, kFaded, kTurned, kScaled, kMirrored, kLayersOnly };

void BM_Frame(benchmark::State& state) {
    World& w = TheWorld();
    int format = static_cast<int>(state.range(0));
    Kind kind = static_cast<Kind>(state.range(1));
    TextureCache cache;
    cache.folder = w.dir.Path() + "/gfx/";
    Texture* back = cache.Load("sheet1.png", kFormatR5G6B5);
    Texture* layer = cache.Load("sheet0.png", format);
    Texture* sprites = cache.Load("sprite0.png", format);
    Rect screen{0, 0, kScreenWidth, kScreenHeight};
    uint32_t seed = 1;
    auto next = [&seed] { return (seed = seed * 214013u + 2531011u) >> 16 & 0x7FFF; };
    struct Sprite {
        float x, y;
        Rect source;
    };
    std::vector<Sprite> list;
    for (int i = 0; i < 550; ++i) {
        int sx = static_cast<int>(next() % 4) * 64, sy = static_cast<int>(next() % 4) * 64;
        list.push_back({static_cast<float>(next() % 860) - 30,
                        static_cast<float>(next() % 660) - 30,
                        {sx, sy, sx + 64, sy + 64}});
    }
    for (auto _ : state) {
        w.renderer.BeginScene();
        back->Draw(&screen, 0, 0, 1.0f, 1.0f, false, false);
        for (int l = 0; l < 2; ++l) layer->Draw(&screen, 0, 0, 1.0f, 1.0f, false, false);
        for (const Sprite& s : list) {
            if (kind == kLayersOnly) break;
            switch (kind) {
                case kPlain:
                    sprites->Draw(&s.source, s.x, s.y, 1.0f, 1.0f, false, false);
                    break;
                case kFaded:
                    sprites->Draw(&s.source, s.x, s.y, 1.0f, 0.6f, false, false);
                    break;
                case kTurned:
                    sprites->DrawRotated(&s.source, s.x, s.y, 1.0f, 1.0f, 1.0f);
                    break;
                case kScaled:
                    sprites->Draw(&s.source, s.x, s.y, 1.25f, 1.0f, false, false);
                    break;
                case kMirrored:
                    sprites->Draw(&s.source, s.x, s.y, 1.0f, 1.0f, true, false);
                    break;
                case kLayersOnly:
                    break;
            }
        }
        w.renderer.EndScene();
        w.renderer.Present();
    }
    cache.Clear();
}
BENCHMARK(BM_Frame)
    ->ArgNames({"format", "kind"})
    ->ArgsProduct({{kFormatA8R8G8B8, kFormatR5G6B5, kFormatA1R5G5B5, kFormatA4R4G4B4},
                   {kPlain, kLayersOnly}})
    ->ArgsProduct({{kFormatA4R4G4B4}, {kFaded, kTurned, kScaled, kMirrored}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    std::string what = std::to_string(pictureCount) + " pictures";
    pictures.Print(what.c_str(), "libpng");
    music.Print("a 30 s music track", "vorbisfile");
    std::printf(
        "kinds: 0 plain, 1 alpha 0.6, 2 turned 1 degree, 3 scaled 1.25, 4 mirrored, 5 layers "
        "only\n");
    return 0;
}
