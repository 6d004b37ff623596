// Loading pictures against decoding them with libpng alone, and the cost of
// a frame of many sprites per texel format on the software renderer.
#include <benchmark/benchmark.h>
#include <png.h>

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
#include "media_fixtures.h"
#include "platform/display_surface.h"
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

double loadMs = 0, decodeMs = 0;

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_LoadPictures(benchmark::State& state) {
    World& w = TheWorld();
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        TextureCache cache;
        cache.folder = w.dir.Path() + "/gfx/";
        for (const std::string& n : w.names) cache.Load(n, kFormatA4R4G4B4);
        cache.Clear();
        total += Since(start);
    }
    loadMs = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadPictures)->Unit(benchmark::kMillisecond);

void BM_DecodeWithLibpngAlone(benchmark::State& state) {
    World& w = TheWorld();
    double total = 0;
    std::vector<uint8_t> buffer;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const std::string& n : w.names) {
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            std::string path = w.dir.Path() + "/gfx/" + n;
            if (!png_image_begin_read_from_file(&image, path.c_str())) continue;
            image.format = PNG_FORMAT_BGRA;
            buffer.resize(PNG_IMAGE_SIZE(image));
            png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr);
            benchmark::DoNotOptimize(buffer.data());
        }
        total += Since(start);
    }
    decodeMs = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DecodeWithLibpngAlone)->Unit(benchmark::kMillisecond);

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
    if (loadMs > 0 && decodeMs > 0)
        std::printf("\n%zu pictures: load %.1f ms, libpng alone %.1f ms, ratio %.2f\n",
                    TheWorld().names.size(), loadMs, decodeMs, loadMs / decodeMs);
    std::printf(
        "kinds: 0 plain, 1 alpha 0.6, 2 turned 1 degree, 3 scaled 1.25, 4 mirrored, 5 layers "
        "only\n");
    return 0;
}
