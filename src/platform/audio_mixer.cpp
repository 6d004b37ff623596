// The mixer shared by the real device and the test substitute: sample
// buffers converted once at load, voices on them, and the sum of the voices.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio.h"

namespace platform {

namespace {

// A gain of 1.0 in 16.16 fixed point. MixVoice and Mix compare with it to leave out the
// multiplication.
constexpr int32_t kUnity = 65536;

// Rates outside this range are not sounds but broken headers; converting
// them would only make huge or empty buffers.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 200000;
constexpr int kMaxChannels = 8;

// Rounds to the nearest step: a gain of 0.1 becomes 6553.6 and so 6554.
int32_t ToFixed(double gain) {
    return static_cast<int32_t>(std::lround(gain * kUnity));
}

long ClampVolume(long volume) {
    return std::clamp(volume, kVolumeMin, kVolumeMax);
}

}  // namespace

// A volume of -2000 is 20 dB down and gives 0.1. The lowest volume gives a true 0, where the
// formula would still leave 0.00001.
double VolumeToGain(long volume) {
    if (volume <= kVolumeMin) return 0.0;
    if (volume >= 0) return 1.0;
    return std::pow(10.0, static_cast<double>(volume) / 2000.0);
}

// ---------------------------------------------------------------- Voice

void Voice::UpdateGains() {
    // Pan only weakens the side it moves away from. With volume -2000 and pan 2000 the right gain
    // is 0.1 and the left 0.1 * 0.1 = 0.01, stored as 6554 and 655.
    double gain = VolumeToGain(volume_);
    double left = pan_ > 0 ? VolumeToGain(-pan_) : 1.0;
    double right = pan_ < 0 ? VolumeToGain(pan_) : 1.0;
    gainLeft_ = ToFixed(gain * left);
    gainRight_ = ToFixed(gain * right);
}

// A lost voice ignores the call and no event is noted. On a voice already playing, this only
// changes whether it loops; the position stays.
void Voice::Play(bool loop) {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    owner_->CatchUp();
    if (lost_) return;
    playing_ = true;
    looping_ = loop;
    owner_->NoteVoice(AudioEventKind::Play, *this);
}

void Voice::Stop() {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    owner_->CatchUp();
    playing_ = false;
    looping_ = false;
    owner_->NoteVoice(AudioEventKind::Stop, *this);
}

uint32_t Voice::Status() {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    // Without this, a sound whose end has passed on a followed clock would still be reported as
    // playing.
    owner_->CatchUp();
    uint32_t status = 0;
    if (playing_) status |= kVoicePlaying;
    if (playing_ && looping_) status |= kVoiceLooping;
    if (lost_) status |= kVoiceLost;
    return status;
}

// Only the lost mark is cleared. A voice that was stopped when it was lost needs a new Play.
bool Voice::Restore() {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    if (!lost_) return true;
    if (!owner_->CanRestore()) return false;
    // The samples live in our own memory, so nothing has to be loaded again.
    lost_ = false;
    return true;
}

uint32_t Voice::Position() {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    owner_->CatchUp();
    const SampleData& s = *samples_;
    if (s.frameCount == 0) return 0;
    // Scales mix frames back to source frames, in 64 bits because the product can pass 32. For one
    // second of 22050 Hz 16-bit mono, mix frame 11025 of 44100 is source frame 5512, byte 11024.
    uint64_t sourceFrame = static_cast<uint64_t>(frame_) * s.sourceFrames / s.frameCount;
    return static_cast<uint32_t>(sourceFrame * s.sourceFrameBytes);
}

void Voice::SetPosition(uint32_t bytes) {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    owner_->CatchUp();
    const SampleData& s = *samples_;
    // A position past the end is refused, as a device buffer would.
    if (bytes >= s.sourceBytes || s.sourceFrameBytes == 0) return;
    // The reverse of Position(), rounded down to a whole source frame so that playback cannot
    // start in the middle of a sample.
    uint64_t sourceFrame = bytes / s.sourceFrameBytes;
    uint64_t frame = s.sourceFrames ? sourceFrame * s.frameCount / s.sourceFrames : 0;
    // sourceBytes may include a partial last frame, so an accepted position can still map to
    // frameCount itself. The limit keeps frame_ on a real frame, which MixVoice counts on.
    frame_ = static_cast<uint32_t>(std::min<uint64_t>(frame, s.frameCount ? s.frameCount - 1 : 0));
    owner_->NoteVoice(AudioEventKind::Position, *this);
}

void Voice::SetVolume(long volume) {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    owner_->CatchUp();
    volume_ = ClampVolume(volume);
    UpdateGains();
    owner_->NoteVoice(AudioEventKind::Volume, *this);
}

// No CatchUp here, since passing time does not change a volume.
long Voice::Volume() {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    return volume_;
}

void Voice::SetPan(long pan) {
    std::lock_guard<std::recursive_mutex> guard(owner_->lock_);
    owner_->CatchUp();
    pan_ = std::clamp(pan, kPanLeft, kPanRight);
    UpdateGains();
    owner_->NoteVoice(AudioEventKind::Pan, *this);
}

// ---------------------------------------------------------------- AudioOutput

AudioOutput::AudioOutput() = default;
// Frees the voices still in the list, so pointers from CreateVoice must not outlive the output.
AudioOutput::~AudioOutput() = default;

void AudioOutput::SetMasterVolume(long volume) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // Applied to the sum of the voices in Mix; the voices' own gains and Volume() are unaffected.
    master_ = ToFixed(VolumeToGain(ClampVolume(volume)));
}

