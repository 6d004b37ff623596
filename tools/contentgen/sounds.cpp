// The game's sound effects and the front end's button clicks, synthesised.
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "common.h"
#include "generators.h"
#include "sounds_synth.h"

namespace contentgen {

using namespace synth;

namespace {

// Builds a set of sound effects from oscillators, noise and filters and writes them out as 16-bit
// WAV files. Small generators return raw sample buffers, and the recipe functions layer these at
// chosen offsets and gains. Most recipes finish in Mono, which levels the mix and fades its ends;
// a recipe that needs two channels fills an Effect itself. GenerateSounds holds the table of names
// and recipes, runs each recipe and its WAV encoding as its own task, then collects the bytes and
// writes the files. Recipes share just constant tables, and their noise comes from generators
// seeded inside the call.
constexpr int kHi = 44100;
// A Buffer is handed around without its rate, so a recipe at this rate must pass kLo to Voice,
// MixAt and Mono alike; one stray kHi would shift pitch or timing.
constexpr int kLo = 22050;  // plenty for the low, voiced sounds

// The rate must be the one the samples were computed at. With two channels both need the same
// length, because EncodeWav takes the frame count from the first and indexes the other with it.
struct Effect {
    int rate = kHi;
    std::vector<Buffer> channels;  // one (mono) or two (stereo)
};

// 16-bit PCM WAV: RIFF/WAVE, an 18-byte "fmt " (WAVEFORMATEX with cbSize 0, which is
// what the loader reads) and the "data" chunk.
std::vector<uint8_t> EncodeWav(const Effect& fx) {
    // At least one channel must exist, since the next line reads channels[0] unchecked.
    const uint16_t channels = static_cast<uint16_t>(fx.channels.size());
    const size_t frames = fx.channels[0].size();
    // Two bytes per sample: 19845 stereo frames give 19845 * 2 * 2 = 79380 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::vector<uint8_t> out;
    // 46 is the header: 8 for RIFF and its size, 4 for WAVE, 8 + 18 for the format chunk and 8 for
    // the data chunk's tag and size.
    out.reserve(46 + dataBytes + 1);
    // WAV fields are little-endian, so the low byte goes first: 0x1234 is stored as 34 12. The
    // casts drop higher bits, which lets u32 reuse this for its two halves.
    auto u16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field. With 100 data bytes it is 4 + 8 + 18 +
    // 8 + 100 = 138, while the file is 146 bytes long.
    u32(4 + 8 + 18 + 8 + dataBytes + (dataBytes & 1));
    tag("WAVE");
    tag("fmt ");
    u32(18);
    u16(1);  // PCM
    u16(channels);
    u32(static_cast<uint32_t>(fx.rate));
    // Bytes per second, then bytes per frame, then bits per sample. Mono at 44100 Hz gives 88200,
    // 2 and 16; the three must agree with the sample layout written below.
    u32(static_cast<uint32_t>(fx.rate) * channels * 2);
    u16(channels * 2);
    u16(16);
    u16(0);
    tag("data");
    u32(dataBytes);
    for (size_t i = 0; i < frames; ++i) {
        // Channels are interleaved: one sample from each channel makes a frame, left before right
        // for stereo.
        for (const Buffer& ch : fx.channels) {
            // The clamp keeps the scaled value inside the int16_t range. At full scale 1.0 becomes
            // 32767 and -1.0 becomes -32767; a level of 0.8 becomes 26214.
            float v = std::clamp(ch[i], -1.0f, 1.0f);
            u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
        }
    }
    if (dataBytes & 1) out.push_back(0);
    return out;
}

// Levelling comes last in a recipe, so the gains used while mixing matter just relative to each
// other and may exceed 1. An Effect reused as a layer in another recipe is therefore already at
// its peak when its mix gain is applied. Fading follows levelling, so the peak is measured on the
// unfaded sound.
Effect Mono(Buffer b, int rate = kHi, float peak = 0.8f) {
    Normalize(b, peak);
    FadeEnds(b, rate);
    return Effect{rate, {std::move(b)}};
}

// A struck metal or glass body: inharmonic partials, each with its own decay.
struct Partial {
    // The ratio multiplies the body's base frequency, amp is a linear level and tau is the decay
    // time in seconds.
    double ratio, amp, tau;
};
Buffer Struck(double seconds, double base, const std::vector<Partial>& partials, int rate) {
    Buffer out = Silence(seconds, rate);
    for (const Partial& p : partials) {
        double f = base * p.ratio;
        // Partials close to half the sample rate are dropped, because above it they would fold
        // back as false low tones. At 44100 Hz the limit is 19845 Hz, so a glass with base 3100
        // loses its 6.63 partial at 20553 Hz.
        if (f >= rate * 0.45) continue;
        Osc osc(p.ratio * 0.13);
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            out[i] += static_cast<float>(p.amp * AttackDecay(t, 0.0005, p.tau)) * osc.Sine(f, rate);
        }
    }
    return out;
}

// Filtered noise with an envelope; centre(t) and q set a band-pass.
Buffer NoiseBand(double seconds, uint32_t seed, int rate,
                 const std::function<double(double)>& centre, double q,
                 const std::function<double(double)>& amp) {
    Buffer out = Silence(seconds, rate);
    Rng rng(seed);
    BandPass bp;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // Retuning for each sample lets the centre sweep while the filter keeps its state. The cap
        // holds the centre below half the sample rate whatever centre(t) returns.
        bp.Tune(std::min(centre(t), rate * 0.45), q, rate);
        // The envelope is applied after the filter, so the filter's ringing cannot smear the shape
        // given by amp.
        out[i] = static_cast<float>(amp(t)) * bp.Process(rng.Noise());
    }
    return out;
}

// A short sharp click: a burst of bright noise and a tiny ping.
Buffer Click(double ping, double tau, uint32_t seed, int rate = kHi) {
    // The length follows the ping's decay: a tau of 0.004 gives 36 ms. The noise burst has its own
    // fixed 1.5 ms decay, so a short tau still needs the extra 4 ms.
    Buffer out = Silence(tau * 8 + 0.004, rate);
    Rng rng(seed);
    OnePoleHighPass hp;
    Osc osc;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        float n = hp.Process(rng.Noise(), 1500, rate) * static_cast<float>(ExpDecay(t, 0.0015));
        out[i] = n + 0.7f * static_cast<float>(ExpDecay(t, tau)) * osc.Sine(ping, rate);
    }
    return out;
}

