// The mixer run by hand: conversion, gains, ends of sounds, positions.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/audio.h"
#include "platform/clock.h"

using namespace platform;

namespace {

// Holds an output that is already opened, has its primary buffer and is playing. All three steps
// come before any test mixes, because a paused output gives silence and holds its voices still.
struct Mixer {
    Mixer() {
        out.Open();
        out.CreatePrimary();
        out.SetPlaying(true);
    }
    // frames of one constant value, 16-bit, in the given layout.
    Samples Constant(int frames, int16_t value, int channels = 2, int rate = 44100) {
        // Samples are interleaved, so the vector needs one value per channel and frame: 100 stereo
        // frames are 200 values, passed on as 400 bytes.
        std::vector<int16_t> pcm(static_cast<size_t>(frames * channels), value);
        PcmFormat f{channels, rate, 16};
        return out.CreateSamples(f, pcm.data(), static_cast<uint32_t>(pcm.size() * 2), "c.wav");
    }
    // The result is interleaved stereo: frame n has its left value at index 2 * n and its right
    // value at 2 * n + 1.
    std::vector<int16_t> Mix(int frames) {
        std::vector<int16_t> buf(static_cast<size_t>(frames) * 2);
        out.Mix(buf.data(), frames);
        return buf;
    }
    ManualAudioOutput out;
};

TEST(MixerTest, VolumeIsHundredthsOfADecibel) {
    struct Case {
        long volume;
        double gain;
    } cases[] = {{0, 1.0},        {-600, 0.501}, {-1500, 0.178},
                 {-3000, 0.0316}, {-10000, 0.0}, {-20000, 0.0}};
    // The gains follow 10 to the power of volume / 2000: -600 gives 10^-0.3, about 0.501. At
    // -10000 and below the expected gain is zero.
    for (const Case& c : cases) EXPECT_NEAR(VolumeToGain(c.volume), c.gain, 0.001) << c.volume;
}

TEST(MixerTest, SumsVoicesWithTheirGainsAndPanAndClamps) {
    Mixer m;
    Voice* a = m.out.CreateVoice(m.Constant(100, 1000));
    Voice* b = m.out.CreateVoice(m.Constant(100, 3000));
    a->Play(false);
    b->Play(false);
    std::vector<int16_t> s = m.Mix(1);
    EXPECT_EQ(s[0], 4000);
    EXPECT_EQ(s[1], 4000);

    b->SetVolume(-600);  // about half
    b->SetPan(2000);     // left at a tenth of that
    s = m.Mix(1);
    // A pan of 2000 takes 20 dB off the left side only. The left value is 1000 + 150.3, about
    // 1150, while the right one is 1000 + 1503, about 2503.
    EXPECT_NEAR(s[0], 1000 + 3000 * 0.501 * 0.1, 2);
    EXPECT_NEAR(s[1], 1000 + 3000 * 0.501, 2);

    b->SetVolume(kVolumeMin);
    s = m.Mix(1);
    EXPECT_EQ(s[0], 1000);

    Voice* loud = m.out.CreateVoice(m.Constant(100, 30000));
    Voice* louder = m.out.CreateVoice(m.Constant(100, 30000));
    loud->Play(false);
    louder->Play(false);
    s = m.Mix(1);
    // The voices add up to 1000 + 30000 + 30000 = 61000, with b silenced. The sum has to stop at
    // the 16-bit maximum, as wrapping round would turn it into loud noise.
    EXPECT_EQ(s[0], 32767);

    m.out.SetMasterVolume(kVolumeMin);
    s = m.Mix(1);
    EXPECT_EQ(s[0], 0);
}

TEST(MixerTest, ASoundPlayedOnceStopsAtItsEndBackAtTheStart) {
    Mixer m;
    Voice* v = m.out.CreateVoice(m.Constant(100, 500));
    v->Play(false);
    // Mixing 50 frames more than the sound holds puts its end inside one call, so both the last
    // sounding frame and the silence after it can be seen in the same buffer.
    std::vector<int16_t> s = m.Mix(150);
    EXPECT_EQ(s[2 * 99], 500);
    EXPECT_EQ(s[2 * 100], 0);  // nothing after the end
    EXPECT_EQ(v->Status(), 0u);
    EXPECT_EQ(v->Position(), 0u);
    ASSERT_FALSE(m.out.log.empty());
    EXPECT_EQ(m.out.log.back().kind, AudioEventKind::Ended);
}

TEST(MixerTest, ALoopWrapsAndStopKeepsThePosition) {
    Mixer m;
    Voice* v = m.out.CreateVoice(m.Constant(100, 500));
    v->Play(true);
    std::vector<int16_t> s = m.Mix(250);
    EXPECT_EQ(s[2 * 249], 500);
    EXPECT_EQ(v->Status(), kVoicePlaying | kVoiceLooping);
    // After two full passes of 100 frames, 50 of the 250 remain. Positions count bytes, and a
    // 16-bit stereo frame has 4, so the result is 200.
    EXPECT_EQ(v->Position(), 50u * 4);
    v->Stop();
    m.Mix(30);
    EXPECT_EQ(v->Position(), 50u * 4);
    // Starting again does not rewind: ten more frames lead from frame 50 to frame 60. Callers that
    // want the beginning have to set the position themselves.
    v->Play(false);
    m.Mix(10);
    EXPECT_EQ(v->Position(), 60u * 4);
}

TEST(MixerTest, PositionsAreBytesOfTheSourceFormat) {
    Mixer m;
    // Mono at half the rate: two mix frames per source frame of 2 bytes.
    Voice* v = m.out.CreateVoice(m.Constant(22050, 100, 1, 22050));
    ASSERT_NE(v, nullptr);
    // The size is counted in the source's own bytes, 22050 mono frames of 2 bytes, whatever the
    // mixer converted them to.
    EXPECT_EQ(v->Size(), 44100u);
    v->Play(false);
    m.Mix(441);
    EXPECT_EQ(v->Position(), 440u);  // 220.5 source frames, cut to whole frames
    v->SetPosition(22050);
    EXPECT_EQ(v->Position(), 22050u);
    // The size itself is already out of range, since valid offsets end below it. A refused call
    // leaves the old position in place.
    v->SetPosition(44100);  // past the end: refused
    EXPECT_EQ(v->Position(), 22050u);
}

TEST(MixerTest, ConvertsOnceToTheMixFormat) {
    Mixer m;
    Samples half = m.Constant(22050, 100, 1, 22050);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->frameCount, 44100u);  // one second stays one second
    std::vector<uint8_t> bytes(8000, 200);
    // 8000 mono frames of one byte at 8000 Hz also last one second, so they too become 44100 mix
    // frames.
    Samples eight = m.out.CreateSamples({1, 8000, 8}, bytes.data(), 8000, "u8.wav");
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->frameCount, 44100u);
    EXPECT_GT(eight->frames[1000], 0);  // unsigned 200 is above the middle
}

