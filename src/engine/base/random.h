#pragma once
#include <cstdint>

// The C run time's rand and srand, with the exact sequence of the original's
// run time: state x 214013 + 2531011, result (state >> 16) & 0x7FFF, seeded
// with 1 at start. The highscore file's check value and every random choice
// of the game depend on it; glibc's rand() is another generator, so the
// program never calls that one.
constexpr int kRandMax = 0x7FFF;

// The next value, 0 to kRandMax.
int Rand();
// Seeds the generator.
void SeedRand(uint32_t seed);

// The generator's whole state is one 32-bit word. Rand and SeedRand work on
// the word given here: the running program's, which its platform bundle
// holds, so that every run (and every test's run) starts from seed 1 whatever
// ran before. Given none (null), they keep a word of their own.
void UseRandState(uint32_t* state);