// A bubble: a sine whose pitch rises as it decays.
Buffer Bubble(double freq, double tau, int rate = kHi) {
    Buffer out = Silence(tau * 6, rate);
    Osc osc;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // ExpDecay falls from 1 towards 0, so the pitch climbs from freq towards 1.9 * freq, for
        // example from 450 Hz towards 855 Hz. The climb is slower than the loudness decay, so the
        // sound is fading before the top is reached.
        double f = freq * (1.0 + 0.9 * (1.0 - ExpDecay(t, tau * 1.5)));
        // The oscillator carries its phase from call to call, which is why it is called once per
        // sample and can follow a changing frequency without clicks.
        out[i] = static_cast<float>(AttackDecay(t, 0.002, tau)) * osc.Sine(f, rate);
    }
    return out;
}

// A low thump: a falling sine with a noisy attack.
Buffer Thump(double from, double to, double tau, uint32_t seed, int rate = kHi) {
    Buffer out = Silence(tau * 6, rate);
    Osc osc;
    Rng rng(seed);
    OnePoleLowPass lp;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // The pitch drop uses 0.4 of tau, so it settles near the lower frequency while the body is
        // still sounding.
        double f = to + (from - to) * ExpDecay(t, tau * 0.4);
        float body = static_cast<float>(AttackDecay(t, 0.001, tau)) * osc.Sine(f, rate);
        // The noise fades over a fixed 12 ms whatever tau is, so long and short thumps share the
        // same kind of attack.
        float hit = lp.Process(rng.Noise(), 1800, rate) * static_cast<float>(ExpDecay(t, 0.012));
        out[i] = body + 1.5f * hit;
    }
    return out;
}

// --- glass, cans, metal -------------------------------------------------------------

const std::vector<Partial> kGlass = {
    {1.0, 1.0, 0.30}, {2.32, 0.6, 0.18}, {4.25, 0.35, 0.10}, {6.63, 0.2, 0.06}};
// The ratios lie closer together than those of glass and the decays are much shorter, which makes
// a dull clank instead of a ring.
const std::vector<Partial> kCan = {
    {1.0, 1.0, 0.09}, {1.58, 0.8, 0.07}, {2.31, 0.6, 0.05}, {3.7, 0.4, 0.04}, {5.2, 0.3, 0.03}};
const std::vector<Partial> kBucket = {
    {1.0, 1.0, 0.35}, {1.47, 0.7, 0.28}, {2.09, 0.5, 0.2}, {2.76, 0.4, 0.15}, {3.9, 0.3, 0.1}};
// The first three ratios are whole numbers, so this body has a clear pitch. Sparkle relies on that
// to play notes with it.
const std::vector<Partial> kBell = {
    {1.0, 1.0, 0.45}, {2.0, 0.5, 0.3}, {3.0, 0.3, 0.2}, {4.2, 0.2, 0.12}};
// Coins picks bases from 3000 to 5200 Hz; above about 3891 Hz the 5.1 partial passes Struck's
// limit and drops out.
const std::vector<Partial> kCoin = {{1.0, 1.0, 0.12}, {2.7, 0.6, 0.08}, {5.1, 0.3, 0.05}};

// Hit times must lie before seconds, because each hit is given the time left, seconds - hits[i],
// to ring.
Effect Glass(double base, std::vector<double> hits, double seconds, uint32_t seed) {
    Buffer out = Silence(seconds, kHi);
    for (size_t i = 0; i < hits.size(); ++i) {
        // Each later hit is 3 percent of the base higher, so repeated clinks differ: 2100 Hz, then
        // 2163 Hz.
        MixAt(out, Struck(seconds - hits[i], base * (1.0 + 0.03 * i), kGlass, kHi), hits[i], 1.0f,
              kHi);
        MixAt(out, Click(base * 1.9, 0.002, seed + static_cast<uint32_t>(i)), hits[i], 0.4f, kHi);
    }
    // Pins the result to the requested length, even if a click near the end made the mix longer.
    out.resize(static_cast<size_t>(seconds * kHi));
    return Mono(std::move(out));
}

Effect GlassBreak(uint32_t seed) {
    Rng rng(seed);
    Buffer out = NoiseBand(
        0.6, seed, kHi, [](double) { return 4500.0; }, 0.6,
        [](double t) { return AttackDecay(t, 0.002, 0.09); });
    // Twelve shards start between 0.01 and 0.41 s with bases from 2500 to 6000 Hz. The latest
    // could ring until 0.66 s, so the resize below cuts the tail at 0.65 s.
    for (int i = 0; i < 12; ++i) {
        double at = 0.01 + rng.Unit() * 0.4;
        double base = 2500 + rng.Unit() * 3500;
        MixAt(out, Struck(0.25, base, kGlass, kHi), at, 0.35f, kHi);
    }
    out.resize(static_cast<size_t>(0.65 * kHi));
    return Mono(std::move(out));
}

Effect Can(double base, std::vector<double> bounces, uint32_t seed) {
    // Starting empty relies on MixAt lengthening the target as layers are added; other recipes
    // here do the same.
    Buffer out;
    Rng rng(seed);
    for (size_t i = 0; i < bounces.size(); ++i) {
        // Later bounces get weaker: the gains run 1, 0.625, 0.45 and so on.
        float g = 1.0f / (1.0f + 0.6f * static_cast<float>(i));
        // Shifts the pitch by up to 3 percent either way, so the bounces do not sound like copies
        // of one sample.
        double b = base * (1.0 + 0.06 * (rng.Unit() - 0.5));
        MixAt(out, Struck(0.4, b, kCan, kHi), bounces[i], g, kHi);
        MixAt(out, Thump(300, 120, 0.03, seed + static_cast<uint32_t>(i)), bounces[i], 0.6f * g,
              kHi);
    }
    return Mono(std::move(out));
}

// --- water ---------------------------------------------------------------------------

Effect Bubbles(int count, double span, double lowHz, double highHz, double tau, uint32_t seed) {
    Rng rng(seed);
    // The extra 0.2 s leaves room for bubbles that start near the end of span to die away.
    Buffer out = Silence(span + 0.2, kHi);
    for (int i = 0; i < count; ++i) {
        double at = rng.Unit() * span;
        double f = lowHz + rng.Unit() * (highHz - lowHz);
        MixAt(out, Bubble(f, tau * (0.7 + 0.6 * rng.Unit())), at,
              0.5f + 0.5f * static_cast<float>(rng.Unit()), kHi);
    }
    return Mono(std::move(out));
}

