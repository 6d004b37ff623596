#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class FakeClock;
class AudioOutput;

// A PCM format as a file or a decoder delivers it (signed little-endian,
// unsigned for 8 bits).
struct PcmFormat {
    int channels = 2;
    int rate = 44100;
    int bitsPerSample = 16;
};

// What the mixer produces: 44100 Hz, 16-bit, stereo.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

// Voice status bits.
constexpr uint32_t kVoicePlaying = 0x1;
constexpr uint32_t kVoiceLost = 0x2;
constexpr uint32_t kVoiceLooping = 0x4;

// Volumes are hundredths of a decibel of attenuation: 0 full, -10000 silent.
constexpr long kVolumeMax = 0;
constexpr long kVolumeMin = -10000;
// Pan: -10000 right silent, 0 centre, 10000 left silent.
constexpr long kPanLeft = -10000;
constexpr long kPanRight = 10000;

// Linear gain of a volume: 10^(v / 2000), 0 at -10000 and below.
double VolumeToGain(long volume);

// One sound converted once to the mix format; voices share it.
struct SampleData {
    std::vector<int16_t> frames;  // interleaved stereo at kMixRate
    uint32_t frameCount = 0;      // frames.size() / 2
    uint32_t sourceBytes = 0;     // length in the source format
    uint32_t sourceFrameBytes = 0;
    uint32_t sourceFrames = 0;
    std::string name;  // file name, for the test log
};
using Samples = std::shared_ptr<const SampleData>;

// One playing copy of a sample buffer. Made and released by its AudioOutput;
// every call takes the output's lock, so the mixing thread never sees half a
// change.
class Voice {
  public:
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Plays from the current position, once or looped.
    void Play(bool loop);
    // Stops and keeps the position.
    void Stop();
    uint32_t Status();
    // Clears a lost state; false when the voice cannot be restored.
    bool Restore();
    // Play position in bytes of the source format.
    uint32_t Position();
    void SetPosition(uint32_t bytes);
    void SetVolume(long volume);
    long Volume();
    void SetPan(long pan);
    // Length in bytes of the source format.
    uint32_t Size() const { return samples_->sourceBytes; }
    const std::string& Name() const { return samples_->name; }
    AudioOutput* Owner() const { return owner_; }

  private:
    friend class AudioOutput;
    friend class ManualAudioOutput;
    Voice(AudioOutput* owner, Samples samples) : owner_(owner), samples_(std::move(samples)) {}
    void UpdateGains();

    AudioOutput* owner_;
    Samples samples_;
    uint32_t frame_ = 0;  // position in mix frames
    bool playing_ = false;
    bool looping_ = false;
    bool lost_ = false;
    long volume_ = 0;
    long pan_ = 0;
    int32_t gainLeft_ = 65536;  // 16.16 fixed point
    int32_t gainRight_ = 65536;
};

// One entry of what was asked of the voices, kept by the test substitute.
enum class AudioEventKind { Play, Stop, Volume, Pan, Position, Ended };
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string name;  // the sound's file name
    const Voice* voice = nullptr;
    long volume = 0;  // the voice's volume after the call
    bool loop = false;
    uint32_t position = 0;  // bytes, for Position
};

// The audio device and its mixer. The engine's sound classes work only
// through this: sample buffers, voices on them, and the device's master stage.
class AudioOutput {
  public:
    static constexpr int kMaxVoices = 4096;

    AudioOutput();
    virtual ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The audio system; false when there is none.
    virtual bool Open() = 0;
    // The output stream, created paused; false when no device can be opened.
    virtual bool CreatePrimary() = 0;
    // True when the device runs in that format (the mixer's own).
    virtual bool SetFormat(const PcmFormat& format) = 0;
    // Starts or pauses the output; false without a stream.
    virtual bool SetPlaying(bool play) = 0;
    virtual void Close() = 0;
    void SetMasterVolume(long volume);

    // Converts a whole sound once; null when the format cannot be converted
    // (unsupported sample size, channel count or rate) or the size is 0.
    Samples CreateSamples(const PcmFormat& format, const void* bytes, uint32_t size,
                          const std::string& name);
    // The same for the first size bytes of 16-bit samples, taken over
    // without a copy when they are already in the mix format.
    Samples CreateSamples(const PcmFormat& format, std::vector<int16_t>&& pcm, uint32_t size,
                          const std::string& name);
    // A voice on shared samples; null when samples is null or too many voices exist.
    Voice* CreateVoice(const Samples& samples);
    // Stops and frees a voice; the pointer is dead afterwards.
    void ReleaseVoice(Voice* voice);
    int VoiceCount();

    // Mixes frames of interleaved stereo into out and moves the voices on.
    // The device's thread calls it; tests call it by hand.
    void Mix(int16_t* out, int frames);
    // Moves the playing voices on by frames without producing samples.
    void Advance(int64_t frames);

  protected:
    friend class Voice;
    // Called under the lock for every change of a voice.
    virtual void Note(const AudioEvent&) {}
    // Called under the lock before every voice call: a substitute may
    // advance the mix here.
    virtual void CatchUp() {}
    // Whether a lost voice can be given its memory back.
    virtual bool CanRestore() { return true; }
    void SetPlayingState(bool play) { playing_ = play; }

    std::recursive_mutex lock_;

  private:
    void NoteVoice(AudioEventKind kind, const Voice& v);
    void MixVoice(Voice& v, int32_t* acc, int frames);
    void AdvanceVoice(Voice& v, int64_t frames);

    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<int32_t> acc_;
    bool playing_ = false;
    int32_t master_ = 65536;
};

// The real device: an SDL audio callback at 44100 Hz, 16-bit stereo. When the
// default driver cannot open a device the output falls back to SDL's silent
// driver, so the game still runs (and its sounds keep their timing).
std::unique_ptr<AudioOutput> MakeSdlAudioOutput();

// The test substitute: no device, mixed by hand (Mix, Advance) or moved on by
// a fake clock; every step of opening can be made to fail; every voice call
// is logged.
class ManualAudioOutput : public AudioOutput {
  public:
    bool Open() override;
    bool CreatePrimary() override;
    bool SetFormat(const PcmFormat& format) override;
    bool SetPlaying(bool play) override;
    void Close() override;

    // Mixes as much sound as the clock has moved on since the last call,
    // at every voice call (positions only, no samples).
    void FollowClock(FakeClock* clock);
    // Makes the voice lost, as a device that took its memory would: it is
    // no longer playing and reports kVoiceLost until restored.
    void LoseVoice(Voice* voice);
    // The voice entries of the log of one sound name.
    std::vector<AudioEvent> EventsFor(const std::string& name) const;

    bool failOpen = false;
    bool failPrimary = false;
    bool failFormat = false;
    bool failRestore = false;
    bool opened = false;
    bool primary = false;
    std::vector<AudioEvent> log;

  protected:
    void Note(const AudioEvent& event) override { log.push_back(event); }
    void CatchUp() override;
    bool CanRestore() override { return !failRestore; }

  private:
    FakeClock* clock_ = nullptr;
    int64_t lastCounter_ = 0;
    int64_t frameRemainder_ = 0;
};

}  // namespace platform
