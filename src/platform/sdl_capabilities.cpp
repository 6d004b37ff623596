/*
 * Answers a series of yes-or-no questions about the system through SDL calls. surface_ links
 * several of them: CreatePrimarySurface fills it, the two SurfaceInterface checks convert it,
 * CreateVideoObjectEx puts a renderer on it if it is there, and Finish frees it. LoadVideoLibrary
 * has to succeed before displays can be counted.
 */
#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <cstring>

#include "platform/capabilities.h"

namespace platform {

// Video is left out here; LoadVideoLibrary starts it later.
bool StartPlatform() {
    return SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
}
void StopPlatform() {
    SDL_Quit();
}

SdlCapabilityProbe::~SdlCapabilityProbe() {
    Finish();
}

bool SdlCapabilityProbe::ReadSystemVersion(int& major, bool& ntFamily) {
    utsname u;
    if (uname(&u) != 0) return false;
    // atoi stops at the first character that is no digit, so a release of "6.1.0" gives 6.
    major = std::atoi(u.release);
    ntFamily = false;  // not Windows NT: the full probe runs
    return true;
}

bool SdlCapabilityProbe::LoadVideoLibrary() {
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool SdlCapabilityProbe::FindVideoEntry() {
    return SDL_GetNumRenderDrivers() > 0;
}
bool SdlCapabilityProbe::CreateVideoObject() {
    // SDL answers a negative number on failure, which fails this test as zero does.
    return SDL_GetNumVideoDisplays() > 0;
}

bool SdlCapabilityProbe::VideoSecondInterface() {
    SDL_RendererInfo info;
    return SDL_GetRenderDriverInfo(0, &info) == 0;
}

bool SdlCapabilityProbe::LoadInputLibrary() {
    return SDL_GetKeyboardState(nullptr) != nullptr;
}

bool SdlCapabilityProbe::FindInputEntry() {
    SDL_GetMouseState(nullptr, nullptr);
    return true;
}

bool SdlCapabilityProbe::SetCooperation() {
    return SDL_WasInit(SDL_INIT_EVENTS) != 0;
}

bool SdlCapabilityProbe::CreatePrimarySurface() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
    return surface_ != nullptr;
}

bool SdlCapabilityProbe::SurfaceInterface3() {
    // Only whether the conversion works counts, so the copy is freed at once and surface_ stays as
    // it was.
    SDL_Surface* s =
        SDL_ConvertSurfaceFormat(static_cast<SDL_Surface*>(surface_), SDL_PIXELFORMAT_ARGB1555, 0);
    if (!s) return false;
    SDL_FreeSurface(s);
    return true;
}

bool SdlCapabilityProbe::SurfaceInterface4() {
    SDL_Surface* s =
        SDL_ConvertSurfaceFormat(static_cast<SDL_Surface*>(surface_), SDL_PIXELFORMAT_ARGB4444, 0);
    if (!s) return false;
    SDL_FreeSurface(s);
    return true;
}

bool SdlCapabilityProbe::CreateMusicObject() {
    return SDL_GetNumAudioDrivers() > 0;
}

bool SdlCapabilityProbe::FindVideoEntryEx() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0)
            return true;
    }
    return false;
}

bool SdlCapabilityProbe::CreateVideoObjectEx() {
    SDL_Surface* s = static_cast<SDL_Surface*>(surface_);
    if (!s) s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
    if (!s) return false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    bool ok = r != nullptr;
    // The renderer draws into s, so it goes first; s is freed only when made here, since surface_
    // is left to Finish.
    if (r) SDL_DestroyRenderer(r);
    if (s != surface_) SDL_FreeSurface(s);
    return ok;
}

void SdlCapabilityProbe::Finish() {
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
    // Cleared so that the destructor's call after an explicit Finish does not free it twice.
    surface_ = nullptr;
    // The video subsystem stays up for the window, and StopPlatform ends it:
    // stopping it here and starting it again for the window opened a second
    // connection to the display, which a busy X server refused now and then.
}

}  // namespace platform
