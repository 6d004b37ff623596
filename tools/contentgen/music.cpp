// The music: looping tracks for the menu, the five stages and the pause, and three short
// jingles, composed by a small seeded sequencer and encoded as Ogg Vorbis.
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "common.h"
#include "generators.h"
#include "sounds_synth.h"

namespace contentgen {

using namespace synth;

namespace {

// Builds each track from nothing: notes and drum hits are synthesized as mono buffers, mixed into
// a stereo Bus, encoded to Ogg Vorbis in memory and written to disk. GenerateMusic lists the
// tracks as render closures and gives each its own thread, which runs RenderSong or RenderJingle
// and then EncodeVorbis. A song draws its chance decisions from one seeded Rng, so the order of
// the draws is part of the tune. The tone and drum caches are per thread and need no locks.
// Synthesis, mixing and encoding all share this sample rate.
constexpr int kRate = 44100;

enum class Instrument { Square, Saw, Pluck, Bell, Flute, Pad, Bass, Brass };
// The groove picks both the drum pattern in AddDrums and the bass line in AddBass, so a new value
// needs a case in each.
enum class Groove { None, Rock, Reggae, Disco, Latin, HalfTime };
enum class Comp { Stabs, Pad, Arpeggio, PadArpeggio };

// --- instruments ----------------------------------------------------------------------

Buffer Tone(Instrument kind, double midi, double seconds, uint32_t seed) {
    const double hz = MidiToHz(midi);
    // The tail is added to the note's nominal length, so a Pad note of 0.5 s fills a 1.0 s buffer.
    // Callers that place notes end to end therefore get overlapping tails.
    const double release = kind == Instrument::Pad                                 ? 0.5
                           : kind == Instrument::Pluck || kind == Instrument::Bell ? 0.35
                                                                                   : 0.08;
    Buffer out = Silence(seconds + release, kRate);
    Osc a, b(0.31), c(0.67), vib;
    OnePoleLowPass lp;
    Rng rng(seed);
    // These cutoffs stay fixed for the whole note, so their coefficients are worked out once here.
    // Pluck moves its cutoff on each sample and passes it to the filter directly instead.
    const double lpSquare = OnePoleLowPass::Coefficient(3200, kRate);
    const double lpSaw = OnePoleLowPass::Coefficient(2400, kRate);
    const double lpPad = OnePoleLowPass::Coefficient(1100, kRate);
    const double lpBass = OnePoleLowPass::Coefficient(700, kRate);
    const double lpBrass = OnePoleLowPass::Coefficient(2000, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // held until the note's end, then released
        double gate = t < seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / release);
        // Vibrato sets in only after 0.12 s, so very short notes keep a steady pitch. It sways the
        // frequency by 0.6 percent about 5 times a second.
        double vibrato = 1.0 + (t > 0.12 ? 0.006 * vib.Sine(5.2, kRate) : 0.0);
        float v = 0.0f;
        switch (kind) {
            case Instrument::Square:
                v = lp.ProcessWith(a.Square(hz * vibrato, kRate, 0.35), lpSquare) *
                    static_cast<float>(AttackDecay(t, 0.008, 0.6) * 0.5 + 0.3) *
                    static_cast<float>(gate);
                break;
            case Instrument::Saw:
                v = lp.ProcessWith(0.5f * (a.Saw(hz * vibrato, kRate) + b.Saw(hz * 1.005, kRate)),
                                   lpSaw) *
                    static_cast<float>(AttackDecay(t, 0.01, 0.5) * 0.5 + 0.3) *
                    static_cast<float>(gate);
                break;
            case Instrument::Pluck: {
                // A decaying 5000 Hz on top of a 400 Hz floor makes the note start bright and turn
                // dull, like a plucked string.
                double cut = 400 + 5000 * ExpDecay(t, 0.07);
                v = lp.Process(a.Saw(hz, kRate), cut, kRate) *
                    static_cast<float>(AttackDecay(t, 0.002, 0.25));
                // Up to the note's end the gate is 1, so only the release needs scaling; the decay
                // shapes the rest.
                if (t > seconds) v *= static_cast<float>(gate);
                break;
            }
            case Instrument::Bell:
                // The partial two octaves up dies away much faster than the fundamental, which
                // leaves a short strike followed by a plain ring.
                v = static_cast<float>(AttackDecay(t, 0.002, 0.35)) * a.Sine(hz, kRate) +
                    0.35f * static_cast<float>(AttackDecay(t, 0.001, 0.05)) *
                        b.Sine(hz * 4.0, kRate);
                if (t > seconds) v *= static_cast<float>(gate);
                break;
            case Instrument::Flute:
                // Taking 1 off the vibrato and dividing by 0.006 gives back the bare sine, which
                // is then applied at 0.012. The flute thus sways twice as far as the other leads:
                // about 5.3 Hz either way at 440 Hz.
                v = (a.Triangle(hz * (1.0 + 0.012 * (vibrato - 1.0) / 0.006), kRate) +
                     0.05f * rng.Noise()) *
                    static_cast<float>(std::min(1.0, t / 0.04) * gate);
                break;
            case Instrument::Pad:
                // Three slightly detuned saws beat against each other for width; at 440 Hz they
                // run at 440, 442.6 and 437.8 Hz. Dividing by 3 keeps the sum within the range of
                // a single saw.
                v = lp.ProcessWith(
                        (a.Saw(hz, kRate) + b.Saw(hz * 1.006, kRate) + c.Saw(hz * 0.995, kRate)) /
                            3.0f,
                        lpPad) *
                    static_cast<float>(std::min(1.0, t / 0.25) * gate);
                break;
            case Instrument::Bass:
                v = lp.ProcessWith(a.Triangle(hz, kRate) + 0.3f * b.Square(hz, kRate), lpBass) *
                    static_cast<float>((AttackDecay(t, 0.004, 0.3) * 0.4 + 0.6) * gate);
                break;
            case Instrument::Brass:
                v = lp.ProcessWith(a.Saw(hz * vibrato, kRate) + 0.5f * b.Square(hz, kRate, 0.5),
                                   lpBrass) *
                    static_cast<float>(std::min(1.0, t / 0.03) * (0.8 + 0.2 * ExpDecay(t, 0.2)) *
                                       gate);
                break;
        }
        out[i] = v;
    }
    return out;
}

// Notes repeat a lot (bass lines, chords, drum patterns), so each distinct one is made once.
const Buffer& CachedTone(Instrument kind, int midi, double seconds) {
    // One cache per thread lets the tracks render side by side without a lock. The returned
    // reference survives later insertions, because map nodes do not move, but it must not outlive
    // the thread.
    thread_local std::map<std::tuple<int, int, long>, Buffer> cache;
    // The length is rounded to whole milliseconds, and the tone is then made from the rounded
    // value, not from the caller's. A request for 0.23611 s becomes key 236 and a 0.236 s note, so
    // the result does not depend on which caller came first.
    auto key = std::make_tuple(static_cast<int>(kind), midi, std::lround(seconds * 1000));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Tone(kind, midi, std::get<2>(key) / 1000.0, 1)).first;
    return it->second;
}

