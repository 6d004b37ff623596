// The game screen's loading against the bare decoding of the same files in
// the same run: libpng for the pictures, vorbisfile for the music, a plain
// read for the WAV effects. Prints the ratio of the whole LoadResources (with
// the music flag set) and the ratio kind by kind; the generated content must
// have been built. An argument sets the number of rounds (15).
//
// The loading screen draws and presents a frame after each file; those
// frames are timed inside LoadResources and shown on their own, since they
// are part of the wait but not of decoding.
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/sound/music_slots.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_bank.h"
#include "game/game_screen.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "program/program.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

// Milliseconds on the wall clock and on this thread's processor clock. The
// loading runs on one thread, so the second leaves out the time that a
// shared machine gives to other programs.
struct Ms {
    double wall = 0, cpu = 0;
    Ms& operator+=(const Ms& o) {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
    Ms operator-(const Ms& o) const { return {wall - o.wall, cpu - o.cpu}; }
};

Ms Now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double, std::milli>(wall).count(),
            static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6};
}

template <typename F>
Ms Timed(F&& f) {
    const Ms start = Now();
    f();
    return Now() - start;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The test surface with the time spent drawing and presenting frames added
// up; everything else passes straight through.
class FrameTimingDisplay : public platform::Display {
  public:
    explicit FrameTimingDisplay(std::unique_ptr<platform::Display> inner)
        : inner_(std::move(inner)) {}

    Ms frameMs;

    std::vector<platform::DeviceInfo> Devices() override { return inner_->Devices(); }
    bool Open(void* window, int device, int width, int height) override {
        return inner_->Open(window, device, width, height);
    }
    bool SetClip(int width, int height) override { return inner_->SetClip(width, height); }
    bool SetFiltering(bool linear) override { return inner_->SetFiltering(linear); }
    bool OutputSize(int& width, int& height) override { return inner_->OutputSize(width, height); }
    void Close() override { inner_->Close(); }
    bool IsOpen() const override { return inner_->IsOpen(); }
    bool BeginFrame() override {
        bool ok = false;
        frameMs += Timed([&] { ok = inner_->BeginFrame(); });
        return ok;
    }
    void EndFrame() override {
        frameMs += Timed([&] { inner_->EndFrame(); });
    }
    bool Present() override {
        bool ok = false;
        frameMs += Timed([&] { ok = inner_->Present(); });
        return ok;
    }
    std::unique_ptr<platform::DisplayTexture> CreateTexture(int width, int height,
                                                            int format) override {
        return inner_->CreateTexture(width, height, format);
    }
    std::unique_ptr<platform::DisplayTexture> CreateTextureFrom(
        int width, int height, int format, platform::SourceLayout layout,
        const platform::RowSource& rows) override {
        return inner_->CreateTextureFrom(width, height, format, layout, rows);
    }
    bool Draw(platform::DisplayTexture& texture, const platform::PixelRect& source, float x,
              float y, float w, float h, float alpha, bool flipX, bool flipY) override {
        bool ok = false;
        frameMs +=
            Timed([&] { ok = inner_->Draw(texture, source, x, y, w, h, alpha, flipX, flipY); });
        return ok;
    }
    bool DrawRotated(platform::DisplayTexture& texture, const platform::PixelRect& source, float cx,
                     float cy, float w, float h, float alpha, double degrees) override {
        bool ok = false;
        frameMs +=
            Timed([&] { ok = inner_->DrawRotated(texture, source, cx, cy, w, h, alpha, degrees); });
        return ok;
    }

  private:
    std::unique_ptr<platform::Display> inner_;
};

// What libpng alone needs for a picture: its rows in the byte order the
// game asks for, into a buffer that is already large enough.
void DecodeWithLibpng(const std::string& path, std::vector<uint8_t>& buffer) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error(path);
    image.format = (image.format & PNG_FORMAT_FLAG_ALPHA) ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    if (buffer.size() < PNG_IMAGE_SIZE(image)) buffer.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr))
        throw std::runtime_error(path);
}

// What vorbisfile alone needs for a track: open, decode everything into a
// buffer that is already large enough, close.
void DecodeWithVorbisfile(const std::string& path, std::vector<char>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    OggVorbis_File vf;
    if (!f || ov_open(f, &vf, nullptr, 0) != 0) {
        if (f) std::fclose(f);
        throw std::runtime_error(path);
    }
    size_t total = 0;
    int section = 0;
    for (;;) {
        if (out.size() - total < 4096) out.resize(out.size() * 2);
        long got = ov_read(&vf, out.data() + total, static_cast<int>(out.size() - total), 0, 2, 1,
                           &section);
        if (got == 0) break;
        if (got > 0) total += static_cast<size_t>(got);
        if (got < 0 && got != OV_HOLE) break;
    }
    ov_clear(&vf);
    if (total == 0) throw std::runtime_error(path);
}