Buffer SplashNoise(double seconds, double startHz, double endHz, double tau, uint32_t seed) {
    Buffer out = Silence(seconds, kHi);
    Rng rng(seed);
    // Two one-pole filters in series give a steeper roll-off than one. They must be separate
    // objects, as each holds its own state.
    OnePoleLowPass lp1, lp2;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kHi;
        // The cutoff falls from startHz towards endHz, so the splash opens bright and turns dull
        // as it fades.
        double cut = endHz + (startHz - endHz) * ExpDecay(t, seconds * 0.3);
        float n = lp2.Process(lp1.Process(rng.Noise(), cut, kHi), cut, kHi);
        out[i] = static_cast<float>(AttackDecay(t, 0.004, tau)) * n;
    }
    return out;
}

Effect Splash(double seconds, double startHz, double tau, bool heavy, uint32_t seed) {
    Buffer out = SplashNoise(seconds, startHz, 350, tau, seed);
    if (heavy) MixAt(out, Thump(120, 45, 0.08, seed + 1), 0.0, 0.5f, kHi);
    // Six faint bubbles follow the impact, starting from 0.05 s up to 0.05 + 0.6 * seconds; for a
    // 0.5 s splash that is 0.05 to 0.35 s.
    Rng rng(seed + 7);
    for (int i = 0; i < 6; ++i)
        MixAt(out, Bubble(500 + rng.Unit() * 900, 0.025), 0.05 + rng.Unit() * seconds * 0.6, 0.15f,
              kHi);
    out.resize(static_cast<size_t>(seconds * kHi));
    return Mono(std::move(out));
}

Effect Spray(uint32_t seed) {
    // The pump: a hiss that pulses with its strokes.
    Buffer out = NoiseBand(
        0.9, seed, kHi, [](double) { return 2600.0; }, 0.8,
        [](double t) {
            // The stroke factor swings between 0.3 and 1.0 six times a second, so the hiss dips
            // between strokes but does not stop.
            return Window(t, 0.9, 0.05, 0.15) * (0.65 + 0.35 * std::sin(kTwoPi * 6.0 * t));
        });
    return Mono(std::move(out));
}

// --- voices ----------------------------------------------------------------------------

Buffer Syllable(double seconds, const Vowel& from, const Vowel& to, double hz0, double hz1,
                double breath, uint32_t seed, int rate = kHi) {
    // The three functions give pitch, vowel position and loudness over time. The vowel moves 1.3
    // times as fast as the clock and is held at 1, so a 0.2 s syllable reaches its second vowel
    // after about 0.154 s.
    return Voice(
        seconds, rate, from, to, [=](double t) { return Lerp(hz0, hz1, t / seconds); },
        [=](double t) { return std::min(1.0, t / seconds * 1.3); },
        [=](double t) { return Window(t, seconds, 0.02, seconds * 0.4); }, breath, seed);
}

// An aspirated onset ("h") before the vowel.
Buffer Breath(double seconds, double centre, uint32_t seed, int rate = kHi) {
    return NoiseBand(
        seconds, seed, rate, [=](double) { return centre; }, 1.2,
        [=](double t) { return Window(t, seconds, 0.01, seconds * 0.5) * 0.6; });
}

Effect Hey(double hz0, double hz1, uint32_t seed) {
    Buffer out = Breath(0.06, 1600, seed);
    // The vowel enters 15 ms before the 60 ms breath ends, so the two run together. Passing hz1
    // above hz0 makes a rising call, the reverse a falling one.
    MixAt(out, Syllable(0.28, kVowelE, kVowelI, hz0, hz1, 0.04, seed + 1), 0.045, 1.0f, kHi);
    return Mono(std::move(out));
}

Effect Oh(double hz0, double hz1, double seconds, uint32_t seed) {
    // The 7 Hz tremble moves the loudness between 0.7 and 1.0 and leaves the pitch glide alone.
    Buffer out = Voice(
        seconds, kHi, kVowelO, kVowelU, [=](double t) { return Lerp(hz0, hz1, t / seconds); },
        [=](double t) { return t / seconds; },
        [=](double t) {
            // an older voice trembles a little
            return Window(t, seconds, 0.04, seconds * 0.5) *
                   (0.85 + 0.15 * std::sin(kTwoPi * 7 * t));
        },
        0.05, seed);
    return Mono(std::move(out));
}

Effect OhOh(uint32_t seed) {
    Buffer out;
    MixAt(out, Syllable(0.2, kVowelO, kVowelO, 340, 320, 0.04, seed), 0.0, 1.0f, kHi);
    // Starts 50 ms after the first syllable's 0.2 s are over, which keeps the two calls apart.
    MixAt(out, Syllable(0.3, kVowelO, kVowelU, 265, 230, 0.04, seed + 1), 0.25, 1.0f, kHi);
    return Mono(std::move(out));
}

Effect No(uint32_t seed) {
    // "n" as a closed, nasal murmur, then a falling "o".
    const Vowel nasal{250, 1400, 2600};
    // Both vowels are the same, so the mouth shape stays still and just the pitch drifts.
    Buffer out = Syllable(0.08, nasal, nasal, 140, 138, 0.01, seed);
    // The vowel begins at 138 Hz, where the murmur ends, and overlaps it by 20 ms, so the pitch
    // joins without a step.
    MixAt(out, Syllable(0.34, kVowelO, kVowelU, 138, 95, 0.03, seed + 1), 0.06, 1.3f, kHi);
    return Mono(std::move(out));
}

Effect Ups(uint32_t seed) {
    Buffer out = Syllable(0.13, kVowelU, kVowelU, 230, 320, 0.03, seed);
    // The vowel ends at 0.13 s, so the click at 0.16 s follows 30 ms of silence, like lips closing
    // and opening for a "p". The hiss of the "s" comes after it.
    MixAt(out, Click(900, 0.004, seed + 1), 0.16, 0.8f, kHi);
    MixAt(out,
          NoiseBand(
              0.12, seed + 2, kHi, [](double) { return 6000.0; }, 1.0,
              [](double t) { return Window(t, 0.12, 0.01, 0.06) * 0.5; }),
          0.19, 1.0f, kHi);
    return Mono(std::move(out));
}

