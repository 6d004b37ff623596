// The mixer's cost per second of sound with 32 voices (music loading is
// measured beside picture loading in media_bench).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/audio.h"

namespace {

using Clock = std::chrono::steady_clock;

struct OpenOutput {
    OpenOutput() {
        out.Open();
        out.CreatePrimary();
        out.SetPlaying(true);
    }
    platform::ManualAudioOutput out;
};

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
