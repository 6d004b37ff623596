/*
 * Remembers the pointer's last place across calls to Read, and turns its shift into motion only
 * when a last place is known; the first known place after a gap merely sets the mark.
 */
#include "platform/pointer_motion.h"

#include <algorithm>

namespace platform {

void PointerMotion::Read(int& dx, int& dy, const Pointer& pointer) {
    const bool relative = dx != 0 || dy != 0;
    if (!pointer.known) {
        // Where the pointer went meanwhile is no motion of the game's.
        havePointer_ = false;
        relativeBefore_ = relative;
        return;
    }
    if (havePointer_ && !relative && !relativeBefore_ &&
        (pointer.x != lastX_ || pointer.y != lastY_)) {
        double scale = 1.0;
        if (pictureWidth_ > 0 && pictureHeight_ > 0 && pointer.windowWidth > 0 &&
            pointer.windowHeight > 0)
            scale = std::min(static_cast<double>(pointer.windowWidth) / pictureWidth_,
                             static_cast<double>(pointer.windowHeight) / pictureHeight_);
        // An 800 x 600 picture in a 1600 x 900 window has scale 1.5: a shift of 2 pixels adds
        // 1.33, so 1 goes out and 0.33 stays.
        restX_ += (pointer.x - lastX_) / scale;
        restY_ += (pointer.y - lastY_) / scale;
        const int mx = static_cast<int>(restX_);
        const int my = static_cast<int>(restY_);
        restX_ -= mx;
        restY_ -= my;
        dx = mx;
        dy = my;
    }
    havePointer_ = true;
    lastX_ = pointer.x;
    lastY_ = pointer.y;
    relativeBefore_ = relative;
}

}  // namespace platform