Effect Giggle(uint32_t seed) {
    Buffer out;
    const double hz[] = {430, 405, 380};
    for (int i = 0; i < 3; ++i) {
        // A laugh repeats every 0.13 s: breath at once, vowel from 0.03 to 0.12 s, so a laugh's
        // vowel ends just before the next breath.
        double at = 0.13 * i;
        MixAt(out, Breath(0.04, 2400, seed + i), at, 0.7f, kHi);
        MixAt(out, Syllable(0.09, kVowelI, kVowelE, hz[i], hz[i] * 0.95, 0.05, seed + 10 + i),
              at + 0.03, 1.0f, kHi);
    }
    return Mono(std::move(out));
}

Effect Sneeze(double hz, uint32_t seed) {
    // "ha... ha..." drawn in, then the burst.
    Buffer out = Voice(
        0.38, kHi, kVowelA, kVowelAe, [=](double t) { return hz * (1.0 + 0.5 * t); },
        [](double t) { return t / 0.38; },
        [](double t) { return Window(t, 0.38, 0.15, 0.05) * 0.4; }, 0.25, seed);
    // The noise band sweeps down from 4200 Hz to about 3320 Hz over its 0.22 s.
    Buffer burst = NoiseBand(
        0.22, seed + 1, kHi, [](double t) { return 4200 - 4000 * t; }, 0.9,
        [](double t) { return AttackDecay(t, 0.005, 0.07); });
    // The voice is mixed into the burst first, so the 1.2 gain below lifts both together. The
    // burst starts at 0.42 s, 40 ms after the indrawn breath stops.
    MixAt(burst, Syllable(0.16, kVowelI, kVowelI, hz * 1.6, hz * 1.2, 0.2, seed + 2), 0.0, 0.5f,
          kHi);
    MixAt(out, burst, 0.42, 1.2f, kHi);
    return Mono(std::move(out));
}

Effect Cough(uint32_t seed) {
    Buffer out;
    for (int i = 0; i < 2; ++i) {
        double len = i == 0 ? 0.16 : 0.13;
        // The pitch falls from 150 Hz to about 118 Hz in the first cough. The high breath value
        // makes it mostly noise, and AttackDecay gives it an abrupt start.
        Buffer c = Voice(
            len, kLo, kVowelA, kVowelAe, [](double t) { return 150 - 200 * t; },
            [=](double t) { return t / len; },
            [=](double t) { return AttackDecay(t, 0.004, len * 0.35); }, 0.8, seed + i);
        MixAt(out, c, i * 0.22, i == 0 ? 1.0f : 0.75f, kLo);
    }
    return Mono(std::move(out), kLo);
}

Effect Burp(double seconds, double hz, uint32_t seed) {
    Rng rng(seed + 99);
    // The random values are drawn up front so that pitch and loudness read the same value at the
    // same moment; drawing inside the callbacks would make them waver independently.
    std::vector<double> wobble(64);
    for (double& w : wobble) w = rng.Unit();
    // A new value is taken 60 times a second, so a 0.7 s sound uses 42 of the 64. The modulo keeps
    // longer sounds inside the table by repeating it.
    auto rough = [=](double t) { return wobble[static_cast<size_t>(t * 60) % wobble.size()]; };
    Buffer out = Voice(
        seconds, kLo, kVowelO, kVowelA,
        [=](double t) { return hz * (1.0 + 0.15 * rough(t)) - 15 * t; },
        [=](double t) { return t / seconds; },
        [=](double t) {
            return Window(t, seconds, 0.03, seconds * 0.4) * (0.55 + 0.45 * rough(t));
        },
        0.1, seed);
    return Mono(std::move(out), kLo);
}

Effect Spit(double sprayLength, uint32_t seed) {
    Buffer out = Click(1100, 0.004, seed);  // the "p" of the lips
    MixAt(out, Syllable(0.09, kVowelU, kVowelU, 190, 170, 0.3, seed + 1), 0.02, 0.6f, kHi);
    Buffer spray = NoiseBand(
        sprayLength, seed + 2, kHi, [](double) { return 5200.0; }, 0.7,
        [=](double t) { return AttackDecay(t, 0.003, sprayLength * 0.3); });
    Rng rng(seed + 3);
    // About 8 percent of the samples, picked at random, are tripled, which breaks the smooth hiss
    // into droplets.
    for (float& v : spray) v *= rng.Unit() < 0.08 ? 3.0f : 1.0f;  // wet crackle
    MixAt(out, spray, 0.06, 1.0f, kHi);
    return Mono(std::move(out));
}

Effect Kiss(uint32_t seed) {
    // a quiet "mm", then the smack
    const Vowel closed{260, 900, 2300};
    Buffer out = Syllable(0.12, closed, closed, 230, 250, 0.02, seed);
    // This layer is the base buffer and never passes through a MixAt gain, so it is turned down by
    // hand.
    for (float& v : out) v *= 0.25f;
    Buffer smack = NoiseBand(
        0.05, seed + 1, kHi, [](double) { return 2200.0; }, 2.0,
        [](double t) { return ExpDecay(t, 0.006); });
    // The bubble lasts 0.072 s against 0.05 s for the noise, so it supplies the end of the smack.
    MixAt(smack, Bubble(900, 0.012), 0.0, 0.8f, kHi);
    MixAt(out, smack, 0.12, 2.0f, kHi);
    MixAt(out, Syllable(0.14, kVowelA, kVowelA, 260, 220, 0.15, seed + 2), 0.14, 0.35f, kHi);
    return Mono(std::move(out));
}

// --- animals -------------------------------------------------------------------------

Buffer Bark(double hz, uint32_t seed) {
    // Runs at kLo, so callers must mix it at kLo. For hz 520 the pitch starts at 560 Hz and falls
    // quickly towards 326 Hz.
    return Voice(
        0.22, kLo, kVowelA, kVowelO,
        [=](double t) { return hz * (0.55 + 0.45 * ExpDecay(t, 0.05)) + 40; },
        [](double t) { return t / 0.22; }, [](double t) { return AttackDecay(t, 0.006, 0.06); },
        0.6, seed);
}

Effect Dog(std::vector<double> barks, uint32_t seed) {
    Buffer out;
    // Successive barks drop by 40 Hz, from 520 to 480 and on, so a pair does not sound like a
    // repeat.
    for (size_t i = 0; i < barks.size(); ++i)
        MixAt(out, Bark(520 - 40.0 * i, seed + static_cast<uint32_t>(i)), barks[i], 1.0f, kLo);
    return Mono(std::move(out), kLo);
}

