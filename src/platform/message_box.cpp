/*
 * Puts messages on stderr and in SDL boxes, with environment variables deciding what appears, and
 * finds the program's own path through Linux's /proc.
 */
#include "platform/message_box.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/window.h"

namespace platform {
namespace {
// Unset, empty and exactly "0" count as off; any other value, even "00" or "false", counts as on.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && !(v[0] == '0' && v[1] == 0);
}
}  // namespace

void SdlMessageSink::Show(Window* owner, const std::string& caption, const std::string& text,
                          BoxIcon icon) {
    // Written and flushed first, because the box blocks until it is dismissed and may not appear
    // at all.
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    std::fflush(stderr);
    if (EnvSet("SONNENDECK_NO_MESSAGEBOX") || EnvSet("CI")) return;
    SDL_Window* parent = nullptr;
    if (owner) {
        owner->ReleaseMouse();
        parent = static_cast<SDL_Window*>(owner->Native());
    }
    Uint32 flags = icon == BoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), parent);
}

void StderrDebugSink::Write(const char* text) {
    if (EnvSet("SONNENDECK_DEBUG")) std::fputs(text, stderr);
}

std::string ExecutablePath() {
    char buffer[4096];
    // readlink adds no terminating zero, so one byte of the buffer is kept back for it.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    buffer[n] = 0;
    return std::string(buffer);
}

}  // namespace platform
