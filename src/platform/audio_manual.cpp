// The test substitute of the audio device: mixed by hand or by a fake clock.
#include "platform/audio.h"
#include "platform/clock.h"

namespace platform {

bool ManualAudioOutput::Open() {
    if (failOpen) return false;
    opened = true;
    return true;
}

bool ManualAudioOutput::CreatePrimary() {
    if (!opened || failPrimary) return false;
    primary = true;
    return true;
}

bool ManualAudioOutput::SetFormat(const PcmFormat& format) {
    if (!primary || failFormat) return false;
    return format.channels == kMixChannels && format.rate == kMixRate && format.bitsPerSample == 16;
}

// Time already passed is settled under the old state first: Advance moves nothing while paused, so
// a pause does not later count as played sound.
bool ManualAudioOutput::SetPlaying(bool play) {
    if (!primary) return false;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    CatchUp();
    SetPlayingState(play);
    return true;
}

void ManualAudioOutput::Close() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    SetPlayingState(false);
    primary = false;
    opened = false;
}

// The clock's present reading becomes the baseline, so earlier time is not played; a null clock
// leaves the mix to be moved by hand.
void ManualAudioOutput::FollowClock(FakeClock* clock) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    clock_ = clock;
    lastCounter_ = clock ? clock->Peek() : 0;
    frameRemainder_ = 0;
}

// With a clock at 1000 ticks a second, 1 tick gives 44100 / 1000 = 44 frames and a remainder of
// 100. After ten such calls the remainders add up to one more frame, 441 in all.
void ManualAudioOutput::CatchUp() {
    if (!clock_) return;
    int64_t now = clock_->Peek();
    int64_t elapsed = now - lastCounter_;
    // Stored before the early return, so a clock set back gives a new baseline.
    lastCounter_ = now;
    if (elapsed <= 0) return;
    int64_t frequency = clock_->Frequency();
    if (frequency <= 0) return;
    // Whole frames only; the rest carries over so that no time is lost.
    int64_t scaled = elapsed * kMixRate + frameRemainder_;
    frameRemainder_ = scaled % frequency;
    Advance(scaled / frequency);
}

void ManualAudioOutput::LoseVoice(Voice* voice) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // Catching up first leaves the position where the sound had got to when it was lost.
    CatchUp();
    voice->playing_ = false;
    voice->lost_ = true;
}

std::vector<AudioEvent> ManualAudioOutput::EventsFor(const std::string& name) const {
    std::vector<AudioEvent> found;
    for (const AudioEvent& e : log) {
        if (e.name == name) found.push_back(e);
    }
    return found;
}

}  // namespace platform
