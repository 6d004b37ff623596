/*
 * Reads the steady clock, so later calls never return smaller values.
 */
#include "platform/crt.h"

#include <chrono>

namespace platform {

int64_t WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