Samples AudioOutput::CreateSamples(const PcmFormat& format, const void* bytes, uint32_t size,
                                   const std::string& name) {
    SDL_AudioFormat sdlFormat;
    switch (format.bitsPerSample) {
        case 8:
            sdlFormat = AUDIO_U8;
            break;
        case 16:
            sdlFormat = AUDIO_S16LSB;
            break;
        case 32:
            sdlFormat = AUDIO_S32LSB;
            break;
        default:
            return nullptr;
    }
    // Tested before the cast to Uint8 below, which would turn 258 channels into 2.
    if (format.channels < 1 || format.channels > kMaxChannels) return nullptr;
    if (format.rate < kMinRate || format.rate > kMaxRate) return nullptr;
    if (!bytes && size) return nullptr;

    uint32_t frameBytes = static_cast<uint32_t>(format.channels * format.bitsPerSample / 8);
    // Ten bytes of 16-bit stereo make 2 whole frames, so wholeBytes is 8. Less than one frame
    // counts as an empty sound and gives null.
    uint32_t sourceFrames = size / frameBytes;
    if (sourceFrames == 0) return nullptr;
    uint32_t wholeBytes = sourceFrames * frameBytes;  // a partial last frame is not played

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sdlFormat, static_cast<Uint8>(format.channels), format.rate,
                          AUDIO_S16LSB, kMixChannels, kMixRate) < 0) {
        return nullptr;
    }
    auto data = std::make_shared<SampleData>();
    // The full length is kept, partial frame included, because Size() and the range check in
    // SetPosition use it.
    data->sourceBytes = size;
    data->sourceFrameBytes = frameBytes;
    data->sourceFrames = sourceFrames;
    data->name = name;
    if (!cvt.needed) {
        data->frames.resize(wholeBytes / 2);
        std::memcpy(data->frames.data(), bytes, wholeBytes);
    } else {
        // SDL converts in place, so the buffer must hold the largest intermediate result, len_mult
        // times the input. The product is taken in 64 bits so that it cannot wrap before the
        // check.
        uint64_t room = static_cast<uint64_t>(wholeBytes) * static_cast<uint64_t>(cvt.len_mult);
        if (room > 0x7FFFFFF0u) return nullptr;  // SDL counts in int
        std::vector<uint8_t> work;
        try {
            work.resize(room);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        std::memcpy(work.data(), bytes, wholeBytes);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(wholeBytes);
        if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
        // len_cvt is the converted length in bytes, and a mix frame has 4: two channels of 16
        // bits.
        uint32_t outFrames = static_cast<uint32_t>(cvt.len_cvt) / 4;
        if (outFrames == 0) return nullptr;
        data->frames.resize(static_cast<size_t>(outFrames) * 2);
        std::memcpy(data->frames.data(), work.data(), static_cast<size_t>(outFrames) * 4);
    }
    data->frameCount = static_cast<uint32_t>(data->frames.size() / 2);
    return data;
}

Samples AudioOutput::CreateSamples(const PcmFormat& format, std::vector<int16_t>&& pcm,
                                   uint32_t size, const std::string& name) {
    // size counts bytes and pcm counts 16-bit samples, hence the factor 2.
    if (size > pcm.size() * 2) return nullptr;
    bool mixFormat =
        format.bitsPerSample == 16 && format.channels == kMixChannels && format.rate == kMixRate;
    uint32_t frames = size / 4;
    // Other formats take the converting path, and so do sounds shorter than a frame, which are
    // refused there. pcm is only read in this case and stays with the caller.
    if (!mixFormat || frames == 0) return CreateSamples(format, pcm.data(), size, name);
    auto data = std::make_shared<SampleData>();
    data->sourceBytes = size;
    data->sourceFrameBytes = 4;
    data->sourceFrames = frames;
    data->name = name;
    pcm.resize(static_cast<size_t>(frames) * 2);  // a partial last frame is not played
    data->frames = std::move(pcm);
    data->frameCount = frames;
    return data;
}

Voice* AudioOutput::CreateVoice(const Samples& samples) {
    if (!samples) return nullptr;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (static_cast<int>(voices_.size()) >= kMaxVoices) return nullptr;
    // The constructor is private, which rules out make_unique. Each voice has its own heap block,
    // so the returned pointer stays good when the vector grows.
    voices_.push_back(std::unique_ptr<Voice>(new Voice(this, samples)));
    return voices_.back().get();
}

