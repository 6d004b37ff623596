#pragma once

namespace platform {
class AudioOutput;
class Window;
}  // namespace platform

// The program's one sound device: the platform's audio output, opened for
// the main window, its master stage at 44100 Hz, 16-bit stereo.
class SoundDevice {
  public:
    SoundDevice() = default;
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Opens the output of Application::Instance()->platform; throws Error.
    void Init(platform::Window* window);
    // Starts or pauses the output; true when that succeeded.
    bool SetPrimaryPlaying(bool play);
    bool HasPrimaryBuffer() const { return hasPrimaryBuffer_; }
    void SetPrimaryVolume(long volume);

    // The opened output, borrowed from the platform; its master stage is the
    // primary buffer, once its stream exists.
    platform::AudioOutput* directSound = nullptr;

  private:
    bool hasPrimaryBuffer_ = false;
};
