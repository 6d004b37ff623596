#pragma once
#include <cstdint>
#include <cstdio>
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

// Reads a PNG a row at a time, the rows as PngImage holds them, so that a
// texture can be filled without a buffer of the whole picture.
class PngReader {
  public:
    PngReader() = default;
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads the header; throws Error with PngImage::Load's texts.
    void Open(const std::string& path);
    // The next row, top row first, valid until the next call; null once a
    // row cannot be read (a later ReadRest reports it).
    const uint8_t* NextRow();
    // Reads the rows not yet read; throws the read error if any row failed.
    void ReadRest();

    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 0;
    int32_t bitsPerPixel = 0;
    int32_t pitch = 0;  // bytes per row

  private:
    void Close();
    bool ReadWhole();

    std::string path_;
    std::FILE* file_ = nullptr;
    struct png_struct_def* png_ = nullptr;
    struct png_info_def* info_ = nullptr;
    bool interlaced_ = false;
    bool failed_ = false;
    int32_t nextRow_ = 0;
    std::unique_ptr<uint8_t[]> rows_;  // one row; every row of an interlaced picture
};

// Pictures larger than this on either side are refused, and so are pictures
// whose rows would need more than kMaxPngBytes.
constexpr uint32_t kMaxPngSide = 16384;
constexpr int64_t kMaxPngBytes = 256ll << 20;
