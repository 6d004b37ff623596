/*
 * These tests drive Renderer against a display whose device list and answers are set by the test,
 * and check which device is chosen, what reaches the display and what a failed start leaves
 * behind. The scripted display records a call or turns it down, and otherwise hands it on to the
 * real software surface, so frames and open state can be read from there. Init has two ways to
 * fail: an error with a text, or a plain false when clipping is refused. A last test draws real
 * pixels to see that a new scene starts black.
 */
#include "engine/media/renderer.h"

#include <gtest/gtest.h>

#include "engine/media/texture.h"
#include "media_env.h"

using platform::DeviceInfo;
using platform::kLevelAccelerated;
using platform::kLevelSoftware;

namespace {

// The device choice ranks this level above kLevelAccelerated, whichever of the two is listed
// first.
constexpr uint32_t kLevelTransformAndLight = 0xFFFFFFFAu;

// The defaults describe a suitable device; turning any one of the three abilities off makes it
// unsuitable.
DeviceInfo Device(uint32_t level, bool blend = true, bool linear = true, bool modulate = true) {
    DeviceInfo d;
    d.level = level;
    d.alphaBlending = blend;
    d.linearFilter = linear;
    d.modulate = modulate;
    return d;
}

// A display whose devices and answers a test sets.
class ScriptedDisplay : public platform::SurfaceDisplay {
  public:
    std::vector<DeviceInfo> Devices() override { return devices; }
    bool Open(void* window, int device, int w, int h) override {
        // Noted before the answer is decided, so a refused open is recorded too. The surface
        // beneath is always opened as device 0, whatever index the scripted list led to.
        opened = device;
        return openWorks && SurfaceDisplay::Open(window, 0, w, h);
    }
    bool SetClip(int w, int h) override { return clipWorks && SurfaceDisplay::SetClip(w, h); }
    bool SetFiltering(bool linear) override {
        // Records that the call was made, not which filter was asked for.
        filtered = true;
        return SurfaceDisplay::SetFiltering(linear);
    }

    std::vector<DeviceInfo> devices{Device(kLevelSoftware)};
    bool openWorks = true;
    bool clipWorks = true;
    bool filtered = false;
    // Stays -1 until Open is called.
    int opened = -1;
};

struct ScriptedEnv {
    ScriptedEnv() : test(testsupport::MakeTestPlatform(dir.Path())) {
        auto d = std::make_unique<ScriptedDisplay>();
        // The pointer is taken before the move: the platform owns the display, and this one is
        // valid only as long as the platform keeps it.
        display = d.get();
        test->platform.display = std::move(d);
        app.platform = &test->platform;
    }
    // Has to be declared before test, since members are initialised in this order and test is
    // built from its path.
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::TestPlatform> test;
    Application app;
    ScriptedDisplay* display;
};

}  // namespace

