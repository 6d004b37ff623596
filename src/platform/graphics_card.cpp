/*
 * Judges from the render driver hint and the device nodes under /dev whether OpenGL has a card to
 * draw with, without loading OpenGL to find out.
 */
#include "platform/graphics_card.h"

#include <SDL.h>

#include <filesystem>
#include <string>

namespace platform {

bool MayDrawOnAGraphicsCard() {
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted && SDL_strncasecmp(wanted, "opengl", 6) == 0) return true;
    std::error_code ec;
    // With ec given, a /dev/dri that cannot be opened yields an empty range instead of an
    // exception, so the checks below still run.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec) ||
           std::filesystem::exists("/dev/nvidiactl", ec);
}

}  // namespace platform
