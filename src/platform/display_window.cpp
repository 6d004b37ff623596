/*
 * Shows the compositor's frames in a desktop window, no quicker than the desktop refreshes while
 * pacing is on. OpenOutput chooses between a renderer with one streaming texture and the window's
 * surface; from then on, whether renderer_ is null tells the other methods which one is in use.
 * ShowFrame sends the frame that way and then paces it, by the renderer's own waiting while vsync_
 * holds, else by sleeping in Limit. PaceFrames, CheckVsync and Count share the pacing state, which
 * starts afresh whenever pacing is switched.
 */
#include "platform/display_window.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/graphics_card.h"

namespace platform {

namespace {

// An OpenGL that rasterises on the processor: handing it the frame costs
// more than putting the frame into the window's pixels ourselves.
bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot be queried counts as software, so OpenOutput prefers the window's
    // pixels to it.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    // The prefix also matches names such as "opengles2"; other drivers have no OpenGL name to ask
    // for and count as hardware.
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // glGetString answers only while a GL context is current, so this is asked right after the
    // renderer is made.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    std::string lower(reinterpret_cast<const char*>(name));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("llvmpipe") != std::string::npos ||
           lower.find("softpipe") != std::string::npos || lower.find("swrast") != std::string::npos;
}

// Loops because a signal can end nanosleep early; the counter, not the sleep, decides when the
// time has come. At 1000000000 ticks a second the multiplication holds for gaps up to about 18
// seconds, and a wait for one refresh is far shorter.
void SleepUntil(uint64_t counter) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    for (;;) {
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= counter) return;
        const uint64_t ns = (counter - now) * 1000000000ull / frequency;
        timespec t{static_cast<time_t>(ns / 1000000000ull), static_cast<long>(ns % 1000000000ull)};
        nanosleep(&t, nullptr);
    }
}

}  // namespace

// Close has to run while this class's CloseOutput can still be reached, which is over once the
// base destructor starts.
WindowDisplay::~WindowDisplay() {
    Close();
}

std::vector<DeviceInfo> WindowDisplay::Devices() {
    std::vector<DeviceInfo> all;
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        DeviceInfo d;
        d.name = info.name;
        d.level = (info.flags & SDL_RENDERER_ACCELERATED) ? kLevelAccelerated : kLevelSoftware;
        all.push_back(d);
    }
    // An explicit driver choice (tests force "software") narrows the list.
    if (wanted && *wanted) {
        std::vector<DeviceInfo> chosen;
        for (const DeviceInfo& d : all)
            if (SDL_strcasecmp(d.name.c_str(), wanted) == 0) chosen.push_back(d);
        // A hint that matches no driver is ignored, and the whole list is returned.
        if (!chosen.empty()) return chosen;
    }
    return all;
}

bool WindowDisplay::OpenOutput(void* nativeWindow, int device, int width, int height) {
    window_ = static_cast<SDL_Window*>(nativeWindow);
    if (!window_) return false;
    std::vector<DeviceInfo> devices = Devices();
    if (device < 0 || device >= static_cast<int>(devices.size())) return false;
    if (devices[device].level == kLevelAccelerated && MayDrawOnAGraphicsCard()) {
        // device counts in the list from Devices, which a hint may have narrowed, so the name is
        // used to find SDL's own index. With the hint "opengl", device 0 may well be SDL's driver
        // 1. If none matches, -1 lets SDL choose.
        int driver = -1;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && devices[device].name == info.name)
                driver = i;
        }
        renderer_ = SDL_CreateRenderer(window_, driver,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The second try gives up waiting for the refresh; vsync_ then stays false and Limit does
        // the pacing.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, driver, SDL_RENDERER_ACCELERATED);
        // A driver asked for by name is taken as it is; an OpenGL that draws
        // in software only where the window's own pixels cannot be had.
        const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const bool asked = wanted && SDL_strcasecmp(wanted, devices[device].name.c_str()) == 0;
        const bool wanting = renderer_ && !asked && DrawsInSoftware(renderer_);
        if (renderer_) {
            stream_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565,
                                        SDL_TEXTUREACCESS_STREAMING, width, height);
            if (stream_) {
                SDL_SetTextureScaleMode(stream_, SDL_ScaleModeLinear);
                SDL_SetTextureBlendMode(stream_, SDL_BLENDMODE_NONE);
                SDL_RendererInfo info;
                // Read back from the renderer instead of taken from the flags asked for, since
                // this decides whether Limit has to sleep.
                vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                         (info.flags & SDL_RENDERER_PRESENTVSYNC);
            }
        }
        // A software OpenGL is dropped only once the window's pixels have been obtained; if they
        // cannot be, it stays in use. Without a texture the renderer is of no use and goes in any
        // case.
        if (!stream_ || (wanting && WindowPixels())) DropRenderer();
    }
    // The window's own pixels, not a texture of SDL's own making (which
    // would go through the same software OpenGL).
    if (!renderer_ && !WindowPixels()) return false;
    SDL_DisplayMode mode;
    // Some systems report a rate of 0 for unknown. Then 60 stays, so refresh_ is above zero
    // wherever a period is divided by it.
    refresh_ = 60;
    if (SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &mode) == 0 &&
        mode.refresh_rate > 0)
        refresh_ = mode.refresh_rate;
    pacer_.Reset();
    countStart_ = 0;
    char note[160];
    std::snprintf(note, sizeof note, "display: frames to the window by %s, at most %d a second\n",
                  Path(), refresh_);
    notes_.Write(note);
    return true;
}

