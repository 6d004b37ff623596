#pragma once

namespace platform {

// Hands the pages the allocator holds free back to the system. A screen
// change frees a screen's pictures and sounds (the game's are over a hundred
// megabytes); without this the heap keeps them resident, a little more
// scattered after every game.
void ReturnFreeMemory();

}  // namespace platform
