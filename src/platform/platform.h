#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/capabilities.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/input_source.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace platform {

// Everything the program needs from the system, chosen once at start-up:
// the desktop's real devices, or a test's substitutes.
struct Platform {
    Platform();
    ~Platform();
    Platform(Platform&&) noexcept;
    Platform& operator=(Platform&&) noexcept;

    bool (*start)() = nullptr;  // starts the platform layer; null: nothing to start
    void (*stop)() = nullptr;
    std::unique_ptr<CapabilityProbe> probe;
    std::unique_ptr<Window> window;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<InputSource> input;
    std::unique_ptr<MessageSink> messages;
    std::unique_ptr<DebugSink> debug;
    std::unique_ptr<Display> display;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<HttpClient> http;
    std::string modulePath;  // the program's full file name
    // The C run time's random generator (Rand, engine/base/random.h) of this
    // run: its one word of state, as if seeded with 1 at start.
    uint32_t randState = 1;
};

// The real desktop: SDL window, input, message boxes, the steady clock.
Platform MakeDesktopPlatform();

}  // namespace platform