Buffer GullCry(double seconds, double top, uint32_t seed) {
    const Vowel kya{900, 2200, 3400};
    const Vowel ow{700, 1400, 3000};
    return Voice(
        seconds, kHi, kya, ow,
        [=](double t) {
            // The first quarter rises from 0.8 of top to top, and the rest falls to 0.62 of it. A
            // top of 1500 goes 1200, 1500, 930 Hz.
            double x = t / seconds;
            return x < 0.25 ? Lerp(top * 0.8, top, x / 0.25)
                            : Lerp(top, top * 0.62, (x - 0.25) / 0.75);
        },
        [=](double t) { return t / seconds; },
        [=](double t) { return Window(t, seconds, 0.015, seconds * 0.5); }, 0.08, seed);
}

Effect Gull(int calls, double seconds, double gap, double top, uint32_t seed) {
    Buffer out;
    // Calls start seconds + gap apart, each lower by 6 percent of top: with 1700 the second is at
    // 1598 Hz.
    for (int i = 0; i < calls; ++i)
        MixAt(out, GullCry(seconds, top * (1.0 - 0.06 * i), seed + i), i * (seconds + gap), 1.0f,
              kHi);
    return Mono(std::move(out));
}

Buffer Squeak(double from, double to, double seconds) {
    Buffer out = Silence(seconds, kHi);
    // Pitch wobble and tone need an oscillator each, because both keep a running phase. The wobble
    // bends the pitch by 4 percent 32 times a second.
    Osc osc, wob;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kHi;
        double f = Lerp(from, to, t / seconds) * (1.0 + 0.04 * wob.Sine(32, kHi));
        out[i] = static_cast<float>(Window(t, seconds, 0.008, seconds * 0.5)) * osc.Sine(f, kHi);
    }
    return out;
}

Effect Rat() {
    Buffer out;
    // Two rising squeaks and then a longer falling one; the gaps between their start times exceed
    // the length of the earlier squeak, so they stay separate.
    MixAt(out, Squeak(3200, 4100, 0.08), 0.0, 1.0f, kHi);
    MixAt(out, Squeak(3400, 4300, 0.07), 0.12, 0.8f, kHi);
    MixAt(out, Squeak(3600, 3000, 0.12), 0.25, 0.9f, kHi);
    return Mono(std::move(out));
}

Effect Bleat(uint32_t seed) {
    Buffer out = Thump(200, 70, 0.05, seed);
    // Pitch and loudness swing together at 9 Hz, so the bleat is loudest where it is highest,
    // moving between about 357 and 403 Hz.
    Buffer meh = Voice(
        0.5, kHi, kVowelE, kVowelAe,
        [](double t) { return 380 * (1.0 + 0.06 * std::sin(kTwoPi * 9 * t)); },
        [](double t) { return t / 0.5; },
        [](double t) { return Window(t, 0.5, 0.03, 0.2) * (0.7 + 0.3 * std::sin(kTwoPi * 9 * t)); },
        0.1, seed + 1);
    MixAt(out, meh, 0.06, 1.2f, kHi);
    return Mono(std::move(out));
}

// --- mechanics -------------------------------------------------------------------------

Effect Alarm() {
    // Two bells struck in turn by the hammer, about 18 times a second.
    Buffer out = Silence(0.9, kHi);
    // The condition lets i run from 0 to 14, which makes 15 strokes. The last starts at 0.778 s
    // and its 0.12 s ring ends just inside the 0.9 s buffer.
    for (int i = 0; i * (1.0 / 18) < 0.82; ++i) {
        double at = i / 18.0;
        double base = i % 2 ? 2550 : 2400;
        MixAt(out,
              Struck(0.12, base,
                     {{1.0, 1.0, 0.05}, {2.1, 0.6, 0.04}, {3.3, 0.4, 0.03}, {4.9, 0.2, 0.02}}, kHi),
              at, 1.0f, kHi);
    }
    out.resize(static_cast<size_t>(0.9 * kHi));
    // Shapes the strokes as one ring, so the alarm fades out instead of stopping after the last
    // stroke.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(Window(i / double(kHi), 0.9, 0.01, 0.12));
    return Mono(std::move(out));
}

Effect Shutter(bool creak, uint32_t seed) {
    Buffer out;
    double at = 0.0;
    if (creak) {
        // a hinge: slow irregular pulses through a woody resonance
        Buffer hinge = Silence(0.35, kHi);
        Rng rng(seed);
        BandPass bp;
        // A narrow band makes single-sample pulses ring like wood. Process must run on the silent
        // samples too, or the ringing between pulses would be lost.
        bp.Tune(1300, 4.0, kHi);
        double next = 0.0;
        for (size_t i = 0; i < hinge.size(); ++i) {
            double t = static_cast<double>(i) / kHi;
            float pulse = 0.0f;
            if (t >= next) {
                pulse = 1.0f;
                // Starts at 30 to 55 pulses a second, a random choice for each gap, and speeds up
                // by 40 per second of time, as a hinge does when it swings faster.
                next = t + 1.0 / (30 + 25 * rng.Unit() + 40 * t);
            }
            hinge[i] = bp.Process(pulse) * static_cast<float>(Window(t, 0.35, 0.05, 0.08));
        }
        MixAt(out, hinge, 0.0, 0.5f, kHi);
        // The slam waits until 30 ms after the 0.35 s creak. LidOpen cuts the buffer between the
        // two, so these times must be changed together.
        at = 0.38;
    }
    MixAt(out, Thump(140, 70, 0.07, seed + 1), at, 1.0f, kHi);
    MixAt(out, Struck(0.3, 230, {{1.0, 1.0, 0.05}, {2.2, 0.6, 0.04}, {3.9, 0.3, 0.02}}, kHi), at,
          0.5f, kHi);
    // Two weaker knocks after 70 and 120 ms are the shutter settling against its stop.
    MixAt(out, Thump(250, 150, 0.03, seed + 2), at + 0.07, 0.35f, kHi);
    MixAt(out, Thump(250, 150, 0.02, seed + 3), at + 0.12, 0.2f, kHi);
    return Mono(std::move(out));
}