// A kind's position here also feeds its noise seed in CachedDrum (Kick 77, Snare 78), so
// reordering the values changes the sound of the noisy drums.
enum class Drum { Kick, Snare, Hat, OpenHat, Shaker, Clave, Rim, Crash };

Buffer DrumHit(Drum kind, uint32_t seed) {
    const double len = kind == Drum::Crash ? 1.2 : kind == Drum::OpenHat ? 0.3 : 0.25;
    Buffer out = Silence(len, kRate);
    Rng rng(seed);
    Osc osc;
    OnePoleHighPass hp;
    BandPass bp;
    // Only the snare and the shaker use this band-pass; its tuning is fixed for the whole hit.
    bp.Tune(kind == Drum::Shaker ? 6500 : 1800, 0.8, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        float v = 0.0f;
        switch (kind) {
            case Drum::Kick:
                // The pitch drops quickly from around 135 Hz towards 45 Hz, which gives the kick
                // its thump.
                v = static_cast<float>(AttackDecay(t, 0.001, 0.12)) *
                    osc.Sine(45 + 90 * ExpDecay(t, 0.03), kRate);
                break;
            case Drum::Snare:
                v = 0.7f * bp.Process(rng.Noise()) * static_cast<float>(ExpDecay(t, 0.07)) +
                    0.4f * static_cast<float>(ExpDecay(t, 0.04)) * osc.Sine(190, kRate);
                break;
            case Drum::Hat:
                v = hp.Process(rng.Noise(), 7000, kRate) * static_cast<float>(ExpDecay(t, 0.02));
                break;
            case Drum::OpenHat:
                v = hp.Process(rng.Noise(), 7000, kRate) * static_cast<float>(ExpDecay(t, 0.09));
                break;
            case Drum::Shaker:
                v = bp.Process(rng.Noise()) * static_cast<float>(AttackDecay(t, 0.008, 0.02));
                break;
            case Drum::Clave:
                v = static_cast<float>(ExpDecay(t, 0.03)) * osc.Sine(2500, kRate);
                break;
            case Drum::Rim:
                v = static_cast<float>(ExpDecay(t, 0.015)) * osc.Sine(1700, kRate) +
                    0.5f * hp.Process(rng.Noise(), 3000, kRate) *
                        static_cast<float>(ExpDecay(t, 0.008));
                break;
            case Drum::Crash:
                v = hp.Process(rng.Noise(), 5000, kRate) *
                    static_cast<float>(AttackDecay(t, 0.002, 0.45));
                break;
        }
        out[i] = v;
    }
    return out;
}

