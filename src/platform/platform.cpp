/*
 * Fills a Platform with its desktop implementations, built on SDL, libcurl and the system, and
 * hands it to the caller by value.
 */
#include "platform/platform.h"

#include "platform/sdl_window.h"

namespace platform {

Platform::Platform() = default;
Platform::~Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform& Platform::operator=(Platform&&) noexcept = default;

Platform MakeDesktopPlatform() {
    Platform p;
    // Start and stop are only stored here; this function does not run them itself.
    p.start = StartPlatform;
    p.stop = StopPlatform;
    p.probe = std::make_unique<SdlCapabilityProbe>();
    p.window = std::make_unique<SdlWindow>();
    p.clock = std::make_unique<SteadyClock>();
    p.input = std::make_unique<SdlInputSource>();
    p.messages = std::make_unique<SdlMessageSink>();
    p.debug = std::make_unique<StderrDebugSink>();
    p.http = MakeCurlHttpClient();
    p.display = MakeWindowDisplay();
    p.audio = MakeSdlAudioOutput();
    // Stays empty when the path cannot be read; the Platform is returned all the same.
    p.modulePath = ExecutablePath();
    return p;
}

}  // namespace platform
