/*
 * Writes generated content to disk, making missing folders first and reporting failures as
 * exceptions. Text goes through the byte writer, while SavePng converts a cairo surface into
 * tightly packed rows in memory and only then opens the file and hands them to libpng.
 */
#include "common.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace contentgen {

void MakeParentDirs(const std::string& path) {
    std::filesystem::path p(path);
    // A bare file name has no parent path, and create_directories would fail on an empty one.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    MakeParentDirs(path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    // An empty vector may have a null data pointer, so fwrite is skipped; 0 bytes written then
    // equals the size and counts as success.
    size_t n = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    bool ok = n == bytes.size();
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Buffered bytes may reach the disk only here, so its result counts too.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write " + path);
}

void WriteFileText(const std::string& path, const std::string& text) {
    WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void SavePng(cairo_surface_t* surface, const std::string& path, bool withAlpha, bool hardAlpha) {
    // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // In RGB24 the top byte of a pixel is undefined, so such surfaces are taken as fully opaque.
    const bool sourceAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int channels = withAlpha ? 4 : 3;

    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and can be longer than w * 4, so each source row is found through
        // it, while the output rows have no gaps.
        const uint32_t* src =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* dst = rows.data() + static_cast<size_t>(y) * w * channels;
        for (int x = 0; x < w; ++x) {
            uint32_t px = src[x];
            unsigned a = sourceAlpha ? (px >> 24) & 0xFF : 255;
            unsigned r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            // Rounded division: alpha 128 with a stored red of 64 gives (64 * 255 + 64) / 128 =
            // 128. The limits catch colours stored larger than their alpha. Alpha 0 would divide
            // by zero, and 255 needs no change.
            if (a != 0 && a != 255) {  // undo premultiplication
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
                if (r > 255) r = 255;
                if (g > 255) g = 255;
                if (b > 255) b = 255;
            }
            // Comes after the division, which needs the original alpha. Pixels that end at alpha 0
            // are then made black, so no leftover colour is stored under them.
            if (hardAlpha) a = a < 128 ? 0 : 255;
            if (a == 0) r = g = b = 0;
            dst[0] = static_cast<uint8_t>(r);
            dst[1] = static_cast<uint8_t>(g);
            dst[2] = static_cast<uint8_t>(b);
            if (withAlpha) dst[3] = static_cast<uint8_t>(a);
            dst += channels;
        }
    }

    MakeParentDirs(path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns non-zero, so any
    // later encoding failure also frees the structs and closes the file here. The rows vector was
    // made before this point and is released normally by the throw.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw std::runtime_error("cannot encode " + path);
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y)
        png_write_row(png, rows.data() + static_cast<size_t>(y) * w * channels);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace contentgen
