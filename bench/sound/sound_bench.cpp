// Loading a music track against bare decoding of the same file, and the
// mixer's cost per second of sound with 32 voices.
#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/sound/music_slots.h"
#include "platform/audio.h"
#include "sound_fixtures.h"
#include "test_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string& TrackPath() {
    static testsupport::TempDir dir;
    static const std::string path = dir.Write("track.ogg", testsupport::MakeOgg(30.0));
    return path;
}

// What vorbisfile alone needs for the file: open, decode everything, close.
long BareDecode(const std::string& path, std::vector<char>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    OggVorbis_File vf;
    if (ov_open(f, &vf, nullptr, 0) != 0) {
        std::fclose(f);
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
    return total;
}

struct OpenOutput {
    OpenOutput() {
        out.Open();
        out.CreatePrimary();
        out.SetPlaying(true);
    }
    platform::ManualAudioOutput out;
};

double LoadSeconds(OpenOutput& o) {
    MusicSlots music;
    music.directSound = &o.out;
    auto t0 = Clock::now();
    music.Load(TrackPath());
    auto t1 = Clock::now();
    music.ReleaseBuffers();
    return std::chrono::duration<double>(t1 - t0).count();
}

double DecodeSeconds() {
    std::vector<char> buf(1 << 20);
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(BareDecode(TrackPath(), buf));
    auto t1 = Clock::now();
    return std::chrono::duration<double>(t1 - t0).count();
}

void BM_BareDecode30s(benchmark::State& state) {
    TrackPath();
    for (auto _ : state) state.SetIterationTime(DecodeSeconds());
}
BENCHMARK(BM_BareDecode30s)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MusicLoad30s(benchmark::State& state) {
    TrackPath();
    OpenOutput o;
    for (auto _ : state) state.SetIterationTime(LoadSeconds(o));
}
BENCHMARK(BM_MusicLoad30s)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both in turn, so that the ratio sees the same machine state.
void BM_MusicLoadOverBareDecode(benchmark::State& state) {
    TrackPath();
    OpenOutput o;
    double load = 0, decode = 0;
    for (auto _ : state) {
        double a = LoadSeconds(o);
        double b = DecodeSeconds();
        load += a;
        decode += b;
        state.SetIterationTime(a + b);
    }
    state.counters["ratio"] = decode > 0 ? load / decode : 0;
}
BENCHMARK(BM_MusicLoadOverBareDecode)->UseManualTime()->Unit(benchmark::kMillisecond);

// One second of sound with 32 looping voices at mixed volumes and pans.
void BM_MixOneSecond32Voices(benchmark::State& state) {
    OpenOutput o;
    std::vector<int16_t> pcm(44100 * 2);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>((i * 37) % 20000 - 10000);
    platform::Samples samples =
        o.out.CreateSamples({2, 44100, 16}, pcm.data(), static_cast<uint32_t>(pcm.size() * 2), "n");
    for (int v = 0; v < 32; ++v) {
        platform::Voice* voice = o.out.CreateVoice(samples);
        voice->SetVolume(v % 4 == 0 ? 0 : -100 * v);
        voice->SetPan(v % 3 == 0 ? 0 : 500 * v - 8000);
        voice->SetPosition(static_cast<uint32_t>(v * 4000));
        voice->Play(true);
    }
    std::vector<int16_t> block(1024 * 2);
    double total = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // As the device asks: blocks of 1024 frames.
        for (int done = 0; done < 44100; done += 1024) o.out.Mix(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
        double took = std::chrono::duration<double>(Clock::now() - t0).count();
        total += took;
        state.SetIterationTime(took);
    }
    // Seconds of work per second of sound, as a percentage of one core.
    state.counters["core_percent"] = 100.0 * total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MixOneSecond32Voices)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
