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
    // written, when given, receives the parts of the output that changed.
    // With onlyChanges, an output of the frame's own size that still holds
    // the frame put last gets only the rows that differ from it.
    bool Put(const uint8_t* frame, int frameW, int frameH, int framePitch, SDL_Surface* out,
             bool onlyChanges = false, std::vector<PixelRect>* written = nullptr);

  private:
    bool PutChanges(const uint8_t* frame, int frameW, int frameH, int framePitch, SDL_Surface* out,
                    const PixelRect& at, std::vector<PixelRect>* written);
    void Keep(const uint8_t* frame, int frameW, int frameH, int framePitch, SDL_Surface* out);

    std::vector<uint32_t> wide_;    // the frame widened to 32 bits
    std::vector<uint32_t> scaled_;  // scaled, for outputs of other formats
    std::vector<uint16_t> last_;    // the frame put last, unscaled
    const void* lastOn_ = nullptr;  // on these output pixels
    int lastW_ = 0, lastH_ = 0;
};

}  // namespace platform