// Every hit of one kind is the same buffer within a thread; variety comes only from the gain, pan
// and time given to Bus::Place. The reference follows the same lifetime rule as in CachedTone.
const Buffer& CachedDrum(Drum kind) {
    thread_local std::map<int, Buffer> cache;
    auto it = cache.find(static_cast<int>(kind));
    if (it == cache.end())
        it = cache.emplace(static_cast<int>(kind), DrumHit(kind, 77 + static_cast<uint32_t>(kind)))
                 .first;
    return it->second;
}

// --- the score ------------------------------------------------------------------------

// A stereo bus; a loop folds whatever rings past its end back onto its start, so that
// the looped track joins without a gap or a click.
class Bus {
  public:
    // A looping bus keeps the length given here, while a non-looping one may start at zero and
    // grows as sounds are placed.
    Bus(double seconds, bool loop) : loop_(loop), left_(Silence(seconds, kRate)), right_(left_) {}
    void Place(const Buffer& mono, double at, float gain, float pan) {
        // Equal-power panning: pan -1 gives gains of 1 and 0, pan 0 gives about 0.707 on both
        // sides, and pan 1 gives 0 and 1. A sound keeps its loudness wherever it sits.
        const float gl = gain * static_cast<float>(std::cos((pan + 1.0) * kPi / 4));
        const float gr = gain * static_cast<float>(std::sin((pan + 1.0) * kPi / 4));
        // The time is in seconds from the start of the bus and must not be negative, since the
        // sample index is unsigned.
        size_t start = static_cast<size_t>(std::lround(at * kRate));
        if (!loop_ && start + mono.size() > left_.size()) {
            left_.resize(start + mono.size(), 0.0f);
            right_.resize(start + mono.size(), 0.0f);
        }
        const size_t size = left_.size();
        float* l = left_.data();
        float* r = right_.data();
        const float* src = mono.data();
        // The size is a divisor here, so a looping bus needs a length above zero. On a loop of 100
        // samples, a 30-sample sound placed at 90 fills 90 to 99 and then 0 to 19.
        size_t k = start % size;
        for (size_t i = 0; i < mono.size(); ++i) {
            l[k] += gl * src[i];
            r[k] += gr * src[i];
            if (++k == size) k = 0;
        }
    }
    // To be called once, after the last Place: it scales the loudest sample of either channel to
    // the given peak, and anything mixed in later could exceed it.
    void Finish(float peak) {
        float top = 0.0f;
        for (size_t i = 0; i < left_.size(); ++i)
            top = std::max({top, std::fabs(left_[i]), std::fabs(right_[i])});
        // A silent bus is left alone, as there is no peak to divide by. Both channels take the
        // same factor, so the stereo balance stays as mixed.
        if (top > 0.0f)
            for (size_t i = 0; i < left_.size(); ++i) {
                left_[i] *= peak / top;
                right_[i] *= peak / top;
            }
        // A loop gets no fades, because they would be heard as a dip each time it comes round.
        if (!loop_) {
            FadeEnds(left_, kRate, 0.002, 0.3);
            FadeEnds(right_, kRate, 0.002, 0.3);
        }
    }
    const Buffer& left() const { return left_; }
    const Buffer& right() const { return right_; }

