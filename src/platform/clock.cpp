/*
 * Supplies monotonic time and blocking waits from the standard library.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

int64_t SteadyClock::Counter() {
    // The cast fixes the unit whatever the library's tick, as Frequency promises 1000000000 counts
    // per second.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SteadyClock::Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
