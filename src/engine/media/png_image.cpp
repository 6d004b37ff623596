#include "engine/media/png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>

#include "engine/base/error.h"

namespace {

// libpng reports its errors by jumping back to the reader; nothing it says
// goes to the console.
void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

enum class Outcome { Ok, FormatError, InfoError, ReadError };

struct Decoded {
    int32_t width = 0, height = 0, channels = 0, bitsPerPixel = 0, rowBytes = 0;
    uint8_t* pixels = nullptr;  // new[]'d; handed to the PngImage
};

// The libpng part of the load. It holds no C++ objects with destructors, so
// that the error jump leaves nothing behind.
Outcome Decode(FILE* file, Decoded& out) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) return Outcome::FormatError;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Outcome::InfoError;
    }
    uint8_t* volatile pixels = nullptr;
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        delete[] rows;
        delete[] pixels;
        png_destroy_read_struct(&png, &info, nullptr);
        return Outcome::ReadError;
    }
    // A hostile header must not make us allocate without bound.
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_init_io(png, file);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);

    int colourType = png_get_color_type(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_expand(png);
    // Palette pictures are turned round as well, so that every accepted
    // picture arrives in the same blue-green-red order.
    if (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_RGB_ALPHA ||
        colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    uint32_t width = png_get_image_width(png, info);
    uint32_t height = png_get_image_height(png, info);
    int channels = png_get_channels(png, info);
    int depth = png_get_bit_depth(png, info);
    // The rows as libpng writes them (also for pictures of less than a byte
    // per pixel, which a pixel count would under-size).
    size_t rowBytes = png_get_rowbytes(png, info);
    if (static_cast<int64_t>(rowBytes) * height > kMaxPngBytes) png_error(png, "too large");

    pixels = new (std::nothrow) uint8_t[rowBytes * height];
    rows = new (std::nothrow) png_bytep[height];
    if (!pixels || !rows) png_error(png, "out of memory");
    for (uint32_t i = 0; i < height; ++i) rows[i] = pixels + i * rowBytes;
    png_read_image(png, rows);

    delete[] rows;
    png_destroy_read_struct(&png, &info, nullptr);
    out.width = static_cast<int32_t>(width);
    out.height = static_cast<int32_t>(height);
    out.channels = channels;
    out.bitsPerPixel = depth * channels;
    out.rowBytes = static_cast<int32_t>(rowBytes);
    out.pixels = pixels;
    return Outcome::Ok;
}

}  // namespace

void PngImage::Load(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw Error("Failed to load image \"%s\"\n\nCould not open the the file", path.c_str());

    png_byte signature[8] = {};
    size_t got = std::fread(signature, 1, sizeof signature, file);
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0) {
        std::fclose(file);
        throw Error("Failed to load image \"%s\"\n\nInvalid file format", path.c_str());
    }

    Decoded d;
    Outcome outcome = Decode(file, d);
    std::fclose(file);
    if (outcome == Outcome::FormatError)
        throw Error("Failed to load image \"%s\"\n\nInvalid file format", path.c_str());
    if (outcome != Outcome::Ok)
        throw Error("Failed to load image \"%s\"\n\nRead error", path.c_str());

    pixels.reset(d.pixels);
    width = d.width;
    height = d.height;
    channels = d.channels;
    bitsPerPixel = d.bitsPerPixel;
    bytesPerPixel = bitsPerPixel / 8;
    pitch = d.rowBytes;
    size = height * pitch;
}
