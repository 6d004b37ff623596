#include "engine/sound/sound_bank.h"

#include "engine/app/application.h"
#include "engine/sound/music_slots.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_device.h"

SoundBank::SoundBank() : music(new MusicSlots()) {
    Application* app = Application::Instance();
    music->directSound = app && app->soundDevice ? app->soundDevice->directSound : nullptr;
    music->enabled = true;
}

SoundBank::~SoundBank() {
    for (auto& [name, sound] : effects) {
        sound->Release();
        delete sound;
    }
    effects.clear();
    music->ReleaseBuffers();
    delete music;
    music = nullptr;
}

void SoundBank::AddMusic(int id, const std::string& name) {
    music->Load(folder + name);
    // A second track under a known id keeps its slot but cannot be played by id.
    musicIds.emplace(id, nextMusicSlot);
    ++nextMusicSlot;
}

void SoundBank::PlayMusic(int id, bool loop, int volume) {
    auto it = musicIds.find(id);
    if (it != musicIds.end()) music->Play(it->second, loop, volume);
}

void SoundBank::StopMusic(int id) {
    auto it = musicIds.find(id);
    if (it == musicIds.end()) return;
    if (music->IsPlaying(it->second)) music->Stop(it->second);
}

void SoundBank::SetMusicVolume(long volume) {
    music->SetVolume(volume);
}

void SoundBank::AddSound(const std::string& name, int voices) {
    Sound* sound = new Sound();
    try {
        sound->Load(folder + name, voices);
    } catch (...) {
        delete sound;
        throw;
    }
    if (!effects.emplace(name, sound).second) {
        // The first effect under a name stays; the second would only leak.
        sound->Release();
        delete sound;
    }
}

void SoundBank::SetSoundVolume(long volume) {
    for (auto& [name, sound] : effects) sound->SetVolume(volume);
}

Sound* SoundBank::FindSound(const std::string& name) {
    auto it = effects.find(name);
    return it == effects.end() ? nullptr : it->second;
}

void SoundBank::PlaySound(const std::string& name) {
    if (Sound* sound = FindSound(name)) sound->Play();
}
