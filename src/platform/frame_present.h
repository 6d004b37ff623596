#pragma once
#include <cstdint>
#include <vector>

#include "platform/display.h"

struct SDL_Surface;

namespace platform {

// Where a frame of frameW x frameH goes on an output of outW x outH: scaled
// to fit with its shape kept, centred, bars beside it.
PixelRect FittedFrame(int frameW, int frameH, int outW, int outH);

// Puts a finished RGB565 frame onto an output surface (a window's, or a
// test's), scaled to fit and filtered as one picture, bars black. An output
// of the frame's own size gets the frame's pixels unchanged, only widened to
// its format.
class FramePresenter {
  public:
    bool Put(const uint8_t* frame, int frameW, int frameH, int framePitch, SDL_Surface* out);

  private:
    std::vector<uint32_t> wide_;    // the frame widened to 32 bits
    std::vector<uint32_t> scaled_;  // scaled, for outputs of other formats
};

}  // namespace platform