TEST(MixerTest, RefusesFormatsThatAreNotSounds) {
    Mixer m;
    std::vector<uint8_t> bytes(4096, 0);
    // Each row breaks one limit and keeps the other values acceptable: first the bit depth, then
    // the channel count, then the rate. The 4096 bytes hold at least one frame even at 300
    // channels, so the size is never the cause.
    PcmFormat bad[] = {{1, 44100, 24}, {0, 44100, 16}, {9, 44100, 16},     {300, 44100, 16},
                       {2, 0, 16},     {2, 999, 16},   {2, 2000000000, 16}};
    for (const PcmFormat& f : bad) {
        EXPECT_EQ(m.out.CreateSamples(f, bytes.data(), 4096, "x"), nullptr)
            << f.channels << " " << f.rate << " " << f.bitsPerSample;
    }
    EXPECT_EQ(m.out.CreateSamples({2, 44100, 16}, bytes.data(), 0, "x"), nullptr);
    EXPECT_EQ(m.out.CreateSamples({2, 44100, 16}, bytes.data(), 3, "x"), nullptr);  // under a frame
    // Null samples give a null voice, so a refused format can be handed straight on and the caller
    // needs to check only the final result.
    EXPECT_EQ(m.out.CreateVoice(nullptr), nullptr);
}

TEST(MixerTest, APausedOutputIsSilentAndHoldsItsVoices) {
    Mixer m;
    Voice* v = m.out.CreateVoice(m.Constant(100, 500));
    v->Play(false);
    // This pauses the whole output while the voice stays started. Once the output plays again the
    // voice is heard from frame 0 without a second Play.
    m.out.SetPlaying(false);
    std::vector<int16_t> s = m.Mix(10);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(v->Position(), 0u);
    m.out.SetPlaying(true);
    s = m.Mix(10);
    EXPECT_EQ(s[0], 500);
}

TEST(MixerTest, ReleasedVoicesFallSilent) {
    Mixer m;
    // Both voices use the same samples, so releasing the first must not take the data away from
    // the second.
    Samples shared = m.Constant(100, 500);
    Voice* a = m.out.CreateVoice(shared);
    Voice* b = m.out.CreateVoice(shared);
    a->Play(true);
    b->Play(true);
    m.out.ReleaseVoice(a);
    EXPECT_EQ(m.out.VoiceCount(), 1);
    EXPECT_EQ(m.Mix(1)[0], 500);
    m.out.ReleaseVoice(b);
    EXPECT_EQ(m.Mix(1)[0], 0);
}

TEST(MixerTest, FollowsAFakeClock) {
    ManualAudioOutput out;
    FakeClock clock;  // a million counts per second
    out.Open();
    out.CreatePrimary();
    out.SetPlaying(true);
    out.FollowClock(&clock);
    std::vector<int16_t> pcm(4410 * 2, 7);  // 100 ms
    Voice* v = out.CreateVoice(out.CreateSamples({2, 44100, 16}, pcm.data(), 4410 * 4, "t.wav"));
    v->Play(false);
    // Nothing calls Mix here; the voice moves with the clock. 50 ms at 44100 Hz are 2205 frames,
    // and the later 60 ms bring the total to 110 ms, past the end of the 100 ms sound, which then
    // stops and rewinds.
    clock.AdvanceMs(50);
    EXPECT_EQ(v->Position(), 2205u * 4);
    clock.AdvanceMs(60);
    EXPECT_EQ(v->Status(), 0u);
    EXPECT_EQ(v->Position(), 0u);
}

}  // namespace
