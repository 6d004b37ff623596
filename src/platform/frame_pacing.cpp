/*
 * Works out due times and judges measured presents by arithmetic alone; reading the counter and
 * sleeping are left to the caller.
 */
#include "platform/frame_pacing.h"

#include <algorithm>

namespace platform {

uint64_t FramePacer::Next(uint64_t now, uint64_t period) {
    // With due_ 1000 and period 100, now 1100 gives 1100, still on the grid, while now 1101 gives
    // 1201.
    if (due_ == 0 || now > due_ + period)
        due_ = now + period;
    else
        due_ += period;
    return due_;
}

bool PresentsFollowRefresh(const std::vector<uint64_t>& presents, double period) {
    if (presents.size() < 2) return true;
    std::vector<uint64_t> gaps;
    for (size_t i = 1; i < presents.size(); ++i) gaps.push_back(presents[i] - presents[i - 1]);
    // The middle gap is enough, so the list is only partly sorted: gaps of 16, 50 and 16 give 16.
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2),
                     gaps.end());
    return static_cast<double>(gaps[gaps.size() / 2]) >= 0.99 * period;
}

}  // namespace platform
