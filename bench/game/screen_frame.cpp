// The test surface's frame of a screen that stands still, made by the program
// on the test platform with scripted input: the language screen as it opens,
// and the credits (the English flag, then the menu's credits button). Every
// screen starts with the pointer at its centre and relative moves arrive
// 1:1, so the pointer lies where tools/window_run.sh leaves it on the same
// screen in a real window. Writes the frame as a
// PNG, or compares a screenshot of the real window with it, pixel for pixel
// once the screenshot is cut down to RGB565 (red >> 3, green >> 2, blue >> 3).
// Needs the generated content.
//   screen_frame language|credits OUT.png
//   screen_frame language|credits --compare SCREENSHOT.png
// Exit code: 0 written or the same; 1 pixels differ; 2 it could not be done.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "frontend/menu_screen.h"
#include "platform/display_surface.h"
#include "program/program.h"
#include "scenario_driver.h"
#include "test_platform.h"

namespace {

// Where tools/window_run.sh clicks: the English flag and the credits button.
constexpr int kEnglishX = 400 - 144, kEnglishY = 300 + 256;
constexpr int kCreditsX = 400 + 136, kCreditsY = 300 - 232;

MenuScreen* CurrentMenu(Application& app) {
    return app.currentScreen == app.menuScreen ? static_cast<MenuScreen*>(app.menuScreen) : nullptr;
}

// The frame of the screen, or an empty one when it could not be reached.
std::vector<uint16_t> ScreenFrame(const std::string& screen, int& width, int& height) {
    std::vector<uint16_t> frame;
    testsupport::TempDir dir;
    if (!testsupport::LinkGeneratedContent(dir.Path())) {
        std::fprintf(stderr, "no generated content under %s\n",
                     testsupport::GeneratedContentDir().c_str());
        return frame;
    }
    testsupport::Scenario scenario(dir.Path());
    scenario.msPerPoll = 1000.0 / 60.0;
    scenario.maxPolls = 2000;
    auto& display = static_cast<platform::SurfaceDisplay&>(*scenario.Test().platform.display);
    testsupport::Driver driver(scenario);
    if (screen == "language") {
        driver.Until([](Application& app) { return app.currentScreen == app.languageScreen; });
    } else {
        driver.Click(kEnglishX, kEnglishY)
            .Until([](Application& app) {
                MenuScreen* m = CurrentMenu(app);
                return m && m->page == MenuScreen::kMainPage;
            })
            .Click(kCreditsX, kCreditsY)
            .Until([](Application& app) {
                MenuScreen* m = CurrentMenu(app);
                return m && m->page == MenuScreen::kCreditsPage;
            });
    }
    // A few frames on, as the screenshot is taken a while after.
    int from = -1;
    driver
        .Until([&](Application&) {
            if (from < 0) from = display.frames;
            return display.frames >= from + 10;
        })
        .Do([&](Application&) {
            width = display.Width();
            height = display.Height();
            frame.resize(static_cast<size_t>(width) * height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    frame[static_cast<size_t>(y) * width + x] = display.Pixel(x, y);
            scenario.Window().Push({platform::EventType::KeyF10, 0});
        });
    ProgramScreens screens;
    const int code = scenario.Run(screens);
    if (code != 0 || scenario.HitPollLimit() || !driver.Finished()) {
        std::fprintf(stderr, "the %s screen was not reached (exit code %d)\n", screen.c_str(),
                     code);
        frame.clear();
    }
    return frame;
}

bool WritePng(const std::string& path, const std::vector<uint16_t>& frame, int w, int h) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < frame.size(); ++i) {
        const uint16_t v = frame[i];
        const int r = v >> 11, g = (v >> 5) & 63, b = v & 31;
        rgb[3 * i] = static_cast<uint8_t>(r << 3 | r >> 2);
        rgb[3 * i + 1] = static_cast<uint8_t>(g << 2 | g >> 4);
        rgb[3 * i + 2] = static_cast<uint8_t>(b << 3 | b >> 2);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// The screenshot as rows of 8-bit red, green, blue; empty when unreadable.
std::vector<uint8_t> ReadPng(const std::string& path, int& w, int& h) {
    std::vector<uint8_t> rgb;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return rgb;
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        rgb.clear();
        return rgb;
    }
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return rgb;
}

}  // namespace

int main(int argc, char** argv) {
    const bool compare = argc == 4 && std::strcmp(argv[2], "--compare") == 0;
    const std::string screen = argc > 1 ? argv[1] : "";
    if ((argc != 3 && !compare) || (screen != "language" && screen != "credits")) {
        std::fprintf(stderr,
                     "usage: screen_frame language|credits OUT.png\n"
                     "       screen_frame language|credits --compare SCREENSHOT.png\n");
        return 2;
    }
    int w = 0, h = 0;
    const std::vector<uint16_t> frame = ScreenFrame(screen, w, h);
    if (frame.empty()) return 2;
    if (!compare) {
        if (WritePng(argv[2], frame, w, h)) return 0;
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 2;
    }

    int sw = 0, sh = 0;
    const std::vector<uint8_t> shot = ReadPng(argv[3], sw, sh);
    if (shot.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 2;
    }
    if (sw != w || sh != h) {
        std::fprintf(stderr, "%s is %d x %d, the frame %d x %d\n", argv[3], sw, sh, w, h);
        return 2;
    }
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &shot[(static_cast<size_t>(y) * w + x) * 3];
            const uint16_t seen =
                static_cast<uint16_t>((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | p[2] >> 3);
            const uint16_t want = frame[static_cast<size_t>(y) * w + x];
            if (seen == want) continue;
            if (differing++ < 5)
                std::printf(
                    "at %d, %d: the window shows %d, %d, %d (RGB565 %04x), the test "
                    "surface %04x\n",
                    x, y, p[0], p[1], p[2], seen, want);
        }
    }
    std::printf("%s: %d of %d pixels differ from the test surface's frame\n", screen.c_str(),
                differing, w * h);
    return differing == 0 ? 0 : 1;
}