  private:
    bool loop_;
    // The constructor copies left_ into right_, and members are initialized in order of
    // declaration, so left_ must stay first.
    Buffer left_, right_;
};

struct Song {
    const char* name;
    double bpm;
    int root;  // MIDI note of the key's tonic, around middle C
    bool minor;
    // Degrees count from 0, so 0 is the tonic chord and 4 the one on the fifth. The number of
    // entries is the song's length in bars, and phrases take four bars each.
    std::vector<int> chords;  // scale degree of each bar's chord
    Instrument lead;
    int leadSteps;  // melody grid: 2 (eighths) or 4 (sixteenths) per beat
    Groove groove;
    Comp comp;
    uint32_t seed;
};

// Turns a scale degree into a MIDI note; degrees below 0 or above 6 carry on into the neighbouring
// octaves.
int ScaleNote(const Song& song, int degree) {
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    // Integer division cuts towards zero, so negative degrees need their own rounding down to keep
    // step within 0 to 6. With root 60 in major, degree -1 gives octave -1 and step 6, hence 60 -
    // 12 + 11 = 59, while degree 7 gives 72.
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int step = degree - octave * 7;
    return song.root + 12 * octave + (song.minor ? kMinor : kMajor)[step];
}

// Step and length count melody grid steps within one bar, and a note never runs past the end of
// its bar.
struct MelodyNote {
    int step, length, degree;  // degree relative to the bar's chord root
};

// A one-bar motif: chord tones on the strong steps, small moves in between.
std::vector<MelodyNote> MakeMotif(Rng& rng, int steps, bool answer) {
    std::vector<MelodyNote> notes;
    // This start value matters only when the first step stays silent; a note on step 0 picks a
    // chord tone of its own.
    int degree = answer ? 4 : rng.Below(2) * 2;
    int s = 0;
    while (s < steps) {
        // With 8 steps, 0 and 4 are strong and 2 and 6 fall on the beat. Steps must be at least 4,
        // or the remainder below would divide by zero.
        bool strong = s % (steps / 2) == 0;
        bool onBeat = s % (steps / 4) == 0;
        double chance = strong ? 0.95 : onBeat ? 0.75 : 0.45;
        if (rng.Unit() < chance) {
            if (strong) {
                // Root, third, fifth and octave of the bar's chord, counted in scale degrees.
                const int tones[] = {0, 2, 4, 7};
                degree = tones[rng.Below(4)];
            } else {
                const int moves[] = {-2, -1, -1, 1, 1, 2};
                // The clamp stops a run of moves in one direction from wandering out of the lead's
                // range.
                degree = std::clamp(degree + moves[rng.Below(6)], -2, 9);
            }
            // A note lasts one step, with a chance of a second and, on strong steps only, of a
            // third. The cut on the next line keeps it inside the bar.
            int len = 1 + (rng.Unit() < 0.35 ? 1 : 0) + (strong && rng.Unit() < 0.3 ? 1 : 0);
            notes.push_back({s, std::min(len, steps - s), degree});
            s += len;
        } else {
            ++s;
        }
    }
    if (answer && !notes.empty()) notes.back().degree = 0;  // phrases come home to the chord root
    return notes;
}