// What a WAV effect needs at the least: the file read whole and its data
// chunk found.
void ReadWav(const std::string& path, std::vector<uint8_t>& buffer) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error(path);
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    if (size > 0 && buffer.size() < static_cast<size_t>(size)) buffer.resize(size);
    size_t got = size > 0 ? std::fread(buffer.data(), 1, static_cast<size_t>(size), f) : 0;
    std::fclose(f);
    for (size_t at = 12; at + 8 <= got;) {
        uint32_t chunk;
        std::memcpy(&chunk, buffer.data() + at + 4, 4);
        if (std::memcmp(buffer.data() + at, "data", 4) == 0) return;
        at += 8 + static_cast<size_t>(chunk) + (chunk & 1);
    }
    throw std::runtime_error(path);
}

// One file the game loads, found by running LoadResources once and reading
// its banks, so that this list follows the game's own.
struct Picture {
    std::string folder, name;
    int format;
};
struct Effect {
    std::string name;
    int voices;
};
struct Music {
    int id;
    std::string name;
};
struct Files {
    std::vector<Picture> pictures;
    std::vector<Effect> effects;
    std::vector<Music> music;
};

struct Bench {
    Bench() {
        if (!testsupport::LinkGeneratedContent(dir.Path())) return;
        test = testsupport::MakeTestPlatform(dir.Path());
        auto timing = std::make_unique<FrameTimingDisplay>(std::move(test->platform.display));
        display = timing.get();
        test->platform.display = std::move(timing);
        if (test->platform.start && !test->platform.start()) return;
        app.Init(test->platform, screens);
        app.musicFlag = 1;
        game = static_cast<GameScreen*>(app.gameScreen);
        // What BeginEnter gives a screen before its LoadResources.
        game->basePath = app.basePath;
        game->renderer = app.renderer;
        game->soundDevice = app.soundDevice;
        ready = true;
    }
    ~Bench() {
        if (!ready) return;
        app.Shutdown();
        if (test->platform.stop) test->platform.stop();
    }

    // LoadResources into fresh banks; answers its time and that of its frames.
    Ms LoadResources(Ms& frameMs) {
        game->soundBank = new SoundBank();
        game->textureCache = new TextureCache();
        const Ms before = display->frameMs;
        const Ms ms = Timed([&] { game->LoadResources(); });
        frameMs = display->frameMs - before;
        return ms;
    }
    void Unload() { game->Leave(); }

    std::string Content() const { return app.basePath + "content/"; }

    Files ListFiles() {
        Files f;
        Ms frames;
        LoadResources(frames);
        // The two loading pictures live only while loading.
        f.pictures.push_back({"gfx/screens/", "loading.png", kFormatR5G6B5});
        f.pictures.push_back({"gfx/screens/", "schiff.png", kFormatA4R4G4B4});
        for (const auto& [name, texture] : game->textureCache->textures)
            for (const auto& entry : fs::directory_iterator(Content() + "gfx/"))
                if (fs::exists(entry.path() / name))
                    f.pictures.push_back(
                        {"gfx/" + entry.path().filename().string() + "/", name, texture->format});
        for (const auto& [name, sound] : game->soundBank->effects)
            f.effects.push_back({name, static_cast<int>(sound->voices.size())});
        for (const auto& [id, slot] : game->soundBank->musicIds)
            f.music.push_back({id, game->soundBank->music->slots[slot].buffer->Name()});
        Unload();
        return f;
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::TestPlatform> test;
    FrameTimingDisplay* display = nullptr;
    Application app;
    ProgramScreens screens;
    GameScreen* game = nullptr;
    bool ready = false;
};

// The bare decoding of every file the loading reads, in its order.
struct Bare {
    std::vector<uint8_t> pixels, wav;
    std::vector<char> pcm = std::vector<char>(1 << 20);

