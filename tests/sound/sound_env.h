#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/sound/sound_device.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "test_platform.h"

// An application object with nothing but an opened, playing sound device on
// the hand-run mixer, for the sound classes that reach the device through it.
struct SoundEnv {
    SoundEnv() {
        auto output = std::make_unique<platform::ManualAudioOutput>();
        audio = output.get();
        platform.audio = std::move(output);
        app.platform = &platform;
        window.Create("test");
        device.Init(&window);
        device.SetPrimaryPlaying(true);
        app.soundDevice = &device;
    }
    ~SoundEnv() { app.soundDevice = nullptr; }

    // Writes a file into the env's folder and gives its path.
    std::string Write(const std::string& name, const std::string& bytes) {
        return dir.Write(name, bytes);
    }
    // Mixes frames by hand and gives the samples (interleaved stereo).
    std::vector<int16_t> Mix(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        audio->Mix(out.data(), frames);
        return out;
    }
    std::vector<platform::AudioEventKind> Kinds(const std::string& name) const {
        std::vector<platform::AudioEventKind> kinds;
        for (const auto& e : audio->EventsFor(name)) kinds.push_back(e.kind);
        return kinds;
    }

    testsupport::TempDir dir;
    platform::Platform platform;
    platform::ManualAudioOutput* audio = nullptr;
    platform::FakeWindow window;
    Application app;
    SoundDevice device;
};
