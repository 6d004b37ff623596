/*
 * Plays a WAV effect through several voices over one set of samples, so that repeated plays can
 * overlap. Load reads the file, passes its bytes to the application's audio output and creates the
 * voices; Play then asks NextVoice for one and starts it without looping. nextVoice keeps the
 * place in the rotation between calls. The class has no destructor of its own, so the owner has to
 * call Release before letting a loaded Sound go.
 */
#include "engine/sound/sound.h"

#include "engine/app/application.h"
#include "engine/base/error.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/wave_reader.h"
#include "platform/audio.h"

namespace {

// Null without an application or a sound device; Load then fails as it does when the samples
// cannot be created.
platform::AudioOutput* DeviceOutput() {
    Application* app = Application::Instance();
    if (!app || !app->soundDevice) return nullptr;
    return app->soundDevice->directSound;
}

std::string FileName(const std::string& path) {
    std::string::size_type slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Sound::Load(const std::string& path, int count) {
    const char* p = path.c_str();
    WaveFile wave;
    switch (ReadWaveFile(path, wave)) {
        case WaveResult::Ok:
            break;
        case WaveResult::NotFound:
            throw Error("Could not load sound effect \"%s\"\n\nFile not found", p);
        // A WAVE with a format tag other than 1 gets the same message as a file that is no WAVE at
        // all.
        case WaveResult::NotWave:
        case WaveResult::NotPcm:
            throw Error("Could not load sound effect \"%s\".\n\nFile is not a WAVE file.", p);
        case WaveResult::NoData:
            throw Error("Could not load sound effect \"%s\".\n\nFile has no sound data.", p);
        case WaveResult::Truncated:
            throw Error("Could not load sound effect \"%s\".\n\nFile is truncated.", p);
    }

    platform::AudioOutput* output = DeviceOutput();
    platform::Samples samples;
    if (output) {
        samples = output->CreateSamples(wave.format, wave.data.data(),
                                        static_cast<uint32_t>(wave.data.size()), FileName(path));
    }
    if (!samples) {
        throw Error("Failed to load sound effect \"%s\".\n\nCould not create sound buffer.", p);
    }

    // A negative count would become a huge size in the cast below. Zero passes and gives an effect
    // that loads but never sounds.
    if (count < 0) {
        throw Error("Failed to load sound effect \"%s\"\n\nCould not duplicate sound buffer", p);
    }
    // Null entries first, so that after a failure halfway Release can tell the voices that were
    // made from those that were not.
    voices.assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        voices[static_cast<size_t>(i)] = output->CreateVoice(samples);
        if (!voices[static_cast<size_t>(i)]) {
            Release();
            throw Error("Failed to load sound effect \"%s\"\n\nCould not duplicate sound buffer",
                        p);
        }
    }
    // The voices hold the samples now; our own reference goes with this scope.
}

// Stays on the current voice while it is idle and moves on one place only when it is busy. With
// three voices sounding and nextVoice at 2, the next is (2 + 1) % 3 = 0, which is cut off and
// reused.
platform::Voice* Sound::NextVoice() {
    if (voices.empty()) return nullptr;
    platform::Voice* voice = voices[static_cast<size_t>(nextVoice)];
    if (voice->Status() & platform::kVoicePlaying) {
        // One voice: the sounding effect is not cut, the request is dropped.
        if (voices.size() == 1) return nullptr;
        nextVoice = (nextVoice + 1) % static_cast<int>(voices.size());
        voice = voices[static_cast<size_t>(nextVoice)];
        if (voice->Status() & platform::kVoicePlaying) {
            voice->Stop();
            // Stopping does not rewind; without this the new play would go on from where the old
            // one was cut.
            voice->SetPosition(0);
        }
    }
    // A lost voice has to be restored before it can play; if that fails, this request is dropped.
    if (voice->Status() & platform::kVoiceLost) {
        if (!voice->Restore()) return nullptr;
    }
    return voice;
}

void Sound::Play() {
    if (voices.empty()) return;
    platform::Voice* voice = NextVoice();
    if (voice) voice->Play(false);
}

void Sound::SetVolume(long volume) {
    for (platform::Voice* v : voices) v->SetVolume(volume);
}

void Sound::StopAll() {
    for (platform::Voice* v : voices) {
        v->Stop();
        v->SetPosition(0);
    }
}

void Sound::Release() {
    for (platform::Voice* v : voices) {
        if (v) v->Owner()->ReleaseVoice(v);
    }
    voices.clear();
    // An index kept from a longer list could lie past the end of the one the next Load makes.
    nextVoice = 0;
}
