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
    // written, when given, receives the parts of the output that changed.
    // With onlyChanges, an output that still holds the frame put last gets
    // only the rows that differ from it (scaled: the output rows those
    // frame rows reach).
    bool Put(const uint8_t* frame, int frameW, int frameH, int framePitch, SDL_Surface* out,
             bool onlyChanges = false, std::vector<PixelRect>* written = nullptr);

  private:
    // Marks the frame rows that differ from the frame put last, and keeps
    // this one; false when there is no last frame to compare with on out.
    bool FindChanges(const uint8_t* frame, int frameW, int frameH, int framePitch,
                     const SDL_Surface* out, bool compare);
    // Filtered scaling, one output row at a time (into rowAt(y), then
    // written(y) when given) from two frame rows widened and stretched
    // across; each frame row is stretched once. Only the output rows that
    // needed(y) are made.
    void Scale(const uint8_t* frame, int frameW, int frameH, int framePitch, int outW, int outH,
               bool swap, const std::function<bool(int y)>& needed,
               const std::function<uint32_t*(int y)>& rowAt,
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

    std::vector<uint16_t> last_;    // the frame put last
    std::vector<uint8_t> changed_;  // per frame row: differs from it
    const void* lastOn_ = nullptr;  // the output pixels it went onto
    int lastW_ = 0, lastH_ = 0;     // of an output this size
    int lastFrameW_ = 0, lastFrameH_ = 0;
};

}  // namespace platform
