// Opening the sound device, step by step, and its master stage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/error.h"
#include "sound_env.h"

namespace {

// Runs Init on a fresh device and returns its error text, or an empty string on success. Init is
// given only the window, so the platform has to be set on the application first. The device is
// declared last and thus destroyed before the application.
std::string InitError(platform::Platform& p, platform::Window* window) {
    Application app;
    app.platform = &p;
    SoundDevice device;
    try {
        device.Init(window);
    } catch (const Error& e) {
        return e.text;
    }
    return "";
}

TEST(SoundDeviceTest, EachFailingStepHasItsOwnText) {
    platform::FakeWindow window;
    window.Create("t");
    // Each failing row lets the earlier steps succeed and breaks exactly one: opening, cooperative
    // level, primary buffer, format. The text therefore tells which step stopped Init, and the
    // final row breaks none.
    struct Case {
        void (*setup)(platform::ManualAudioOutput&);
        bool withWindow;
        const char* text;
    } cases[] = {
        {[](platform::ManualAudioOutput& o) { o.failOpen = true; }, true,
         "Could not create DirectSound"},
        {[](platform::ManualAudioOutput&) {}, false, "Could not set DirectSound cooperative level"},
        {[](platform::ManualAudioOutput& o) { o.failPrimary = true; }, true,
         "Could not create primary sound buffer."},
        {[](platform::ManualAudioOutput& o) { o.failFormat = true; }, true,
         "Could not set format for primary sound buffer"},
        {[](platform::ManualAudioOutput&) {}, true, ""},
    };
    for (const Case& c : cases) {
        // A new platform and output for every case keep a failure flag from reaching the next one.
        platform::Platform p;
        auto output = std::make_unique<platform::ManualAudioOutput>();
        c.setup(*output);
        p.audio = std::move(output);
        EXPECT_EQ(InitError(p, c.withWindow ? &window : nullptr), c.text);
    }
    platform::Platform none;  // a platform without audio at all
    EXPECT_EQ(InitError(none, &window), "Could not create DirectSound");
}

TEST(SoundDeviceTest, PrimaryPlayingPausesTheOutputAndTheDeviceClosesIt) {
    platform::Platform p;
    auto output = std::make_unique<platform::ManualAudioOutput>();
    // The platform takes ownership on the next line. This plain pointer stays usable because the
    // platform outlives the device and all checks.
    platform::ManualAudioOutput* audio = output.get();
    p.audio = std::move(output);
    Application app;
    app.platform = &p;
    platform::FakeWindow window;
    window.Create("t");
    {
        // The inner scope destroys the device before the final check, which expects its destructor
        // to have closed the output.
        SoundDevice device;
        EXPECT_FALSE(device.SetPrimaryPlaying(true));  // nothing opened yet
        EXPECT_FALSE(device.HasPrimaryBuffer());
        device.Init(&window);
        EXPECT_TRUE(device.HasPrimaryBuffer());
        device.SetPrimaryVolume(0);

        std::vector<int16_t> pcm(200, 900);
        platform::Voice* v =
            audio->CreateVoice(audio->CreateSamples({2, 44100, 16}, pcm.data(), 400, "v.wav"));
        v->Play(true);
        // The buffer starts with ones, so a zero afterwards shows that Mix wrote silence instead
        // of leaving the buffer alone.
        int16_t out[2] = {1, 1};
        audio->Mix(out, 1);
        EXPECT_EQ(out[0], 0);  // the output starts paused
        EXPECT_TRUE(device.SetPrimaryPlaying(true));
        audio->Mix(out, 1);
        EXPECT_EQ(out[0], 900);
        // The master stage alone silences the output here, as the voice is still looping at its
        // own volume.
        device.SetPrimaryVolume(-10000);
        audio->Mix(out, 1);
        EXPECT_EQ(out[0], 0);
        // The test made this voice itself, so it gives it back while the output is still open.
        audio->ReleaseVoice(v);
    }
    EXPECT_FALSE(audio->opened);
}

TEST(SoundDeviceTest, WithoutAUsableAudioDriverTheGameRunsSilently) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because changing the environment may invalidate the pointer that getenv
    // returned.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::Platform p;
    p.audio = platform::MakeSdlAudioOutput();
    platform::FakeWindow window;
    window.Create("t");
    // With no usable driver Init still has to succeed, unlike the platform without any audio
    // output, which gives an error.
    EXPECT_EQ(InitError(p, &window), "");
    // A variable that was not set is removed again and not left empty, so later tests in this
    // process find the environment as it was.
    if (old) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
