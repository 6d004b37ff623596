#pragma once
#include <string>
#include <vector>

namespace platform {
class Voice;
}

// One WAV effect, loaded once and played through a few voices that share its
// samples, so that it can sound several times at once.
class Sound {
  public:
    Sound() = default;
    // The voices are handles of the device's: one owner releases them.
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loads a PCM WAV file and makes that many voices of it; throws Error.
    void Load(const std::string& path, int voices);
    // Plays once on the voice NextVoice picks; nothing when none is free.
    void Play();
    // The voice to play next, or null (round-robin stealing).
    platform::Voice* NextVoice();
    void SetVolume(long volume);
    // Every voice stopped and back at its start.
    void StopAll();
    // Frees every voice.
    void Release();

    int nextVoice = 0;
    std::vector<platform::Voice*> voices;
};