    void OnePicture(const std::string& content, const Picture& p) {
        DecodeWithLibpng(content + p.folder + p.name, pixels);
    }
    void OneEffect(const std::string& content, const Effect& e) {
        ReadWav(content + "sound/sfx/" + e.name, wav);
    }
    void OneTrack(const std::string& content, const Music& m) {
        DecodeWithVorbisfile(content + "sound/music/" + m.name, pcm);
    }
    void All(const std::string& content, const Files& files) {
        OnePicture(content, files.pictures[0]);
        OnePicture(content, files.pictures[1]);
        for (const Music& m : files.music) OneTrack(content, m);
        for (const Effect& e : files.effects) OneEffect(content, e);
        for (size_t i = 2; i < files.pictures.size(); ++i) OnePicture(content, files.pictures[i]);
    }
};

// Load and bare times of one kind, added up over its files in a round.
struct Figures {
    std::vector<double> load[2], bare[2], ratio[2];  // wall clock, processor
    void Add(const Ms& l, const Ms& b) {
        const double ls[2] = {l.wall, l.cpu}, bs[2] = {b.wall, b.cpu};
        for (int c = 0; c < 2; ++c) {
            load[c].push_back(ls[c]);
            bare[c].push_back(bs[c]);
            ratio[c].push_back(bs[c] > 0 ? ls[c] / bs[c] : 0);
        }
    }
    void Print(const char* what) const {
        std::printf("  %-20s", what);
        for (int c = 0; c < 2; ++c)
            std::printf("   %7.1f %7.1f %6.3f", Median(load[c]), Median(bare[c]), Median(ratio[c]));
        std::printf("\n");
    }
    // Time with no bare side, as a share of the bare decoding.
    void PrintShare(const char* what) const {
        std::printf("  %-20s", what);
        for (int c = 0; c < 2; ++c)
            std::printf("   %7.1f %7s %5.1f%%", Median(load[c]), "", 100 * Median(ratio[c]));
        std::printf("\n");
    }
};

// Each file both ways in turn, the loader first in every other round: the
// first to read a file pays for bringing it into the caches.
template <typename Load, typename Decode>
void TakeTurns(bool loadFirst, Load&& load, Decode&& decode, Ms& loadMs, Ms& bareMs) {
    if (loadFirst) loadMs += Timed(load);
    bareMs += Timed(decode);
    if (!loadFirst) loadMs += Timed(load);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Bench bench;
    if (!bench.ready) {
        std::fprintf(stderr, "no generated content under %s\n",
                     testsupport::GeneratedContentDir().c_str());
        return 1;
    }
    const Files files = bench.ListFiles();
    const std::string content = bench.Content();
    Bare bare;
    try {
        bare.All(content, files);  // grows the buffers to the largest file
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot decode %s\n", e.what());
        return 1;
    }

    Figures whole, withoutFrames, frames;
    for (int r = 0; r < rounds; ++r) {
        Ms load, decode, frameMs;
        if (r % 2 == 0) load = bench.LoadResources(frameMs);
        decode = Timed([&] { bare.All(content, files); });
        if (r % 2 == 1) load = bench.LoadResources(frameMs);
        bench.Unload();
        whole.Add(load, decode);
        withoutFrames.Add(load - frameMs, decode);
        frames.Add(frameMs, decode);
    }

    // Figures by kind, file by file, with the game's own loaders into fresh
    // banks as LoadResources fills them.
    Figures pictures, effects, music;
    for (int r = 0; r < rounds; ++r) {
        const bool loadFirst = r % 2 == 0;
        Ms load, decode;
        {
            TextureCache cache;
            for (const Picture& p : files.pictures)
                TakeTurns(
                    loadFirst,
                    [&] {
                        cache.folder = content + p.folder;
                        cache.Load(p.name, p.format);
                    },
                    [&] { bare.OnePicture(content, p); }, load, decode);
            load += Timed([&] { cache.PreloadAll(); });
            cache.Clear();
        }
        pictures.Add(load, decode);

        load = decode = Ms();
        {
            SoundBank bank;
            bank.folder = content + "sound/sfx/";
            for (const Effect& e : files.effects)
                TakeTurns(
                    loadFirst, [&] { bank.AddSound(e.name, e.voices); },
                    [&] { bare.OneEffect(content, e); }, load, decode);
        }
        effects.Add(load, decode);

        load = decode = Ms();
        {
            SoundBank bank;
            bank.folder = content + "sound/music/";
            for (const Music& m : files.music)
                TakeTurns(
                    loadFirst, [&] { bank.AddMusic(m.id, m.name); },
                    [&] { bare.OneTrack(content, m); }, load, decode);
        }
        music.Add(load, decode);
    }

    std::printf(
        "loading the game with the music flag: %zu pictures, %zu effects, %zu tracks; "
        "milliseconds, medians of %d rounds\n",
        files.pictures.size(), files.effects.size(), files.music.size(), rounds);
    std::printf("  %-20s   %-22s   %s\n", "", "wall clock", "processor (this thread)");
    std::printf("  %-20s   %7s %7s %6s   %7s %7s %6s\n", "", "load", "bare", "ratio", "load",
                "bare", "ratio");
    whole.Print("LoadResources");
    withoutFrames.Print("without its frames");
    frames.PrintShare("its loading frames");
    std::printf("kind by kind, each file loaded and decoded in turn:\n");
    pictures.Print("pictures");
    effects.Print("effects");
    music.Print("music");
    std::printf(
        "bare: libpng to BGR or BGRA, vorbisfile to 16-bit PCM, each WAV file read whole. The "
        "frames are\ndrawn on the RGB565 test surface; their share is of the bare decoding.\n");
    return 0;
}
