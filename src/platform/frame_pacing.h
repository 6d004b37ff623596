#pragma once
#include <cstdint>
#include <vector>

// When frames may be shown, in the units of a counter (its values only
// ever grow), so that they never come quicker than the display refreshes.
namespace platform {

class FramePacer {
  public:
    // After a frame shown at now: the counter value to sleep until before the
    // next one. Due times keep to one grid a period apart, so no frame rate
    // drifts above the refresh; a loop that fell a whole period behind starts
    // a new grid from now.
    uint64_t Next(uint64_t now, uint64_t period);
    void Reset() { due_ = 0; }

  private:
    uint64_t due_ = 0;
};

// Whether presents at these counter values (in order) come one a refresh of
// period or slower: their typical gap, which the odd slow frame does not
// change, is not clearly shorter than the period.
bool PresentsFollowRefresh(const std::vector<uint64_t>& presents, double period);

}  // namespace platform
