#pragma once
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <string>

namespace platform {
class AudioOutput;
class Voice;
}  // namespace platform

// One music track: decoded whole into one voice when loaded.
struct MusicSlot {
    bool loaded = false;
    bool looping = false;   // last started looping and not stopped since
    uint32_t dataSize = 0;  // decoded PCM bytes
    platform::Voice* buffer = nullptr;
};

// The music of one sound bank: up to 32 Ogg Vorbis tracks, each decoded
// completely at load time, filled in ascending order and freed all together.
class MusicSlots {
  public:
    static constexpr int kSlotCount = 32;
    // The longest track we keep: about 356 s of 44.1 kHz stereo.
    static constexpr uint32_t kMaxTrackBytes = 62914560;

    MusicSlots();
    ~MusicSlots();
    MusicSlots(const MusicSlots&) = delete;
    MusicSlots& operator=(const MusicSlots&) = delete;

    // Decodes the file into the lowest free slot; throws Error.
    void Load(const std::string& path);
    // Plays from where the track stands (no rewind); volume 0 to 100.
    void Play(int slot, bool loop, int volume);
    // Stops and keeps the position.
    void Stop(int slot);
    // A volume in hundredths of a decibel on every loaded track.
    void SetVolume(long volume);
    // Whether the track sounds; restarts a looping track that stopped.
    bool IsPlaying(int slot);
    void ReleaseBuffers();

    bool enabled = false;
    OggVorbis_File decoder;
    platform::AudioOutput* directSound = nullptr;  // borrowed from the sound device
    MusicSlot slots[kSlotCount];
};