void AddDrums(Bus& bus, Groove groove, double bar, double beat, Rng& rng) {
    auto hit = [&](Drum d, int sixteenth, float gain, float pan) {
        // A bar is split into 16 steps of a quarter beat each. At 120 bpm step 8 falls 1.0 s after
        // the start of the bar.
        bus.Place(CachedDrum(d), bar + sixteenth * beat / 4, gain, pan);
    };
    for (int s = 0; s < 16; ++s) {
        switch (groove) {
            case Groove::None:
                break;
            case Groove::Rock:
                // The extra kick on step 10 is the only chance decision in the drums. It takes one
                // draw per Rock bar, because the test on s comes first.
                if (s == 0 || s == 8 || (s == 10 && rng.Unit() < 0.5))
                    hit(Drum::Kick, s, 0.9f, 0.0f);
                if (s == 4 || s == 12) hit(Drum::Snare, s, 0.55f, 0.1f);
                if (s % 2 == 0) hit(Drum::Hat, s, 0.2f, 0.35f);
                break;
            case Groove::Reggae:
                // Kick and rim fall together on the third beat, and the first beat carries no
                // kick.
                if (s == 8) {
                    hit(Drum::Kick, s, 0.9f, 0.0f);
                    hit(Drum::Rim, s, 0.35f, -0.1f);
                }
                if (s % 4 == 2) hit(Drum::OpenHat, s, 0.15f, 0.35f);
                if (s % 4 == 0) hit(Drum::Hat, s, 0.15f, 0.35f);
                break;
            case Groove::Disco:
                if (s % 4 == 0) hit(Drum::Kick, s, 0.9f, 0.0f);
                if (s == 4 || s == 12) hit(Drum::Snare, s, 0.5f, 0.1f);
                if (s % 4 == 2) hit(Drum::OpenHat, s, 0.2f, 0.35f);
                if (s % 2 == 1) hit(Drum::Hat, s, 0.1f, 0.35f);
                break;
            case Groove::Latin:
                if (s == 0 || s == 6 || s == 8 || s == 14) hit(Drum::Kick, s, 0.7f, 0.0f);
                // The 3-2 son clave, spread over the 16 steps of the bar.
                if (s == 0 || s == 3 || s == 6 || s == 10 || s == 12)
                    hit(Drum::Clave, s, 0.25f, -0.4f);
                hit(Drum::Shaker, s, s % 2 ? 0.08f : 0.14f, 0.4f);
                break;
            case Groove::HalfTime:
                // One snare per bar, on the third beat, makes the tempo feel half as fast as it
                // is.
                if (s == 0 || s == 10) hit(Drum::Kick, s, 0.9f, 0.0f);
                if (s == 8) hit(Drum::Snare, s, 0.55f, 0.1f);
                if (s % 2 == 0) hit(Drum::Hat, s, 0.15f, 0.35f);
                break;
        }
    }
}

void AddBass(Bus& bus, const Song& song, int chord, double bar, double beat) {
    // The bass lies two octaves below the chord. For root 65 in major and chord 0, the root is 41
    // and the fifth 72 - 24 = 48.
    const int root = ScaleNote(song, chord) - 24;
    const int fifth = ScaleNote(song, chord + 4) - 24;
    auto note = [&](int midi, double at, double len, float gain) {
        // Notes are held for nine tenths of their length, so repeated ones are struck apart: an
        // eighth at 120 bpm sounds for 0.225 of its 0.25 s before its release.
        bus.Place(CachedTone(Instrument::Bass, midi, len * beat * 0.9), bar + at * beat, gain,
                  0.0f);
    };
    switch (song.groove) {
        case Groove::None:
            note(root, 0, 4, 0.25f);
            break;
        case Groove::Rock:
            // The last eighth goes to the fifth to lead into the next bar.
            for (int e = 0; e < 8; ++e) note(e == 7 ? fifth : root, e * 0.5, 0.5, 0.45f);
            break;
        case Groove::Reggae:
            note(root, 0, 1.5, 0.5f);
            note(fifth, 2, 1, 0.45f);
            note(root + 12, 3.5, 0.5, 0.35f);
            break;
        case Groove::Disco:
            for (int e = 0; e < 8; ++e) note(e % 2 ? root + 12 : root, e * 0.5, 0.5, 0.42f);
            break;
        case Groove::Latin:
            note(root, 0, 1.5, 0.5f);
            note(fifth, 1.5, 1, 0.45f);
            note(root, 3, 1, 0.45f);
            break;
        case Groove::HalfTime:
            note(root, 0, 2.5, 0.5f);
            note(fifth, 2.5, 1.5, 0.45f);
            break;
    }
}

