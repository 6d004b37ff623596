#pragma once
#include <cstdint>

namespace platform {

// Milliseconds of wall-clock time since an arbitrary start. The C library's
// clock() counts processor time here, which is not what a video wants.
int64_t WallClockMs();

}  // namespace platform
