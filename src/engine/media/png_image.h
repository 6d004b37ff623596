#pragma once
#include <cstdint>
#include <memory>
#include <string>

// A decoded PNG: top-down rows without padding, 24-bit pictures as bytes
// blue, green, red and 32-bit ones as blue, green, red, alpha.
class PngImage {
  public:
    // Reads the whole picture; throws Error.
    void Load(const std::string& path);

    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 0;
    int32_t bitsPerPixel = 0;
    int32_t bytesPerPixel = 0;
    int32_t pitch = 0;
    int32_t size = 0;
    std::unique_ptr<uint8_t[]> pixels;
};

// Pictures larger than this on either side are refused, and so are pictures
// whose rows would need more than kMaxPngBytes.
constexpr uint32_t kMaxPngSide = 16384;
constexpr int64_t kMaxPngBytes = 256ll << 20;
