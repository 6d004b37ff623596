#include "platform/texels.h"

#include <bit>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// One source pixel as ARGB8888 (bytes blue, green, red and maybe alpha).
template <SourceLayout kLayout>
inline uint32_t SourcePixel(const uint8_t* p) {
    if constexpr (kLayout == SourceLayout::Bgra32) {
        uint32_t v = LoadTexel32(p);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
        return v;
    } else {
        return 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
}

// Each channel cut to its top bits.
template <int kFormat>
inline uint16_t Narrow(uint32_t v) {
    if constexpr (kFormat == kFormatR5G6B5)
        return static_cast<uint16_t>(((v >> 8) & 0xF800u) | ((v >> 5) & 0x07E0u) |
                                     ((v >> 3) & 0x001Fu));
    else if constexpr (kFormat == kFormatA1R5G5B5)
        return static_cast<uint16_t>(((v >> 16) & 0x8000u) | ((v >> 9) & 0x7C00u) |
                                     ((v >> 6) & 0x03E0u) | ((v >> 3) & 0x001Fu));
    else
        return static_cast<uint16_t>(((v >> 16) & 0xF000u) | ((v >> 12) & 0x0F00u) |
                                     ((v >> 8) & 0x00F0u) | ((v >> 4) & 0x000Fu));
}

// Loading time goes mostly into this loop after decoding: wider vectors
// where the processor has them.
template <SourceLayout kLayout, int kFormat>
SONNENDECK_VECTOR_CLONES void ConvertRow(const uint8_t* __restrict source, int width,
                                         uint8_t* __restrict texels) {
    constexpr int kStep = kLayout == SourceLayout::Bgr24 ? 3 : 4;
    if constexpr (kFormat == kFormatA8R8G8B8 || kFormat == kFormatX8R8G8B8) {
        if constexpr (kLayout == SourceLayout::Bgra32 &&
                      std::endian::native == std::endian::little) {
            std::memcpy(texels, source, static_cast<size_t>(width) * 4);
        } else {
            for (int x = 0; x < width; ++x) {
                uint32_t v = SourcePixel<kLayout>(source + kStep * x);
                std::memcpy(texels + 4 * x, &v, 4);
            }
        }
    } else {
        for (int x = 0; x < width; ++x) {
            uint16_t t = Narrow<kFormat>(SourcePixel<kLayout>(source + kStep * x));
            std::memcpy(texels + 2 * x, &t, 2);
        }
    }
}

template <SourceLayout kLayout>
RowConverter ConverterIn(int format) {
    switch (format) {
        case kFormatA8R8G8B8:
            return ConvertRow<kLayout, kFormatA8R8G8B8>;
        case kFormatX8R8G8B8:
            return ConvertRow<kLayout, kFormatX8R8G8B8>;
        case kFormatR5G6B5:
            return ConvertRow<kLayout, kFormatR5G6B5>;
        case kFormatA1R5G5B5:
            return ConvertRow<kLayout, kFormatA1R5G5B5>;
        case kFormatA4R4G4B4:
            return ConvertRow<kLayout, kFormatA4R4G4B4>;
        default:
            return nullptr;
    }
}

}  // namespace

RowConverter ConverterFor(SourceLayout layout, int format) {
    return layout == SourceLayout::Bgr24 ? ConverterIn<SourceLayout::Bgr24>(format)
                                         : ConverterIn<SourceLayout::Bgra32>(format);
}

void ExpandTexels(int format, const uint8_t* texels, int pitch, int width, int height,
                  uint32_t* out) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = texels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            uint16_t v = LoadTexel16(p + 2 * x);
            *out++ = format == kFormatA4R4G4B4 ? Widen4444(v) : Widen1555(v);
        }
    }
}

// Fresh memory is mapped a page at a time as it is first written, and each
// of those faults costs more than writing the page; one call maps a large
// picture's CPU copy at once. Where the call is missing or refused, the
// pages are simply faulted in as they are written.
void Prefault(uint8_t* p, size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr size_t kWorthIt = 64 << 10;
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (bytes < kWorthIt || page == 0 || (page & (page - 1)) != 0) return;
    uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

}  // namespace platform