void AddComp(Bus& bus, const Song& song, int chord, double bar, double beat) {
    // The triad stacks every other note of the scale, so the key decides whether it is major or
    // minor. In a major key chord 0 lies 0, 4 and 7 semitones above the root, but chord 5 lies 9,
    // 12 and 16 above it, a minor chord.
    const int tones[3] = {ScaleNote(song, chord), ScaleNote(song, chord + 2),
                          ScaleNote(song, chord + 4)};
    const bool pad = song.comp == Comp::Pad || song.comp == Comp::PadArpeggio;
    const bool arpeggio = song.comp == Comp::Arpeggio || song.comp == Comp::PadArpeggio;
    // The pad is held for the full bar an octave below the chord, and its release fades out under
    // the slow attack of the next one. The three tones are spread from pan -0.35 to 0.05.
    if (pad)
        for (int t = 0; t < 3; ++t)
            bus.Place(CachedTone(Instrument::Pad, tones[t] - 12, 4 * beat), bar, 0.12f,
                      -0.35f + 0.2f * t);
    // Stabs fall halfway between the beats and leave the beats themselves to bass and drums.
    if (song.comp == Comp::Stabs)
        for (int b = 0; b < 4; ++b)
            for (int t = 0; t < 3; ++t)
                bus.Place(CachedTone(Instrument::Pluck, tones[t], 0.3 * beat),
                          bar + (b + 0.5) * beat, 0.12f, -0.4f);
    if (arpeggio)
        for (int e = 0; e < 8; ++e) {
            // Indexes into the triad. From the fifth eighth on the notes sound an octave higher,
            // so a triad of 60, 64, 67 plays 60 64 67 64, then 72 79 76 79.
            const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
            // The arpeggio is softer when the pad plays along.
            bus.Place(CachedTone(Instrument::Bell, tones[order[e]] + (e >= 4 ? 12 : 0), 0.4 * beat),
                      bar + e * 0.5 * beat, pad ? 0.1f : 0.16f, -0.4f);
        }
}

Bus RenderSong(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const int bars = static_cast<int>(song.chords.size());
    // The length is exact to the bar so that the loop stays in time: 8 bars at 120 bpm make 16 s.
    Bus bus(bars * 4 * beat, true);
    Rng rng(song.seed);
    // Phrases of four bars: motif, motif, contrast, answer; the pattern repeats.
    const int steps = 4 * song.leadSteps;
    // The three motifs and then the drums draw from the same generator, so swapping these lines
    // would change the tune.
    std::vector<MelodyNote> motif = MakeMotif(rng, steps, false);
    std::vector<MelodyNote> contrast = MakeMotif(rng, steps, false);
    std::vector<MelodyNote> answer = MakeMotif(rng, steps, true);
    for (int b = 0; b < bars; ++b) {
        const double bar = b * 4 * beat;
        const int chord = song.chords[b];
        const std::vector<MelodyNote>& line = b % 4 == 2 ? contrast : b % 4 == 3 ? answer : motif;
        for (const MelodyNote& n : line) {
            double at = bar + n.step * beat / song.leadSteps;
            double len = n.length * beat / song.leadSteps * 0.85;
            // The motif's degrees are added to the chord's, so one motif follows the harmony
            // without leaving the key. In menu01, chord 4 with degree 2 makes degree 6, which is
            // 60 + 11, plus 12 for the lead's octave: 83.
            bus.Place(CachedTone(song.lead, ScaleNote(song, chord + n.degree) + 12, len), at, 0.3f,
                      0.1f);
        }
        AddBass(bus, song, chord, bar, beat);
        AddComp(bus, song, chord, bar, beat);
        AddDrums(bus, song.groove, bar, beat, rng);
    }
    bus.Finish(0.85f);
    return bus;
}

// Start and length are in beats; the pitch is a plain MIDI note, not a scale degree as in
// MelodyNote.
struct JingleNote {
    double beat, length;
    int midi;
    Instrument instrument;
    float gain;
};

Bus RenderJingle(double bpm, const std::vector<JingleNote>& notes,
                 const std::vector<std::pair<double, Drum>>& drums) {
    const double beat = 60.0 / bpm;
    // Starting empty, the bus grows to the end of the last sound with its release, so no length
    // has to be worked out beforehand.
    Bus bus(0.0, false);
    for (const JingleNote& n : notes)
        bus.Place(CachedTone(n.instrument, n.midi, n.length * beat), n.beat * beat, n.gain,
                  n.instrument == Instrument::Pad ? -0.3f : 0.1f);
    for (size_t i = 0; i < drums.size(); ++i)
        bus.Place(CachedDrum(drums[i].second), drums[i].first * beat, 0.5f, 0.2f);
    bus.Finish(0.85f);
    return bus;
}

std::vector<JingleNote> Chord(double at, double length, std::vector<int> notes,
                              Instrument instrument, float gain) {
    std::vector<JingleNote> out;
    for (int n : notes) out.push_back({at, length, n, instrument, gain});
    return out;
}

// --- Ogg Vorbis -------------------------------------------------------------------------

