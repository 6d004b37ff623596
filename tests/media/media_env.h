#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/base/error.h"
#include "engine/media/renderer.h"
#include "media_fixtures.h"
#include "platform/display_surface.h"
#include "test_platform.h"

// An application with an open renderer on the RGB565 test surface, a
// folder for fixtures, and a few ways to look at the frame.
class MediaEnv {
  public:
    MediaEnv() : test_(testsupport::MakeTestPlatform(dir.Path())) {
        app.platform = &test_->platform;
        display = static_cast<platform::SurfaceDisplay*>(test_->platform.display.get());
        renderer.Init(test_->window, 800, 600, 16, false);
        app.renderer = &renderer;
        renderer.BeginScene();
    }
    ~MediaEnv() {
        app.renderer = nullptr;
        renderer.Release();
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        return dir.Write(name, bytes);
    }
    uint16_t At(int x, int y) { return display->Pixel(x, y); }
    // The bounding box of the pixels that differ from black.
    struct Box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    };
    Box Drawn() {
        Box b;
        for (int y = 0; y < display->Height(); ++y)
            for (int x = 0; x < display->Width(); ++x)
                if (display->Pixel(x, y) != 0) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    void Clear() { renderer.BeginScene(); }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::TestPlatform> test_;
    Application app;
    Renderer renderer;
    platform::SurfaceDisplay* display = nullptr;
};

// The text of the Error that a call throws; "" when it throws none.
template <typename F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.text;
    }
    return "";
}

constexpr uint16_t kRed565 = 0xF800;
constexpr uint16_t kGreen565 = 0x07E0;
constexpr uint16_t kBlue565 = 0x001F;
constexpr uint16_t kWhite565 = 0xFFFF;
