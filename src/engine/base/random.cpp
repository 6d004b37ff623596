/*
 * Steps a generator whose state word sits behind a switchable pointer.
 */
#include "engine/base/random.h"

namespace {
uint32_t g_ownState = 1;
uint32_t* g_state = &g_ownState;
}  // namespace

int Rand() {
    *g_state = *g_state * 214013u + 2531011u;
    // From state 1 the step gives 2745024, and 2745024 >> 16 is 41.
    return static_cast<int>((*g_state >> 16) & kRandMax);
}

void SeedRand(uint32_t seed) {
    *g_state = seed;
}

void UseRandState(uint32_t* state) {
    g_state = state ? state : &g_ownState;
}