std::vector<uint8_t> EncodeVorbis(const Bus& bus, int serial, const char* title) {
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Two channels at variable bit rate with quality 0.2. A refusal is thrown as an exception,
    // which the track's future carries back to GenerateMusic.
    if (vorbis_encode_init_vbr(&vi, 2, kRate, 0.2f) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis encoder setup failed");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);  // a fixed serial keeps the file the same on every run
    ogg_page og;
    ogg_packet op;
    // The page points into buffers owned by the stream, which later calls reuse, so its bytes are
    // copied out at once.
    auto writePage = [&] {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    {
        // A Vorbis stream must open with these three packets in this order. Flushing afterwards
        // ends the page, so that the audio begins on a fresh one.
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        while (ogg_stream_flush(&os, &og)) writePage();
    }
    // Takes out every block the encoder can finish with the input so far. It runs after each chunk
    // to keep the encoder from piling up samples.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is passed here, because the bitrate manager collects the block and hands
            // the packets out below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                // Pageout gives a page only once enough data has gathered; what remains at the end
                // is flushed after the last drain.
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) writePage();
            }
        }
    };
    const size_t frames = bus.left().size();
    for (size_t done = 0; done < frames;) {
        // The last chunk may be shorter: 10000 frames go in as 4096, 4096 and 1808.
        const int n = static_cast<int>(std::min<size_t>(4096, frames - done));
        // The encoder owns this memory, one array per channel, and it must be asked for again for
        // each chunk.
        float** buf = vorbis_analysis_buffer(&vd, n);
        for (int i = 0; i < n; ++i) {
            buf[0][i] = bus.left()[done + i];
            buf[1][i] = bus.right()[done + i];
        }
        vorbis_analysis_wrote(&vd, n);
        drain();
        done += n;
    }
    // A count of zero marks the end of the input. The drain that follows fetches the remaining
    // blocks, the last of which closes the stream.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og)) writePage();
    // Cleared in reverse order of setup, since the block refers to the DSP state and that in turn
    // to the info.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace

