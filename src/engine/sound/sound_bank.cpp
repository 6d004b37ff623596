/*
 * Finds music by id and effects by name, and passes the calls on to one MusicSlots and a map of
 * Sound objects. folder is joined to the names as it stands, so it has to be set, with its closing
 * separator, before anything is added. nextMusicSlot counts in step with the slots
 * MusicSlots::Load fills, which is how an id finds its track. Playing an unknown id or name does
 * nothing.
 */
#include "engine/sound/sound_bank.h"

#include "engine/app/application.h"
#include "engine/sound/music_slots.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_device.h"

SoundBank::SoundBank() : music(std::make_unique<MusicSlots>()) {
    // The output is picked up here, so the sound device should be initialised before the bank is
    // made; with a null output AddMusic throws.
    Application* app = Application::Instance();
    music->directSound = app && app->soundDevice ? app->soundDevice->directSound : nullptr;
    music->enabled = true;
}

// The effects in name order, then the music, each released before it goes.
SoundBank::~SoundBank() {
    for (auto& [name, sound] : effects) {
        sound->Release();
        sound.reset();
    }
    effects.clear();
    music->ReleaseBuffers();
    music.reset();
}

void SoundBank::AddMusic(int id, const std::string& name) {
    // Has to come first: if it throws, the slot stays free and the counter does not move, so the
    // two still agree.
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
    // A looping track that had fallen silent is restarted by this query and stopped straight
    // after, which also clears its looping mark.
    if (music->IsPlaying(it->second)) music->Stop(it->second);
}

void SoundBank::SetMusicVolume(long volume) {
    music->SetVolume(volume);
}

void SoundBank::AddSound(const std::string& name, int voices) {
    auto sound = std::make_unique<Sound>();
    sound->Load(folder + name, voices);
    auto [at, entered] = effects.try_emplace(name, nullptr);
    if (entered)
        at->second = std::move(sound);
    else
        sound->Release();  // the first effect under a name stays
}

void SoundBank::SetSoundVolume(long volume) {
    for (auto& [name, sound] : effects) sound->SetVolume(volume);
}

Sound* SoundBank::FindSound(const std::string& name) {
    auto it = effects.find(name);
    return it == effects.end() ? nullptr : it->second.get();
}

void SoundBank::PlaySound(const std::string& name) {
    if (Sound* sound = FindSound(name)) sound->Play();
}
