#pragma once
#include <cstdint>

#include "platform/crt.h"

// The run time's random generator: every random choice of the game.
constexpr int kRandMax = platform::kRandMax;
inline int Rand() {
    return platform::Rand();
}
inline void SeedRand(uint32_t seed) {
    platform::SeedRand(seed);
}