Effect Bucket(uint32_t seed) {
    Buffer out = Struck(0.7, 310, kBucket, kHi);
    MixAt(out, Thump(200, 90, 0.04, seed), 0.0, 0.6f, kHi);
    MixAt(out, Struck(0.2, 1900, kCan, kHi), 0.09, 0.15f, kHi);  // the handle
    MixAt(out, Struck(0.2, 2100, kCan, kHi), 0.16, 0.1f, kHi);
    return Mono(std::move(out));
}

Effect ShopBell(uint32_t seed) {
    Buffer out = Struck(0.9, 1320, kBell, kHi);
    MixAt(out, Struck(0.6, 1047, kBell, kHi), 0.28, 0.9f, kHi);
    // The temporary Effect lives until MixAt returns, so taking its channel here is valid. It adds
    // the rattle of the door's bell fitting at a quarter of its levelled volume.
    MixAt(out, Can(700, {0.0, 0.07}, seed).channels[0], 0.0, 0.25f, kHi);
    return Mono(std::move(out));
}

Effect Radio(uint32_t seed) {
    // A tinny jingle with some static, as from a beach radio.
    const double notes[] = {72, 76, 79, 84, 79, 84};
    const double starts[] = {0.0, 0.12, 0.24, 0.36, 0.55, 0.67};
    const double lens[] = {0.11, 0.11, 0.11, 0.17, 0.11, 0.3};
    Buffer out = Silence(1.05, kHi);
    for (int n = 0; n < 6; ++n) {
        Osc osc;
        double f = MidiToHz(notes[n]);
        size_t s = static_cast<size_t>(starts[n] * kHi);
        // The second test stops a note at the end of the buffer, since this loop writes directly
        // and does not go through MixAt.
        for (size_t i = 0; i < lens[n] * kHi && s + i < out.size(); ++i) {
            double t = static_cast<double>(i) / kHi;
            out[s + i] +=
                static_cast<float>(Window(t, lens[n], 0.005, 0.04) * 0.5) * osc.Square(f, kHi, 0.3);
        }
    }
    Rng rng(seed);
    BandPass tinny;
    tinny.Tune(1400, 0.5, kHi);
    for (size_t i = 0; i < out.size(); ++i) {
        // Roughly 0.4 percent of the samples get a louder spike, about 176 a second at this rate.
        float crackle = rng.Unit() < 0.004 ? rng.Noise() * 0.8f : 0.0f;
        // Music, hiss and crackle go through the same band-pass, so they seem to come from one
        // small speaker.
        out[i] = tinny.Process(out[i] + 0.06f * rng.Noise() + crackle);
    }
    return Mono(std::move(out));
}

Effect Coins(int count, uint32_t seed) {
    Rng rng(seed);
    Buffer out = Silence(0.7, kHi);
    for (int i = 0; i < count; ++i) {
        // The first coin lands at once so the sound has no delay; the others scatter between 0.03
        // and 0.38 s, early enough for their 0.3 s rings to fit in 0.7 s.
        double at = i == 0 ? 0.0 : 0.03 + rng.Unit() * 0.35;
        MixAt(out, Struck(0.3, 3000 + rng.Unit() * 2200, kCoin, kHi), at,
              0.6f + 0.4f * float(rng.Unit()), kHi);
    }
    out.resize(static_cast<size_t>(0.7 * kHi));
    return Mono(std::move(out));
}

Effect Register(uint32_t seed) {
    Buffer out = Click(800, 0.01, seed);                           // the drawer lever
    MixAt(out, Thump(300, 160, 0.03, seed + 1), 0.05, 0.6f, kHi);  // the drawer
    MixAt(out, Struck(0.7, 2093, kBell, kHi), 0.08, 0.8f, kHi);    // the bell
    MixAt(out, Coins(3, seed + 2).channels[0], 0.12, 0.3f, kHi);
    return Mono(std::move(out));
}

// The thump gives the weight of the blow and the 60 ms noise burst its surface; brightness is the
// centre frequency of that burst in Hz.
Effect Hit(double from, double to, double tau, double brightness, uint32_t seed) {
    Buffer out = Thump(from, to, tau, seed);
    MixAt(out,
          NoiseBand(
              0.06, seed + 1, kHi, [=](double) { return brightness; }, 0.8,
              [](double t) { return ExpDecay(t, 0.01); }),
          0.0, 0.8f, kHi);
    return Mono(std::move(out));
}

Effect Knock(uint32_t seed) {
    Buffer out;
    for (int i = 0; i < 2; ++i) {
        // The second knock is 40 Hz lower and starts 0.11 s later, while the first is still dying
        // out.
        Buffer k =
            Struck(0.15, 700 - 40 * i, {{1.0, 1.0, 0.03}, {1.9, 0.5, 0.02}, {3.1, 0.3, 0.01}}, kHi);
        MixAt(k,
              NoiseBand(
                  0.03, seed + i, kHi, [](double) { return 900.0; }, 1.5,
                  [](double t) { return ExpDecay(t, 0.005); }),
              0.0, 1.0f, kHi);
        MixAt(out, k, 0.11 * i, 1.0f, kHi);
    }
    return Mono(std::move(out));
}

Effect Whoosh(uint32_t seed) {
    const double len = 0.45;
    Buffer b = NoiseBand(
        len, seed, kHi,
        [=](double t) {
            double x = t / len;
            // The noise band climbs from 400 to 2500 Hz by the middle and drops to 600 Hz, with
            // the loudness peaking at the same point, as for something passing by.
            return x < 0.5 ? Lerp(400, 2500, x * 2) : Lerp(2500, 600, (x - 0.5) * 2);
        },
        1.4, [=](double t) { return std::pow(std::sin(kPi * t / len), 2.0); });
    // Levelled once before the split. Passing the channels through Mono separately would level
    // each by itself and upset the balance between them.
    Normalize(b, 0.8f);
    // it passes from left to right
    Buffer left(b.size()), right(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        double pan = static_cast<double>(i) / b.size();
        // Cosine and sine gains keep the summed power constant across the move: halfway through,
        // both sides get about 0.707 of the signal.
        left[i] = b[i] * static_cast<float>(std::cos(pan * kPi / 2));
        right[i] = b[i] * static_cast<float>(std::sin(pan * kPi / 2));
    }
    FadeEnds(left, kHi);
    FadeEnds(right, kHi);
    return Effect{kHi, {std::move(left), std::move(right)}};
}