TEST(Renderer, ChoosesTheMostCapableSuitableDevice) {
    struct Case {
        const char* name;
        std::vector<DeviceInfo> devices;
        int chosen;
    };
    // Suitability comes before level: a device lacking one ability loses to plain software, so
    // {transform without linear filtering, software} gives 1. The result is an index into the
    // list, or -1 if nothing qualifies.
    std::vector<Case> cases = {
        {"transform first", {Device(kLevelTransformAndLight), Device(kLevelAccelerated)}, 0},
        {"transform second", {Device(kLevelAccelerated), Device(kLevelTransformAndLight)}, 1},
        {"software last", {Device(kLevelSoftware), Device(kLevelAccelerated)}, 1},
        {"best lacks linear filtering",
         {Device(kLevelTransformAndLight, true, false), Device(kLevelSoftware)},
         1},
        {"best lacks blending", {Device(kLevelAccelerated, false), Device(kLevelSoftware)}, 1},
        {"best lacks modulation",
         {Device(kLevelAccelerated, true, true, false), Device(kLevelSoftware)},
         1},
        {"none suitable", {Device(kLevelAccelerated, true, false)}, -1},
        {"none at all", {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseDevice(c.devices), c.chosen) << c.name;
}

TEST(Renderer, InitOpensTheDisplayForTheScreen) {
    ScriptedEnv env;
    // The better device comes second, so an opened index of 1 shows that the choice was passed on
    // and not just the first entry taken.
    env.display->devices = {Device(kLevelSoftware), Device(kLevelAccelerated)};
    Renderer r;
    EXPECT_TRUE(r.Init(env.test->window, 800, 600, 16, false));
    EXPECT_EQ(env.display->opened, 1);
    EXPECT_TRUE(env.display->filtered);
    EXPECT_EQ(r.width, 800);
    EXPECT_EQ(r.height, 600);
    EXPECT_EQ(r.colourBits, 16);
    EXPECT_FALSE(r.windowed);
    EXPECT_TRUE(r.BeginScene());
    r.EndScene();
    EXPECT_TRUE(r.Present());
    EXPECT_EQ(env.display->frames, 1);
    r.Release();
    EXPECT_FALSE(env.display->IsOpen());
    // After Release both calls answer false instead of raising an error.
    EXPECT_FALSE(r.BeginScene());
    EXPECT_FALSE(r.Present());
}

TEST(Renderer, InitFailures) {
    {
        ScriptedEnv env;
        env.display->devices = {Device(kLevelAccelerated, true, false)};
        Renderer r;
        EXPECT_EQ(ErrorOf([&] { r.Init(env.test->window, 800, 600, 16, false); }),
                  "Could not find any suitable rendering device");
        EXPECT_EQ(env.display->opened, -1);  // nothing was opened
        // Release is called after a failed Init as well, so it has to cope with a renderer that
        // never opened anything.
        r.Release();
    }
    {
        ScriptedEnv env;
        env.display->openWorks = false;
        Renderer r;
        EXPECT_EQ(ErrorOf([&] { r.Init(env.test->window, 800, 600, 16, false); }),
                  "Could not create D3DX context.");
        r.Release();
    }
    {
        // Drawing that cannot be clipped: false, the sizes stay 0, no filtering set.
        ScriptedEnv env;
        // The display opens before clipping fails, so there is something to close: Release must do
        // that even though Init returned false.
        env.display->clipWorks = false;
        Renderer r;
        EXPECT_FALSE(r.Init(env.test->window, 800, 600, 16, false));
        EXPECT_EQ(r.width, 0);
        EXPECT_EQ(r.height, 0);
        EXPECT_FALSE(env.display->filtered);
        r.Release();
        EXPECT_FALSE(env.display->IsOpen());
    }
    {
        testsupport::TempDir dir;
        auto test = testsupport::MakeTestPlatform(dir.Path());
        // Leaves the platform without a display, which has its own error text, distinct from a
        // display that refuses to open.
        test->platform.display.reset();
        Application app;
        app.platform = &test->platform;
        Renderer r;
        EXPECT_EQ(ErrorOf([&] { r.Init(test->window, 800, 600, 16, false); }),
                  "Could not initialize D3DX");
    }
}

TEST(Renderer, BeginSceneClearsToBlack) {
    MediaEnv env;
    Texture t;
    t.LoadFromFile(
        env.Write("w.png", testsupport::RgbPng(4, 4, [](int, int) { return 0xFFFFFFFFu; })),
        kFormatR5G6B5);
    t.Draw(nullptr, 0, 0, 1.0f, 1.0f, false, false);
    // Proves the pixel was white first; otherwise the zero at the end could simply be a surface
    // nobody had drawn on.
    EXPECT_EQ(env.At(0, 0), kWhite565);
    env.renderer.EndScene();
    env.renderer.Present();
    env.renderer.BeginScene();
    EXPECT_EQ(env.At(0, 0), 0);
}
