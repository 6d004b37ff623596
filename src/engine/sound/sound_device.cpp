/*
 * Opens the platform's audio output and passes master volume and play state on to it. Init works
 * in a fixed order: open, window check, primary buffer, format. Until the primary buffer exists,
 * SetPrimaryPlaying returns false and SetPrimaryVolume does nothing. The destructor closes the
 * output without deleting it, since it belongs to the platform.
 */
#include "engine/sound/sound_device.h"

#include "engine/app/application.h"
#include "engine/base/error.h"
#include "platform/platform.h"

SoundDevice::~SoundDevice() {
    if (!directSound) return;
    hasPrimaryBuffer_ = false;
    directSound->Close();
    directSound = nullptr;
}

void SoundDevice::Init(platform::Window* window) {
    Application* app = Application::Instance();
    platform::AudioOutput* output = app && app->platform ? app->platform->audio.get() : nullptr;
    if (!output || !output->Open()) throw Error("Could not create DirectSound");
    // Stored before the later steps can throw, so that the destructor still closes an output that
    // was opened.
    directSound = output;
    // The output belongs to the one main window; without it there is nothing to bind to.
    if (!window) throw Error("Could not set DirectSound cooperative level");
    if (!output->CreatePrimary()) throw Error("Could not create primary sound buffer.");
    hasPrimaryBuffer_ = true;
    platform::PcmFormat format;
    format.channels = 2;
    format.rate = 44100;
    format.bitsPerSample = 16;
    if (!output->SetFormat(format)) throw Error("Could not set format for primary sound buffer");
}

bool SoundDevice::SetPrimaryPlaying(bool play) {
    if (!hasPrimaryBuffer_) return false;
    return directSound->SetPlaying(play);
}

void SoundDevice::SetPrimaryVolume(long volume) {
    if (hasPrimaryBuffer_) directSound->SetMasterVolume(volume);
}
