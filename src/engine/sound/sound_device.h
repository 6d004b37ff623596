#pragma once

namespace platform {
class Window;
}

// The sound device. (Interim: silent until the audio layer lands.)
class SoundDevice {
public:
    void Init(platform::Window*) {}
    bool HasPrimaryBuffer() const { return false; }
    void SetPrimaryVolume(long) {}
    bool SetPrimaryPlaying(bool) { return true; }
};
