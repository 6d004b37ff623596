#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

struct Bgr {
    uint8_t b, g, r;
};

// A small uncompressed AVI: one video stream, bottom-up rows as a
// BITMAPINFOHEADER describes them, a '00db' chunk per frame and an index.
struct AviSpec {
    int width = 16;
    int height = 12;
    int bits = 24;  // 24 (BGR) or 16 (RGB555)
    uint32_t rate = 25;
    uint32_t scale = 1;
    int frames = 10;
    uint32_t compression = 0;  // biCompression; 0 is uncompressed
    int droppedFrame = -1;     // this frame is an empty chunk, as capture tools write them
};

// pixel(frame, x, y) with y = 0 the top row of the picture.
using PixelFn = std::function<Bgr(int frame, int x, int y)>;

std::string MakeAvi(const AviSpec& spec, const PixelFn& pixel);

}  // namespace testsupport
