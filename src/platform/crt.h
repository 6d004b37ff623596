#pragma once
#include <cstdint>

// The C run time's random generator, with the exact sequence the game's
// highscore check value and every random choice depend on. glibc's rand()
// is a different generator, so the game never calls it.
namespace platform {

constexpr int kRandMax = 0x7FFF;

// Seeds the generator (the run time starts as if seeded with 1).
void SeedRand(uint32_t seed);
// Next value in 0..kRandMax.
int Rand();

// Milliseconds of wall-clock time since an arbitrary start. The C library's
// clock() counts processor time here, which is not what a video wants.
int64_t WallClockMs();

}  // namespace platform