Effect Boing() {
    Buffer out = Silence(0.6, kHi);
    Osc osc;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kHi;
        // The pitch jumps from 170 towards 370 Hz within a few hundredths of a second, then swings
        // around it 13 times a second by up to 60 Hz, with the swing dying away.
        double f = 170 + 200 * (1.0 - ExpDecay(t, 0.03)) +
                   60 * ExpDecay(t, 0.2) * std::sin(kTwoPi * 13 * t);
        out[i] = static_cast<float>(AttackDecay(t, 0.003, 0.18)) * osc.Triangle(f, kHi);
    }
    return Mono(std::move(out));
}

Effect CameraShot(uint32_t seed) {
    Buffer out = Click(3200, 0.004, seed);
    MixAt(out,
          NoiseBand(
              0.04, seed + 1, kHi, [](double) { return 5000.0; }, 2.0, [](double) { return 0.15; }),
          0.01, 1.0f, kHi);
    MixAt(out, Click(2600, 0.005, seed + 2), 0.06, 0.9f, kHi);
    // the flash's charging whine
    Buffer whine = Silence(0.22, kHi);
    Osc osc;
    for (size_t i = 0; i < whine.size(); ++i) {
        double t = static_cast<double>(i) / kHi;
        // Climbs from 6000 to 6880 Hz over 0.22 s and stays faint at 0.08, so it sits behind the
        // two shutter clicks.
        whine[i] =
            0.08f * static_cast<float>(Window(t, 0.22, 0.02, 0.1)) * osc.Sine(6000 + 4000 * t, kHi);
    }
    MixAt(out, whine, 0.08, 1.0f, kHi);
    return Mono(std::move(out));
}

Effect CameraLoad(uint32_t seed) {
    Buffer out = Silence(0.7, kHi);
    Osc motor;
    OnePoleLowPass lp;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kHi;
        // The motor's window closes at 0.58 s, ahead of the buffer's end, which leaves a short
        // pause before the latch thump at 0.6 s.
        out[i] = 0.15f * static_cast<float>(Window(t, 0.58, 0.03, 0.05)) *
                 lp.Process(motor.Saw(120, kHi), 600, kHi);
    }
    // Twelve ratchet clicks run from 0.02 to 0.515 s while the motor sounds, cycling through 1700,
    // 1760 and 1820 Hz.
    for (int i = 0; i < 12; ++i)
        MixAt(out, Click(1700 + 60 * (i % 3), 0.003, seed + i), 0.02 + i * 0.045, 0.5f, kHi);
    MixAt(out, Thump(400, 180, 0.025, seed + 50), 0.6, 0.9f, kHi);
    // The latch thump lasts 0.15 s and would reach 0.75 s, so its faint tail is cut here.
    out.resize(static_cast<size_t>(0.7 * kHi));
    return Mono(std::move(out));
}

Effect CameraEmpty(uint32_t seed) {
    Buffer out = Click(1800, 0.008, seed);
    MixAt(out, Click(1500, 0.004, seed + 1), 0.035, 0.4f, kHi);
    return Mono(std::move(out));
}

Effect Sparkle(std::vector<double> notes, double step) {
    Buffer out;
    // Notes are MIDI numbers. Each rings for 0.45 s, much longer than the steps used here, so the
    // notes overlap into a chord.
    for (size_t i = 0; i < notes.size(); ++i)
        MixAt(out, Struck(0.45, MidiToHz(notes[i]), kBell, kHi), step * i, 1.0f, kHi);
    return Mono(std::move(out));
}

Effect Pop(uint32_t seed) {
    Buffer out = Silence(0.15, kHi);
    Osc osc;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kHi;
        // The pitch falls from 800 towards 200 Hz in a few hundredths of a second, which gives the
        // hollow sound of a cork.
        out[i] = static_cast<float>(AttackDecay(t, 0.001, 0.03)) *
                 osc.Sine(200 + 600 * ExpDecay(t, 0.015), kHi);
    }
    MixAt(out, Click(1200, 0.003, seed), 0.0, 0.6f, kHi);
    MixAt(out, Sparkle({84, 88, 91}, 0.06).channels[0], 0.1, 0.4f, kHi);
    return Mono(std::move(out));
}

Effect LidOpen(uint32_t seed) {
    Buffer out = Shutter(true, seed).channels[0];
    // Keeps the 0.35 s creak and drops the slam that Shutter places at 0.38 s. If the creak's
    // length changes there, this cut must follow.
    out.resize(static_cast<size_t>(0.36 * kHi));
    for (float& v : out) v *= 0.5f;
    MixAt(out, Sparkle({79, 86, 91}, 0.08).channels[0], 0.3, 0.8f, kHi);
    return Mono(std::move(out));
}

// The front end's clicks, each a little different.
Effect Button(double ping, double tau, bool twice, uint32_t seed) {
    Buffer out = Click(ping, tau, seed);
    // The soft thump follows the ping, so higher buttons also feel lighter: a ping of 1100 Hz
    // gives a fall from 330 to 220 Hz.
    MixAt(out, Thump(ping * 0.3, ping * 0.2, 0.01, seed + 1), 0.0, 0.4f, kHi);
    if (twice) MixAt(out, Click(ping * 1.2, tau, seed + 2), 0.04, 0.6f, kHi);
    // Peaks at 0.6 where other mono sounds use 0.8, so interface clicks stay quieter than the
    // game's effects.
    return Mono(std::move(out), kHi, 0.6f);
}

}  // namespace

