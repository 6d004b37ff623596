// Kept apart: Xlib's headers define short macros (None, Status, Bool).
#include "platform/system_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

bool ReadSystemPointer(void* sdlWindow, int& x, int& y) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!sdlWindow) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return false;
    // On SDL's own connection: the motion events that came before the answer
    // are then queued for SDL's next pump.
    ::Window root, child;
    int rootX, rootY;
    unsigned int mask;
    return XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY,
                         &x, &y, &mask) == True;
#else
    (void)sdlWindow;
    (void)x;
    (void)y;
    return false;
#endif
}

}  // namespace platform
