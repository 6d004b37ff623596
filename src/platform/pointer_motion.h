#pragma once

namespace platform {

// The mouse's motion between two reads, in the picture's pixels,
// from two sources: the motion a relative mouse reports (taken as it stands,
// one count a picture pixel), and the distance the system's pointer moved,
// which is all that absolute devices (tablets, touch screens, remote
// desktops) give. The pointer's distance is in window pixels; the picture is
// scaled to fit the window with its shape kept, so the distance is divided
// by that scale, and what is left of a picture pixel is kept for the next
// read.
//
// A relative mouse moves the pointer too. Its report and the pointer's new
// place may reach the program in two reads one after the other, so the
// pointer's distance counts only when neither this read nor the one before
// brought relative motion.
class PointerMotion {
  public:
    PointerMotion() = default;
    PointerMotion(int pictureWidth, int pictureHeight)
        : pictureWidth_(pictureWidth), pictureHeight_(pictureHeight) {}

    struct Pointer {
        bool known = false;  // false: no pointer to read, or the window lacks the focus
        int x = 0, y = 0;    // in window pixels
        int windowWidth = 0, windowHeight = 0;
    };
    // dx, dy: the relative motion since the last read; answers the motion to
    // apply in them.
    void Read(int& dx, int& dy, const Pointer& pointer);

  private:
    int pictureWidth_ = 0, pictureHeight_ = 0;  // 0: distances taken as they stand
    bool havePointer_ = false;
    int lastX_ = 0, lastY_ = 0;
    bool relativeBefore_ = false;
    double restX_ = 0.0, restY_ = 0.0;
};

}  // namespace platform
