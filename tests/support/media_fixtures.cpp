/*
 * Makes PNG files in memory with libpng for tests. Picture turns a function of the pixel position
 * into packed rows, EncodePng brings the rows to full size and points libpng at them, and Write
 * drives the library, whose callbacks append to a string and jump back on an error. An encoding
 * failure comes out as an empty string. PngClaimingSize then patches a finished file, and
 * SaveFramePng writes a display's frame to disk.
 */
#include "media_fixtures.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "platform/display_surface.h"

namespace testsupport {

namespace {

// The io pointer is the output string that Write registers.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}
void Flush(png_structp) {}
// libpng does not allow an error handler to return, so this jumps to the setjmp in Write.
void OnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Holds no C++ objects across the error jump.
bool Write(const PngSpec& spec, std::string* out, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Set before the calls that can fail: an error in any of them lands here a second time with a
    // nonzero value, and both structs are freed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, Append, Flush);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colourType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Three bytes make one entry, so a palette of 6 bytes counts as 2.
    if (!spec.palette.empty())
        png_set_PLTE(png, info, reinterpret_cast<png_const_colorp>(spec.palette.data()),
                     static_cast<int>(spec.palette.size() / 3));
    if (!spec.trns.empty())
        png_set_tRNS(png, info, spec.trns.data(), static_cast<int>(spec.trns.size()), nullptr);
    png_write_info(png, info);
    // Makes all the passes itself when the picture is interlaced, so the rows are given whole
    // either way.
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Samples per pixel. Grey and palette pictures both fall to the default of one.
int Channels(int colourType) {
    switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
    }
}

uint32_t Crc(const uint8_t* data, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

// Overwrites four bytes, highest first as PNG stores its numbers: 0x01020304 becomes 01 02 03 04.
// The string must already reach that far.
void PutBig(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

}  // namespace

std::string EncodePng(const PngSpec& spec) {
    // Rounded up to whole bytes: 9 grey pixels of 1 bit take (9 + 7) / 8 = 2.
    size_t rowBytes =
        (static_cast<size_t>(spec.width) * Channels(spec.colourType) * spec.bitDepth + 7) / 8;
    std::vector<uint8_t> data = spec.rows;
    // Rows that are too short are filled with zeros, so libpng does not read past the end. The
    // pointers are taken afterwards because resizing can move the data.
    data.resize(rowBytes * spec.height);
    std::vector<png_bytep> rows(spec.height);
    for (int i = 0; i < spec.height; ++i) rows[i] = data.data() + i * rowBytes;
    std::string out;
    if (!Write(spec, &out, rows.data())) return std::string();
    return out;
}

// The value 0x11223344 is stored as 11 22 33 44 with alpha and as 11 22 33 without.
static std::string Picture(int w, int h, const std::function<uint32_t(int, int)>& f, bool alpha) {
    PngSpec spec;
    spec.width = w;
    spec.height = h;
    spec.colourType = alpha ? 6 : 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = f(x, y);
            spec.rows.push_back(static_cast<uint8_t>(v >> 24));
            spec.rows.push_back(static_cast<uint8_t>(v >> 16));
            spec.rows.push_back(static_cast<uint8_t>(v >> 8));
            if (alpha) spec.rows.push_back(static_cast<uint8_t>(v));
        }
    return EncodePng(spec);
}

std::string RgbaPng(int w, int h, const std::function<uint32_t(int, int)>& f) {
    return Picture(w, h, f, true);
}

std::string RgbPng(int w, int h, const std::function<uint32_t(int, int)>& f) {
    return Picture(w, h, f, false);
}

std::string PngClaimingSize(uint32_t width, uint32_t height) {
    std::string png = RgbaPng(1, 1, [](int, int) { return 0xFF0000FFu; });
    // Signature (8), IHDR length (4) and type (4), then width and height.
    PutBig(png, 16, width);
    PutBig(png, 20, height);
    // The checksum covers the chunk's type and its 13 data bytes but not its length, so it starts
    // at byte 12 and is stored at 29. The pixel data is still that of a single pixel.
    uint32_t crc = Crc(reinterpret_cast<const uint8_t*>(png.data()) + 12, 4 + 13);
    PutBig(png, 12 + 4 + 13, crc);
    return png;
}

bool SaveFramePng(platform::SurfaceDisplay& display, const std::string& path) {
    PngSpec spec;
    spec.width = display.Width();
    spec.height = display.Height();
    spec.colourType = 2;
    spec.rows = display.FrameRgb();
    std::string bytes = EncodePng(spec);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write, and its result
    // counts because buffered bytes may fail only then. A failed encoding leaves an empty file and
    // gives false.
    return std::fclose(f) == 0 && ok && !bytes.empty();
}

}  // namespace testsupport
