#include "platform/crt.h"

#include <chrono>

namespace platform {
namespace {
uint32_t g_randState = 1;
}

void SeedRand(uint32_t seed) {
    g_randState = seed;
}

int Rand() {
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & 0x7FFF);
}

int64_t WallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
