#pragma once

namespace platform {

// Where the system's pointer is, in pixels of the window (an SDL_Window*),
// read from the display server itself: SDL's relative mode reports only
// what relative mice send. False where that cannot be read (a display that
// is not X11, the pointer on another screen).
bool ReadSystemPointer(void* sdlWindow, int& x, int& y);

}  // namespace platform
