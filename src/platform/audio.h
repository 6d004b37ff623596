#pragma once

namespace platform {

// The audio device and its mixer (filled in by the audio layer).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};

}  // namespace platform
