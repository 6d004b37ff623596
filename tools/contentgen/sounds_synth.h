#pragma once
// Small synthesis kit shared by the effects and the music: oscillators, noise, filters,
// envelopes and a formant voice. Everything is plain arithmetic on floats with our own
// noise generator, so the same build writes the same samples on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen::synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

// Linear congruential noise with a fixed seed per sound.
class Rng {
  public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
    uint32_t NextU32() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    // Uniform in [-1, 1).
    float Noise() { return static_cast<float>(NextU32() >> 8) / 8388608.0f - 1.0f; }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(NextU32() >> 8) / 16777216.0; }
    int Below(int n) { return static_cast<int>(Unit() * n); }

  private:
    uint32_t state_;
};

// Phase accumulator; the frequency may change on every sample.
class Osc {
  public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}
    float Sine(double freq, double rate) {
        return static_cast<float>(std::sin(kTwoPi * Step(freq, rate)));
    }
    float Saw(double freq, double rate) { return static_cast<float>(2.0 * Step(freq, rate) - 1.0); }
    float Square(double freq, double rate, double duty = 0.5) {
        return Step(freq, rate) < duty ? 1.0f : -1.0f;
    }
    float Triangle(double freq, double rate) {
        double p = Step(freq, rate);
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    }
    double phase() const { return phase_; }

  private:
    // Returns the phase (0..1) before advancing.
    double Step(double freq, double rate) {
        double p = phase_;
        phase_ += freq / rate;
        phase_ -= std::floor(phase_);
        return p;
    }
    double phase_;
};

class OnePoleLowPass {
  public:
    static double Coefficient(double cutoff, double rate) {
        return 1.0 - std::exp(-kTwoPi * cutoff / rate);
    }
    float Process(float x, double cutoff, double rate) {
        return ProcessWith(x, Coefficient(cutoff, rate));
    }
    // For a fixed cutoff: the coefficient computed once.
    float ProcessWith(float x, double coefficient) {
        y_ += coefficient * (x - y_);
        return static_cast<float>(y_);
    }

  private:
    double y_ = 0.0;
};

class OnePoleHighPass {
  public:
    float Process(float x, double cutoff, double rate) { return x - low_.Process(x, cutoff, rate); }

  private:
    OnePoleLowPass low_;
};

// Two-pole band-pass (constant peak gain), retuned per sample when asked.
class BandPass {
  public:
    void Tune(double freq, double q, double rate) {
        double w = kTwoPi * freq / rate;
        double alpha = std::sin(w) / (2.0 * q);
        double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    float Process(float x) {
        double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

  private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Envelope shapes over time t in seconds.
inline double ExpDecay(double t, double tau) {
    return t < 0 ? 0.0 : std::exp(-t / tau);
}
inline double AttackDecay(double t, double attack, double tau) {
    if (t < 0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}
// Rises over attack, holds, falls linearly over release ending at length.
inline double Window(double t, double length, double attack, double release) {
    if (t < 0 || t >= length) return 0.0;
    double g = 1.0;
    if (t < attack) g = t / attack;
    if (t > length - release) g = std::min(g, (length - t) / release);
    return g;
}
inline double Lerp(double a, double b, double x) {
    return a + (b - a) * x;
}
inline double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

inline Buffer Silence(double seconds, int rate) {
    return Buffer(static_cast<size_t>(std::lround(seconds * rate)), 0.0f);
}
// Adds src into dst starting at a time offset, growing dst when needed.
void MixAt(Buffer& dst, const Buffer& src, double at, float gain, int rate);
// Scales to the given peak (0..1); a silent buffer stays silent.
void Normalize(Buffer& buf, float peak);
// Short fades at both ends so that no effect starts or stops with a click.
void FadeEnds(Buffer& buf, int rate, double fadeIn = 0.002, double fadeOut = 0.01);

// Vowel formants for the voice-like blips.
struct Vowel {
    double f1, f2, f3;
};
inline constexpr Vowel kVowelA{800, 1200, 2600};
inline constexpr Vowel kVowelE{450, 1900, 2600};
inline constexpr Vowel kVowelI{300, 2300, 3000};
inline constexpr Vowel kVowelO{450, 800, 2500};
inline constexpr Vowel kVowelU{320, 700, 2400};
inline constexpr Vowel kVowelAe{650, 1700, 2500};

// A voiced sound: a buzzing source at pitch(t) shaped by three formants that move from one
// vowel to another as vowelMix(t) goes from 0 to 1, with amp(t) as loudness and a little
// breath noise for a human feel.
template <class Pitch, class Mix, class Amp>
Buffer Voice(double seconds, int rate, const Vowel& from, const Vowel& to, Pitch pitch,
             Mix vowelMix, Amp amp, double breath, uint32_t seed) {
    Buffer out = Silence(seconds, rate);
    Osc source;
    Osc vibrato;
    Rng rng(seed);
    BandPass f1, f2, f3;
    OnePoleLowPass tilt;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double m = vowelMix(t);
        double hz = pitch(t) * (1.0 + 0.012 * vibrato.Sine(5.5, rate));
        float src = tilt.Process(source.Saw(hz, rate), 2500, rate) +
                    static_cast<float>(breath) * rng.Noise();
        f1.Tune(Lerp(from.f1, to.f1, m), 6.0, rate);
        f2.Tune(Lerp(from.f2, to.f2, m), 8.0, rate);
        f3.Tune(Lerp(from.f3, to.f3, m), 10.0, rate);
        float v = f1.Process(src) + 0.6f * f2.Process(src) + 0.3f * f3.Process(src);
        out[i] = static_cast<float>(v * amp(t));
    }
    return out;
}

}  // namespace contentgen::synth
