#include "engine/media/png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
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

struct Header {
    uint32_t width = 0, height = 0;
    int channels = 0, bitsPerPixel = 0, passes = 0;
    size_t rowBytes = 0;
};

// The libpng part of opening. It holds no C++ objects with destructors, so
// that the error jump leaves nothing behind.
Outcome ReadHeader(std::FILE* file, png_structp& png, png_infop& info, Header& out) {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) return Outcome::FormatError;
    info = png_create_info_struct(png);
    if (!info) return Outcome::InfoError;
    if (setjmp(png_jmpbuf(png))) return Outcome::ReadError;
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
    out.passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    out.channels = png_get_channels(png, info);
    out.bitsPerPixel = png_get_bit_depth(png, info) * out.channels;
    // The rows as libpng writes them (also for pictures of less than a byte
    // per pixel, which a pixel count would under-size).
    out.rowBytes = png_get_rowbytes(png, info);
    if (static_cast<int64_t>(out.rowBytes) * out.height > kMaxPngBytes) png_error(png, "too large");
    return Outcome::Ok;
}

bool ReadOneRow(png_structp png, uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
}

bool ReadAllRows(png_structp png, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

}  // namespace

PngReader::~PngReader() {
    Close();
}

void PngReader::Close() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    png_ = nullptr;
    info_ = nullptr;
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void PngReader::Open(const std::string& path) {
    Close();
    path_ = path;
    const char* p = path.c_str();
    file_ = std::fopen(p, "rb");
    if (!file_) throw Error("Failed to load image \"%s\"\n\nCould not open the the file", p);

    png_byte signature[8] = {};
    size_t got = std::fread(signature, 1, sizeof signature, file_);
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0)
        throw Error("Failed to load image \"%s\"\n\nInvalid file format", p);

    Header h;
    Outcome outcome = ReadHeader(file_, png_, info_, h);
    if (outcome == Outcome::FormatError)
        throw Error("Failed to load image \"%s\"\n\nInvalid file format", p);
    if (outcome != Outcome::Ok) throw Error("Failed to load image \"%s\"\n\nRead error", p);

    width = static_cast<int32_t>(h.width);
    height = static_cast<int32_t>(h.height);
    channels = h.channels;
    bitsPerPixel = h.bitsPerPixel;
    pitch = static_cast<int32_t>(h.rowBytes);
    interlaced_ = h.passes > 1;
    failed_ = false;
    nextRow_ = 0;
    // An interlaced picture comes in several passes over every row: it is
    // read whole at the first row asked for.
    size_t bytes = interlaced_ ? h.rowBytes * h.height : h.rowBytes;
    rows_.reset(new (std::nothrow) uint8_t[bytes > 0 ? bytes : 1]);
    if (!rows_) throw Error("Failed to load image \"%s\"\n\nRead error", p);
}

bool PngReader::ReadWhole() {
    std::unique_ptr<png_bytep[]> pointers(new (std::nothrow) png_bytep[height > 0 ? height : 1]);
    if (!pointers) return false;
    for (int32_t i = 0; i < height; ++i) pointers[i] = rows_.get() + static_cast<size_t>(i) * pitch;
    return ReadAllRows(png_, pointers.get());
}

const uint8_t* PngReader::NextRow() {
    if (failed_ || !png_ || nextRow_ >= height) return nullptr;
    if (interlaced_) {
        if (nextRow_ == 0 && !ReadWhole()) {
            failed_ = true;
            return nullptr;
        }
        return rows_.get() + static_cast<size_t>(nextRow_++) * pitch;
    }
    if (!ReadOneRow(png_, rows_.get())) {
        failed_ = true;
        return nullptr;
    }
    ++nextRow_;
    return rows_.get();
}

void PngReader::ReadRest() {
    while (!failed_ && nextRow_ < height) NextRow();
    if (failed_) throw Error("Failed to load image \"%s\"\n\nRead error", path_.c_str());
}

void PngImage::Load(const std::string& path) {
    PngReader reader;
    reader.Open(path);
    size_t bytes = static_cast<size_t>(reader.pitch) * static_cast<size_t>(reader.height);
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[bytes > 0 ? bytes : 1]);
    if (!buffer) throw Error("Failed to load image \"%s\"\n\nRead error", path.c_str());
    for (int32_t y = 0; y < reader.height; ++y) {
        const uint8_t* row = reader.NextRow();
        if (!row) break;
        std::memcpy(buffer.get() + static_cast<size_t>(y) * reader.pitch, row, reader.pitch);
    }
    reader.ReadRest();

    pixels = std::move(buffer);
    width = reader.width;
    height = reader.height;
    channels = reader.channels;
    bitsPerPixel = reader.bitsPerPixel;
    bytesPerPixel = bitsPerPixel / 8;
    pitch = reader.pitch;
    size = height * pitch;
}