bool WindowDisplay::WindowPixels() {
    // SDL looks at this hint when it creates the window surface, so it must be set before the
    // surface is asked for.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window_) != nullptr;
}

void WindowDisplay::DropRenderer() {
    // The texture goes first: destroying a renderer frees its textures too, and stream_ would then
    // be destroyed twice.
    if (stream_) SDL_DestroyTexture(stream_);
    stream_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    vsync_ = false;
}

void WindowDisplay::CloseOutput() {
    DropRenderer();
    // The next output may wait differently, so its presents are measured anew. The window is
    // merely forgotten here, not destroyed.
    vsyncChecked_ = false;
    presents_.clear();
    window_ = nullptr;
}

bool WindowDisplay::OutputSize(int& width, int& height) {
    if (!IsOpen()) return false;
    if (renderer_) return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) return false;
    width = s->w;
    height = s->h;
    return true;
}

void WindowDisplay::PaceFrames(bool on) {
    // A repeated call must not restart the due times or the counts.
    if (on == pacing_) return;
    pacing_ = on;
    pacer_.Reset();
    countStart_ = 0;
    if (on) {
        char note[96];
        std::snprintf(note, sizeof note, "display: %d frames shown unpaced, paced again\n",
                      unpaced_);
        notes_.Write(note);
    } else {
        notes_.Write("display: frames shown unpaced\n");
    }
    unpaced_ = 0;
    // vsync_ keeps its value while pacing is off, so that switching it on again knows to restore
    // the renderer's waiting.
    if (renderer_ && vsync_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
    presents_.clear();
}

bool WindowDisplay::ShowFrame() {
    const uint8_t* frame = compositor_.Frame();
    if (!frame) return false;
    bool ok;
    if (renderer_) {
        ok = SDL_UpdateTexture(stream_, nullptr, frame, compositor_.FramePitch()) == 0;
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        const PixelRect d = FittedFrame(compositor_.Width(), compositor_.Height(), outW, outH);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect to{d.x, d.y, d.w, d.h};
        // The copy comes before "&& ok" so that it runs even when the upload failed; the failure
        // is still returned.
        ok = SDL_RenderCopy(renderer_, stream_, nullptr, &to) == 0 && ok;
        SDL_RenderPresent(renderer_);
        // Called straight after the present, whose time it records, and before the test of vsync_:
        // if it finds the waiting too short, Limit already paces this very frame.
        CheckVsync();
        if (!vsync_) Limit();
    } else {
        // Fetched for each frame, because SDL replaces the surface when the window changes size.
        SDL_Surface* out = SDL_GetWindowSurface(window_);
        // Only what changed goes to the window system, but now and then the
        // whole frame: whatever covered the window meanwhile is painted over.
        constexpr int kWholeEvery = 30;
        const bool whole = ++sinceWhole_ >= kWholeEvery;
        if (whole) sinceWhole_ = 0;
        ok = out && presenter_.Put(frame, compositor_.Width(), compositor_.Height(),
                                   compositor_.FramePitch(), out, !whole, &written_);
        // When nothing changed, nothing is sent and the frame still counts as shown.
        if (ok && !written_.empty()) {
            rects_.clear();
            for (const PixelRect& r : written_) rects_.push_back({r.x, r.y, r.w, r.h});
            ok = SDL_UpdateWindowSurfaceRects(window_, rects_.data(),
                                              static_cast<int>(rects_.size())) == 0;
        }
        Limit();
    }
    Count();
    return ok;
}

void WindowDisplay::Count() {
    if (!pacing_) {
        ++unpaced_;
        return;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    // Zero means no stretch has begun. The first frame only marks the start, so counted_ holds the
    // intervals since: at 60 Hz the 61st frame ends the first second with 60 counted.
    if (countStart_ == 0) {
        countStart_ = now;
        counted_ = 0;
        return;
    }
    ++counted_;
    const double seconds =
        static_cast<double>(now - countStart_) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (seconds < 1.0) return;
    char note[96];
    std::snprintf(note, sizeof note, "display: %d frames shown in %.3f s\n", counted_, seconds);
    notes_.Write(note);
    countStart_ = now;
    counted_ = 0;
}

// The typical time between presents over a short stretch, which the odd
// slow frame does not change: clearly below the refresh period, the waits
// are not the display's, and the limiter takes over.
void WindowDisplay::CheckVsync() {
    // Unpaced presents say nothing about the refresh, so they are not collected.
    if (!vsync_ || vsyncChecked_ || !pacing_) return;
    // 32 presents give 31 gaps, about half a second at 60 Hz.
    constexpr size_t kPresents = 32;
    presents_.push_back(SDL_GetPerformanceCounter());
    if (presents_.size() < kPresents) return;
    vsyncChecked_ = true;
    const bool follows = PresentsFollowRefresh(
        presents_, static_cast<double>(SDL_GetPerformanceFrequency()) / refresh_);
    presents_.clear();
    if (!follows) {
        // Two clocks at once would beat: the limiter alone paces.
        SDL_RenderSetVSync(renderer_, 0);
        vsync_ = false;
        notes_.Write("display: presents come quicker than the refresh; limited\n");
    }
}

// At most one frame a refresh: the frame loop sleeps here until the next
// frame is due.
void WindowDisplay::Limit() {
    if (!pacing_) return;
    // Whole ticks, rounded down: 1000000000 ticks a second at 60 Hz make a period of 16666666.
    const uint64_t period = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(refresh_);
    SleepUntil(pacer_.Next(SDL_GetPerformanceCounter(), period));
}

std::unique_ptr<Display> MakeWindowDisplay() {
    return std::make_unique<WindowDisplay>();
}

}  // namespace platform