// The pointer is only compared with the list, not followed, so one that is not in it does no harm.
void AudioOutput::ReleaseVoice(Voice* voice) {
    if (!voice) return;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    CatchUp();
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const std::unique_ptr<Voice>& v) { return v.get() == voice; });
    if (it == voices_.end()) return;
    // Noted before the erase, while the voice can still be read. The samples live on as long as
    // another owner shares them.
    if ((*it)->playing_) NoteVoice(AudioEventKind::Stop, **it);
    voices_.erase(it);
}

int AudioOutput::VoiceCount() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return static_cast<int>(voices_.size());
}

void AudioOutput::NoteVoice(AudioEventKind kind, const Voice& v) {
    AudioEvent e;
    e.kind = kind;
    e.name = v.samples_->name;
    e.voice = &v;
    e.volume = v.volume_;
    e.loop = v.looping_;
    const SampleData& s = *v.samples_;
    // The same sum as in Position(), which cannot be called here: it would run CatchUp again, and
    // this may already be inside a CatchUp that is advancing the voices.
    e.position = s.frameCount
                     ? static_cast<uint32_t>(static_cast<uint64_t>(v.frame_) * s.sourceFrames /
                                             s.frameCount * s.sourceFrameBytes)
                     : 0;
    Note(e);
}

// Adds the voice to acc in runs that end at the end of the sound. A loop of 100 frames at frame
// 80, asked for 250, gives runs of 20, 100, 100 and 30 and stands at frame 30.
void AudioOutput::MixVoice(Voice& v, int32_t* acc, int frames) {
    const SampleData& s = *v.samples_;
    const int16_t* src = s.frames.data();
    const int32_t gl = v.gainLeft_;
    const int32_t gr = v.gainRight_;
    int done = 0;
    while (done < frames) {
        // Unsigned, so frame_ must not be greater than frameCount.
        uint32_t avail = s.frameCount - v.frame_;
        int take =
            static_cast<int>(std::min<uint32_t>(avail, static_cast<uint32_t>(frames - done)));
        const int16_t* in = src + static_cast<size_t>(v.frame_) * 2;
        int32_t* outp = acc + static_cast<size_t>(done) * 2;
        if (gl == kUnity && gr == kUnity) {
            for (int i = 0; i < take * 2; ++i) outp[i] += in[i];
        } else if (gl != 0 || gr != 0) {
            // With both gains 0 nothing is added, but the position below still moves on, so a
            // silent voice keeps its timing.
            for (int i = 0; i < take; ++i) {
                outp[2 * i] += static_cast<int32_t>((static_cast<int64_t>(in[2 * i]) * gl) >> 16);
                outp[2 * i + 1] +=
                    static_cast<int32_t>((static_cast<int64_t>(in[2 * i + 1]) * gr) >> 16);
            }
        }
        done += take;
        v.frame_ += static_cast<uint32_t>(take);
        if (v.frame_ >= s.frameCount) {
            v.frame_ = 0;
            if (!v.looping_) {
                // A sound played once stops at its end and is back at its start.
                v.playing_ = false;
                NoteVoice(AudioEventKind::Ended, v);
                return;
            }
        }
    }
}

// Ends where MixVoice would, without reading samples: the loop of 100 at frame 80 moved by 250
// gives 330 % 100 = 30. A sound played once also ends when it reaches its last frame exactly.
void AudioOutput::AdvanceVoice(Voice& v, int64_t frames) {
    const SampleData& s = *v.samples_;
    int64_t next = static_cast<int64_t>(v.frame_) + frames;
    if (next < s.frameCount) {
        v.frame_ = static_cast<uint32_t>(next);
    } else if (v.looping_) {
        v.frame_ = static_cast<uint32_t>(next % s.frameCount);
    } else {
        v.frame_ = 0;
        v.playing_ = false;
        NoteVoice(AudioEventKind::Ended, v);
    }
}

void AudioOutput::Mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!playing_) {
        // The buffer must be filled even when paused, or the caller would play whatever it held.
        // Voices keep their positions.
        std::memset(out, 0, static_cast<size_t>(frames) * 4);
        return;
    }
    // 32 bits are enough for the sum: gains do not exceed 1, and 4096 voices at 32768 come to
    // about 134 million.
    acc_.assign(static_cast<size_t>(frames) * 2, 0);
    for (auto& v : voices_) {
        if (v->playing_ && !v->lost_) MixVoice(*v, acc_.data(), frames);
    }
    for (size_t i = 0; i < acc_.size(); ++i) {
        // The master gain comes before the clipping. Two voices at 20000 add up to 40000, which is
        // cut to 32767 at full master volume but fits as 20000 at half gain.
        int64_t sample =
            master_ == kUnity ? acc_[i] : (static_cast<int64_t>(acc_[i]) * master_) >> 16;
        out[i] = static_cast<int16_t>(std::clamp<int64_t>(sample, -32768, 32767));
    }
}

void AudioOutput::Advance(int64_t frames) {
    if (frames <= 0) return;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // A paused output holds its voices still, just as Mix does.
    if (!playing_) return;
    for (auto& v : voices_) {
        if (v->playing_ && !v->lost_) AdvanceVoice(*v, frames);
    }
}

}  // namespace platform
