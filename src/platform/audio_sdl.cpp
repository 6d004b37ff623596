// The real audio device: SDL's callback pulls the mix.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/audio.h"

namespace platform {

namespace {

class SdlAudioOutput : public AudioOutput {
  public:
    ~SdlAudioOutput() override { Close(); }

    bool Open() override {
        if (subsystem_) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            // No usable driver at all: try the silent one before giving up.
            if (!StartSilentDriver(SDL_GetError())) return false;
        }
        subsystem_ = true;
        return true;
    }

    bool CreatePrimary() override {
        if (!subsystem_) return false;
        if (device_) return true;
        if (OpenDevice()) return true;
        // A machine without a sound card (or with its device taken) still
        // plays: the silent driver consumes the mix in real time, so sounds
        // end and loops wrap as they would on a card.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        if (!StartSilentDriver(why)) return false;
        subsystem_ = true;
        return OpenDevice();
    }

    bool SetFormat(const PcmFormat& format) override {
        if (!device_) return false;
        return format.channels == have_.channels && format.rate == have_.freq &&
               format.bitsPerSample == 16 && have_.format == AUDIO_S16LSB;
    }

    bool SetPlaying(bool play) override {
        if (!device_) return false;
        {
            std::lock_guard<std::recursive_mutex> guard(lock_);
            SetPlayingState(play);
        }
        SDL_PauseAudioDevice(device_, play ? 0 : 1);
        return true;
    }

    void Close() override {
        if (device_) {
            SDL_CloseAudioDevice(device_);
            device_ = 0;
        }
        if (subsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystem_ = false;
        }
        std::lock_guard<std::recursive_mutex> guard(lock_);
        SetPlayingState(false);
    }

  private:
    static void Callback(void* self, Uint8* stream, int len) {
        static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<int16_t*>(stream), len / 4);
    }

    bool StartSilentDriver(const std::string& why) {
        std::fprintf(stderr, "No audio device (%s); running without sound.\n", why.c_str());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }

    bool OpenDevice() {
        SDL_AudioSpec want;
        SDL_zero(want);
        want.freq = kMixRate;
        want.format = AUDIO_S16LSB;
        want.channels = kMixChannels;
        want.samples = 1024;
        want.callback = Callback;
        want.userdata = this;
        // No allowed changes: SDL converts if the hardware runs another format.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have_, 0);
        return device_ != 0;
    }

    bool subsystem_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec have_{};
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSdlAudioOutput() {
    return std::make_unique<SdlAudioOutput>();
}

}  // namespace platform