void GenerateSounds(const Options& options) {
    // The first member becomes the file name, so names must be unique or a later entry overwrites
    // an earlier one. The functions run on other threads and must not touch shared mutable state.
    const std::vector<std::pair<const char*, std::function<Effect()>>> effects = {
        {"blubb01", [] { return Bubbles(9, 0.5, 450, 1200, 0.03, 101); }},
        {"blubb02",
         [] {
             Effect e = Splash(0.6, 2000, 0.12, true, 102);
             // Layers are added straight into the finished effect's buffer. The sum may pass the
             // peak, so it goes through Mono a second time.
             MixAt(e.channels[0], Bubbles(6, 0.35, 200, 500, 0.05, 112).channels[0], 0.08, 0.8f,
                   kHi);
             return Mono(std::move(e.channels[0]));
         }},
        {"blubb03",
         [] {
             Effect e = Bubbles(5, 0.3, 600, 1400, 0.025, 103);
             MixAt(e.channels[0], SplashNoise(0.4, 6000, 1500, 0.1, 113), 0.0, 1.0f, kHi);
             return Mono(std::move(e.channels[0]));
         }},
        {"blubb04", [] { return Bubbles(18, 0.75, 150, 600, 0.06, 104); }},
        {"blubb05",
         [] {
             Buffer b = Bubble(180, 0.12);
             MixAt(b, Bubbles(6, 0.2, 700, 1500, 0.02, 105).channels[0], 0.12, 0.5f, kHi);
             return Mono(std::move(b));
         }},
        {"boing02", [] { return Boing(); }},
        {"camera_empty", [] { return CameraEmpty(201); }},
        {"camera_load", [] { return CameraLoad(202); }},
        {"camera_shot", [] { return CameraShot(203); }},
        {"dame01", [] { return Giggle(301); }},
        {"dose01", [] { return Can(420, {0.0}, 401); }},
        {"dose02",
         [] {
             // The gaps shrink from 0.18 to 0.13, 0.09 and 0.06 s, like a can whose bounces get
             // lower.
             return Can(460, {0.0, 0.18, 0.31, 0.4, 0.46}, 402);
         }},
        {"eimer01", [] { return Bucket(403); }},
        {"fensterladen01", [] { return Shutter(false, 501); }},
        {"fensterladen02", [] { return Shutter(true, 502); }},
        {"fx01",
         [] {
             return Sparkle({84, 88, 91, 96}, 0.06);
         }},
        {"glas01",
         [] {
             return Glass(2100, {0.0, 0.09}, 0.6, 601);
         }},
        {"glas02", [] { return Glass(2600, {0.0}, 0.5, 602); }},
        {"glas03", [] { return Glass(1700, {0.0}, 0.55, 603); }},
        {"glas04", [] { return GlassBreak(604); }},
        {"glas05",
         [] {
             return Glass(3100, {0.0, 0.06}, 0.45, 605);
         }},
        {"glas06",
         [] {
             return Glass(1400, {0.0, 0.15}, 0.6, 606);
         }},
        {"hey01", [] { return Hey(110, 150, 701); }},
        {"hey02", [] { return Hey(140, 190, 702); }},
        {"hey03", [] { return Hey(128, 102, 703); }},
        {"hey04", [] { return Hey(165, 235, 704); }},
        {"hit01", [] { return Hit(150, 55, 0.07, 900, 801); }},
        {"hit02", [] { return Hit(260, 110, 0.04, 3000, 802); }},
        {"hund01", [] { return Dog({0.0}, 901); }},
        {"hund03",
         [] {
             // The second bark starts 40 ms after the first one's 0.22 s are over.
             return Dog({0.0, 0.26}, 903);
         }},
        {"husten01", [] { return Cough(1001); }},
        {"kiosk01", [] { return ShopBell(1101); }},
        {"kuss01", [] { return Kiss(1201); }},
        {"moeve01", [] { return Gull(1, 0.4, 0.0, 1500, 1301); }},
        {"moeve02", [] { return Gull(2, 0.12, 0.05, 1700, 1302); }},
        {"moeve03", [] { return Gull(3, 0.2, 0.04, 1400, 1303); }},
        {"money01", [] { return Coins(6, 1401); }},
        {"money02", [] { return Register(1402); }},
        {"niessen01", [] { return Sneeze(260, 1501); }},
        {"niessen02", [] { return Sneeze(190, 1502); }},
        {"no01", [] { return No(1601); }},
        {"ohh01", [] { return Oh(250, 175, 0.5, 1701); }},
        {"ohh02", [] { return Oh(200, 320, 0.5, 1702); }},
        {"ohoh01", [] { return OhOh(1703); }},
        {"open01", [] { return Pop(1801); }},
        {"open02", [] { return LidOpen(1802); }},
        {"platsch01", [] { return Splash(0.5, 3000, 0.15, false, 1901); }},
        {"platsch02", [] { return Splash(0.8, 2200, 0.25, true, 1902); }},
        {"radio01", [] { return Radio(2001); }},
        {"ratte01", [] { return Rat(); }},
        {"ruelpser01", [] { return Burp(0.5, 92, 2101); }},
        {"ruelpser02", [] { return Burp(0.7, 74, 2102); }},
        {"spucken01", [] { return Spit(0.15, 2201); }},
        {"spucken02", [] { return Spit(0.3, 2202); }},
        {"treffer_diverse01", [] { return Hit(180, 70, 0.06, 1500, 2301); }},
        {"treffer_diverse03", [] { return Knock(2303); }},
        {"treffer_diverse04", [] { return Bleat(2304); }},
        {"treffer_diverse05",
         [] {
             Effect e = Hit(220, 90, 0.04, 2000, 2305);
             // The squeak starts as the hit's 60 ms noise burst ends, so it is not masked by it.
             MixAt(e.channels[0], Squeak(3000, 4200, 0.1), 0.06, 0.6f, kHi);
             return Mono(std::move(e.channels[0]));
         }},
        {"ups01", [] { return Ups(2401); }},
        {"wasser06", [] { return Spray(2501); }},
        {"wecker01", [] { return Alarm(); }},
        {"wusch01", [] { return Whoosh(2601); }},
        {"button01", [] { return Button(1100, 0.006, false, 2701); }},
        {"button02", [] { return Button(550, 0.01, false, 2702); }},
        {"button03", [] { return Button(2100, 0.004, false, 2703); }},
        {"button04", [] { return Button(800, 0.006, true, 2704); }},
    };
    // Each effect depends on nothing but its own recipe, so they are made side by side and
    // written in list order.
    std::vector<std::future<std::vector<uint8_t>>> encoded;
    // Tasks hold references into effects, which must outlive them. It does: encoded is declared
    // later and so destroyed first, and futures from std::async wait for their task when
    // destroyed, even if an exception leaves the function early.
    for (const auto& effect : effects)
        encoded.push_back(
            std::async(std::launch::async, [&effect] { return EncodeWav(effect.second()); }));
    // get() waits for that one task and rethrows whatever its recipe threw, so a failure stops the
    // writing at that entry. Files are written from this thread alone.
    for (size_t i = 0; i < effects.size(); ++i)
        WriteFileBytes(options.outDir + "/sound/sfx/" + effects[i].first + ".wav",
                       encoded[i].get());
}

}  // namespace contentgen
