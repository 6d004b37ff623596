#pragma once
#include <map>
#include <memory>
#include <string>

class MusicSlots;
class Sound;

// A screen's sound inventory (or the application's, for the menu music):
// music by integer id, effects by file name, all loaded from under one
// folder and all released together with the bank.
class SoundBank {
  public:
    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Loads folder + name into the next music slot; throws Error.
    void AddMusic(int id, const std::string& name);
    // volume 0 to 100; an id never added: nothing.
    void PlayMusic(int id, bool loop, int volume);
    void StopMusic(int id);
    // Hundredths of a decibel on every track (0 on, -10000 off).
    void SetMusicVolume(long volume);
    // Loads folder + name with that many voices; throws Error.
    void AddSound(const std::string& name, int voices);
    // Hundredths of a decibel on every effect.
    void SetSoundVolume(long volume);
    // The effect added under name, or null.
    Sound* FindSound(const std::string& name);
    void PlaySound(const std::string& name);

    int nextMusicSlot = 0;
    std::unique_ptr<MusicSlots> music;
    std::map<int, int> musicIds;
    std::map<std::string, std::unique_ptr<Sound>> effects;
    std::string folder;
};
