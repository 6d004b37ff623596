#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class SurfaceDisplay;
}

namespace testsupport {

// The raw makings of a PNG file; colourType and bitDepth as in the PNG
// header (0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA). rows holds
// height rows of packed samples, each as long as the format needs.
struct PngSpec {
    int width = 1;
    int height = 1;
    int colourType = 6;
    int bitDepth = 8;
    std::vector<uint8_t> rows;
    std::vector<uint8_t> palette;  // red, green, blue per entry
    std::vector<uint8_t> trns;     // alpha per palette entry
    bool interlaced = false;       // rows in the seven passes of Adam7
};

// The bytes of a PNG file as libpng writes them.
std::string EncodePng(const PngSpec& spec);

// An 8-bit RGBA (or RGB, dropping alpha) picture from a function giving
// 0xRRGGBBAA per pixel.
std::string RgbaPng(int width, int height, const std::function<uint32_t(int, int)>& rgba);
std::string RgbPng(int width, int height, const std::function<uint32_t(int, int)>& rgba);

// A small valid PNG whose header has been rewritten to claim another size
// (with a correct checksum), for loaders that must not trust it.
std::string PngClaimingSize(uint32_t width, uint32_t height);

// Writes the frame drawn on a surface display as an RGB PNG file.
bool SaveFramePng(platform::SurfaceDisplay& display, const std::string& path);

}  // namespace testsupport
