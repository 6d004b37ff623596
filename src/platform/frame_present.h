#pragma once
#include <cstdint>
#include <functional>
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
    // Filtered scaling, one output row at a time (into rowAt(y), then
    // written(y) when given) from two frame rows widened and stretched
    // across; each frame row is stretched once.
    void Scale(const uint8_t* frame, int frameW, int frameH, int framePitch, int outW, int outH,
               bool swap, const std::function<uint32_t*(int y)>& rowAt,
               const std::function<void(int y)>& written);

    // Where each output column and row samples the frame: the first of the
    // two source pixels mixed, and the second's weight (0 to 256).
    std::vector<int> columns_, rows_;
    std::vector<uint16_t> columnWeights_, rowWeights_;
    int mappedFrameW_ = 0, mappedFrameH_ = 0, mappedOutW_ = 0, mappedOutH_ = 0;
    std::vector<uint32_t> wide_;          // one frame row widened to 32 bits
    std::vector<uint32_t> stretched_[2];  // two frame rows stretched across
    int stretchedRow_[2] = {-1, -1};      // which frame rows they hold
    std::vector<uint32_t> out_;           // an output row, for outputs of other formats
};

}  // namespace platform
