#include "platform/sdl_window.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/graphics_card.h"

namespace platform {
namespace {
// Up to two seconds of new attempts to reach the display.
constexpr int kConnectAttempts = 20;
constexpr Uint32 kConnectPauseMs = 100;
}  // namespace

SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Create(const std::string& title) {
    failure_.clear();
    if (!videoStarted_) {
        // Normally the start-up probe has started it already, and this only
        // counts one more user of the same connection to the display.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            failure_ = SDL_GetError();
            return false;
        }
        videoStarted_ = true;
    }
    // With no display to reach (no X server yet, a closed session) SDL falls
    // back to drawing nowhere; a game nobody can see is a window that could
    // not be made. The headless drivers stay available when asked for by name.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    auto fellBack = [asked] {
        const char* driver = SDL_GetCurrentVideoDriver();
        return !(asked && *asked) && driver &&
               (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    };
    // A busy X server now and then resets a new connection (about one in
    // two hundred under full load): where a display is named, connect again
    // for a short while. The subsystem is started anew in place; no window
    // exists yet.
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool named = (display && *display) || (wayland && *wayland);
    for (int attempt = 0; named && fellBack() && attempt < kConnectAttempts; ++attempt) {
        SDL_Delay(kConnectPauseMs);
        if (SDL_VideoInit(nullptr) != 0) {
            failure_ = SDL_GetError();
            return false;
        }
    }
    if (fellBack()) {
        // SDL says nothing when it falls back; say which display it missed.
        failure_ =
            std::string("SDL reached no display (DISPLAY ") +
            (display && *display ? std::string("is ") + display : std::string("is not set")) +
            ") and fell back to its " + SDL_GetCurrentVideoDriver() + " driver";
        return false;
    }
    const char* windowed = std::getenv("SONNENDECK_WINDOWED");
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = 800, h = 600;
    SDL_Rect desktop;
    if (!(windowed && *windowed && *windowed != '0') && SDL_GetDisplayBounds(0, &desktop) == 0) {
        // Full screen on the desktop, and even as a plain window already as
        // large as the desktop and without a frame: with no window manager
        // to act on the full-screen request (a bare X server) the window
        // still covers the display, and it never shows as a small framed
        // window while going full screen or leaving it at the end.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = desktop.x;
        y = desktop.y;
        w = desktop.w;
        h = desktop.h;
    }
    // Made for OpenGL at once where a graphics card may take the frames: an
    // OpenGL renderer on another window would make SDL destroy it and make
    // it anew.
    if (MayDrawOnAGraphicsCard())
        window_ = SDL_CreateWindow(title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (!window_) window_ = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
    if (!window_) failure_ = SDL_GetError();
    return window_ != nullptr;
}

void SdlWindow::Show() {
    if (!window_) return;
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlWindow::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            pending_.push_back({EventType::Destroyed, 0});
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    pending_.push_back({EventType::Destroyed, 0});
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    pending_.push_back({EventType::Hidden, 0});
                    break;
                // Headless drivers never send focus events, so being shown is
                // what makes the program active there.
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    pending_.push_back({EventType::Shown, 0});
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    pending_.push_back({EventType::FocusGained, 0});
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    pending_.push_back({EventType::FocusLost, 0});
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.scancode == SDL_SCANCODE_F10 && !e.key.repeat)
                pending_.push_back({EventType::KeyF10, 0});
            break;
        default:
            break;
    }
}

bool SdlWindow::HasEvent() {
    SDL_Event e;
    while (pending_.empty() && SDL_PollEvent(&e)) Translate(e);
    return !pending_.empty();
}

bool SdlWindow::TakeEvent(Event& event) {
    if (!HasEvent()) return false;
    event = pending_.front();
    pending_.pop_front();
    return true;
}

void SdlWindow::WaitEvent() {
    SDL_Event e;
    while (pending_.empty()) {
        if (!SDL_WaitEvent(&e)) return;
        Translate(e);
    }
}

void SdlWindow::Close() {
    if (closed_) return;
    // The SDL window stays until the end: the renderer still lives on it.
    closed_ = true;
    pending_.push_back({EventType::Destroyed, 0});
}

void SdlWindow::HideSystemCursor() {
    SDL_ShowCursor(SDL_DISABLE);
}

void SdlWindow::ReleaseMouse() {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
    if (window_) SDL_SetWindowFullscreen(window_, 0);
}

}  // namespace platform