// Writes ten tracks, seven looping songs and three jingles, whatever options.music says.
void GenerateMusic(const Options& options) {
    using I = Instrument;
    struct Track {
        // Serves both as the file name without its ending and as the title tag.
        std::string name;
        std::function<Bus()> render;
    };
    std::vector<Track> tracks;

    // Each track its own key, tempo, groove and lead.
    const std::vector<Song> songs = {
        {"menu01",
         120,
         60,
         false,
         {0, 4, 5, 3, 0, 4, 3, 4},
         I::Square,
         2,
         Groove::Rock,
         Comp::Stabs,
         11},
        {"level01",
         108,
         65,
         false,
         {0, 3, 4, 0, 0, 3, 4, 4},
         I::Pluck,
         2,
         Groove::Reggae,
         Comp::Stabs,
         21},
        {"level02",
         124,
         57,
         true,
         {0, 5, 2, 6, 0, 5, 3, 4},
         I::Saw,
         2,
         Groove::Disco,
         Comp::Pad,
         31},
        {"level03",
         136,
         62,
         false,
         {0, 0, 3, 4, 0, 0, 3, 4, 5, 3, 4, 4},
         I::Bell,
         2,
         Groove::Latin,
         Comp::Pad,
         41},
        {"level04",
         96,
         64,
         true,
         {0, 3, 6, 4, 0, 3, 5, 4},
         I::Flute,
         2,
         Groove::HalfTime,
         Comp::PadArpeggio,
         51},
        {"level05",
         150,
         67,
         false,
         {0, 4, 5, 3, 0, 4, 5, 3, 1, 4, 0, 4},
         I::Brass,
         4,
         Groove::Rock,
         Comp::Stabs,
         61},
        {"pause", 70, 63, false, {0, 5, 3, 4}, I::Bell, 1, Groove::None, Comp::PadArpeggio, 71},
    };
    // The closure holds its own copy of the song, so it does not depend on the loop variable.
    for (const Song& song : songs)
        tracks.push_back({song.name, [song] { return RenderSong(song); }});

    // A weapon unlocked: a rising call and a held chord.
    std::vector<JingleNote> unlock = {{0, 0.5, 72, I::Brass, 0.3f},
                                      {0.5, 0.5, 76, I::Brass, 0.3f},
                                      {1, 0.5, 79, I::Brass, 0.3f},
                                      {1.5, 2.5, 84, I::Brass, 0.35f}};
    // The pad chord starts together with the top note of the call and is held just as long.
    for (const JingleNote& n : Chord(1.5, 2.5, {60, 64, 67}, I::Pad, 0.2f)) unlock.push_back(n);
    tracks.push_back({"jingle01", [unlock] {
                          return RenderJingle(150, unlock, {{1.5, Drum::Crash}});
                      }});

    // A bonus: a sparkling run up the scale, then two chord hits.
    std::vector<JingleNote> bonus;
    const int run[] = {67, 69, 71, 72, 74, 76, 78, 79};
    // Eight notes a quarter beat apart fill exactly two beats, so the first chord hit lands right
    // after the run.
    for (int i = 0; i < 8; ++i) bonus.push_back({i * 0.25, 0.25, run[i], I::Bell, 0.35f});
    for (const JingleNote& n : Chord(2, 0.5, {67, 71, 74, 79}, I::Square, 0.15f))
        bonus.push_back(n);
    for (const JingleNote& n : Chord(3, 2, {67, 71, 74, 79}, I::Square, 0.15f)) bonus.push_back(n);
    for (const JingleNote& n : Chord(3, 2, {55, 59, 62}, I::Pad, 0.2f)) bonus.push_back(n);
    tracks.push_back({"jingle02", [bonus] {
                          return RenderJingle(160, bonus, {{2, Drum::Snare}, {3, Drum::Crash}});
                      }});

    // A stage end: a fanfare, ta-ta-ta taa, then IV - V - I.
    std::vector<JingleNote> fanfare = {
        {0, 0.3, 67, I::Brass, 0.3f},       {1.0 / 3, 0.3, 67, I::Brass, 0.3f},
        {2.0 / 3, 0.3, 67, I::Brass, 0.3f}, {1, 1, 72, I::Brass, 0.35f},
        {2, 1, 69, I::Brass, 0.3f},         {3, 1, 71, I::Brass, 0.3f},
        {4, 3, 72, I::Brass, 0.35f}};
    for (const JingleNote& n : Chord(2, 1, {53, 57, 60}, I::Pad, 0.2f)) fanfare.push_back(n);
    for (const JingleNote& n : Chord(3, 1, {55, 59, 62}, I::Pad, 0.2f)) fanfare.push_back(n);
    for (const JingleNote& n : Chord(4, 3, {48, 52, 55, 60}, I::Pad, 0.2f)) fanfare.push_back(n);
    // A chord of a single note, putting a low bass under the final chord.
    for (const JingleNote& n : Chord(4, 3, {36}, I::Bass, 0.4f)) fanfare.push_back(n);
    tracks.push_back({"jingle03", [fanfare] {
                          return RenderJingle(132, fanfare,
                                              {{0, Drum::Snare},
                                               {1.0 / 3, Drum::Snare},
                                               {2.0 / 3, Drum::Snare},
                                               {1, Drum::Kick},
                                               {4, Drum::Crash},
                                               {4, Drum::Kick}});
                      }});

    // The tracks are independent, so they are made side by side; each file's bytes depend
    // only on its own track, never on the order the threads finish in.
    std::vector<std::future<std::vector<uint8_t>>> encoded;
    for (size_t i = 0; i < tracks.size(); ++i) {
        // The serial follows the position in the list, so inserting a track changes the bytes of
        // every track after it.
        const int serial = 0x51D0 + static_cast<int>(i);
        // The threads read tracks by reference, so the list must not change from here on. If an
        // exception leaves this function, the futures are destroyed before tracks and wait for
        // their threads, so none is left with a dangling reference.
        encoded.push_back(std::async(std::launch::async, [&tracks, i, serial] {
            // The rendered bus is a temporary that lives until EncodeVorbis returns.
            return EncodeVorbis(tracks[i].render(), serial, tracks[i].name.c_str());
        }));
    }
    // Files are written on this thread in list order. Calling get waits for its track and rethrows
    // any failure there, so tracks later in the list are then not written.
    for (size_t i = 0; i < tracks.size(); ++i)
        WriteFileBytes(options.outDir + "/sound/music/" + tracks[i].name + ".ogg",
                       encoded[i].get());
}

}  // namespace contentgen
