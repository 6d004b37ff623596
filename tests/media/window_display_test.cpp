// The desktop display on a real (dummy-driver) SDL window: the same renderer
// code path the game takes on a desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/renderer.h"
#include "platform/display.h"
#include "platform/frame_pacing.h"
#include "platform/sdl_window.h"

TEST(WindowDisplay, OpensDrawsAndPresentsOnAWindow) {
    platform::SdlWindow window;
    ASSERT_TRUE(window.Create("display test"));
    std::unique_ptr<platform::Display> display = platform::MakeWindowDisplay();
    std::vector<platform::DeviceInfo> devices = display->Devices();
    ASSERT_FALSE(devices.empty());
    // The tests ask for the software renderer, and only it is offered.
    const char* wanted = std::getenv("SDL_RENDER_DRIVER");
    if (wanted && std::string(wanted) == "software") {
        ASSERT_EQ(devices.size(), 1u);
        EXPECT_EQ(devices[0].name, "software");
    }
    int chosen = ChooseDevice(devices);
    ASSERT_GE(chosen, 0);
    EXPECT_FALSE(display->Open(nullptr, chosen, 800, 600));
    ASSERT_TRUE(display->Open(window.Native(), chosen, 800, 600));
    EXPECT_TRUE(display->SetClip(800, 600));
    EXPECT_TRUE(display->SetFiltering(true));
    int w = 0, h = 0;
    EXPECT_TRUE(display->OutputSize(w, h));
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);

    std::unique_ptr<platform::DisplayTexture> t =
        display->CreateTexture(64, 64, platform::kFormatA4R4G4B4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Pitch(), 128);
    t->Texels()[1] = 0xFF;  // texel (0, 0): alpha 15, red 15
    EXPECT_TRUE(t->Upload());
    ASSERT_TRUE(display->BeginFrame());
    EXPECT_TRUE(display->Draw(*t, {0, 0, 64, 64}, 10, 10, 64, 64, 0.5f, true, false));
    EXPECT_TRUE(display->DrawRotated(*t, {0, 0, 64, 64}, 400, 300, 64, 64, 1.0f, 1.0));
    display->EndFrame();
    EXPECT_TRUE(display->Present());
    display->Close();
    // A texture that outlives its display keeps its texels and refuses to draw.
    EXPECT_FALSE(display->IsOpen());
    EXPECT_FALSE(t->Upload());
    EXPECT_EQ(t->Texels()[1], 0xFF);
    EXPECT_FALSE(display->Draw(*t, {0, 0, 64, 64}, 0, 0, 64, 64, 1.0f, false, false));
    EXPECT_EQ(display->CreateTexture(8, 8, platform::kFormatR5G6B5), nullptr);
}

// With no display to reach, SDL would fall back to drawing nowhere; the game
// must not run on unseen. Only a headless driver asked for by name is taken.
TEST(WindowDisplay, NoDisplayToReachMakesNoWindow) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    {
        platform::SdlWindow window;
        EXPECT_FALSE(window.Create("display test"));
    }
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

// Frames at most one a refresh: due times on one grid, whatever each frame
// took, so the rate never creeps above the refresh; a loop that fell a whole
// period behind starts a new grid.
TEST(FramePacing, DueTimesKeepToTheRefreshGrid) {
    const uint64_t period = 16666667;  // 60 Hz on a nanosecond counter
    platform::FramePacer pacer;
    const uint64_t first = pacer.Next(1000, period);
    EXPECT_EQ(first, 1000 + period);
    uint64_t due = first;
    for (int k = 1; k <= 600; ++k) {
        // Shown a little after the due time, as a woken sleeper is.
        due = pacer.Next(due + 3000000 + static_cast<uint64_t>(k % 7) * 50000, period);
        ASSERT_EQ(due, first + static_cast<uint64_t>(k) * period) << "frame " << k;
    }
    // A frame that took two periods: no burst of frames to catch up.
    const uint64_t late = due + 2 * period + 5;
    EXPECT_EQ(pacer.Next(late, period), late + period);
    pacer.Reset();
    EXPECT_EQ(pacer.Next(7, period), 7 + period);
}

TEST(FramePacing, PresentsThatComeQuickerThanTheRefreshAreSeen) {
    const double period = 1e9 / 60;
    auto presents = [](double gap, int slowAt) {
        std::vector<uint64_t> t{0};
        for (int i = 1; i < 32; ++i)
            t.push_back(t.back() + static_cast<uint64_t>(i == slowAt ? 5 * gap : gap));
        return t;
    };
    EXPECT_TRUE(platform::PresentsFollowRefresh(presents(period, 10), period));
    EXPECT_TRUE(platform::PresentsFollowRefresh(presents(period * 0.995, 0), period));
    EXPECT_TRUE(platform::PresentsFollowRefresh(presents(2 * period, 0), period));  // slow frames
    EXPECT_FALSE(platform::PresentsFollowRefresh(presents(1e9 / 63, 3), period));
    EXPECT_FALSE(platform::PresentsFollowRefresh(presents(1e9 / 144, 0), period));
}
