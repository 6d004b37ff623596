#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/display.h"

// Texel arithmetic shared by picture loading and the compositor.
// The loops over every texel and pixel run on wider vectors where the
// processor has them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SONNENDECK_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SONNENDECK_VECTOR_CLONES
#endif

namespace platform {

// A 16-bit texel with alpha widened to ARGB8888, each channel's bits
// repeated downward so that full values stay full.
inline uint32_t Widen4444(uint32_t v) {
    uint32_t nibbles =
        ((v & 0xF000u) << 12) | ((v & 0x0F00u) << 8) | ((v & 0x00F0u) << 4) | (v & 0xFu);
    return nibbles * 17u;
}
inline uint32_t Widen1555(uint32_t v) {
    uint32_t fives = ((v & 0x7C00u) << 9) | ((v & 0x03E0u) << 6) | ((v & 0x001Fu) << 3);
    return ((v & 0x8000u) ? 0xFF000000u : 0u) | fives | ((fives >> 5) & 0x070707u);
}

inline uint32_t LoadTexel32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline uint16_t LoadTexel16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Texel x of a row as the ARGB8888 texel it is drawn as (alpha formats:
// 2, 8, 10).
template <int kFormat>
inline uint32_t DrawnTexel(const uint8_t* row, int x) {
    if constexpr (kFormat == kFormatA8R8G8B8)
        return LoadTexel32(row + 4 * static_cast<size_t>(x));
    else if constexpr (kFormat == kFormatA4R4G4B4)
        return Widen4444(LoadTexel16(row + 2 * static_cast<size_t>(x)));
    else
        return Widen1555(LoadTexel16(row + 2 * static_cast<size_t>(x)));
}

// SDL's widening of a 5- or 6-bit channel to 8 bits: rounded down, so that
// only full stays full.
inline uint32_t Expand5(uint32_t v) {
    return v * 255u / 31u;
}
inline uint32_t Expand6(uint32_t v) {
    return v * 255u / 63u;
}
// An RGB565 texel as the general blitter reads it, opaque.
inline uint32_t Widen565(uint32_t v) {
    return 0xFF000000u | (Expand5(v >> 11) << 16) | (Expand6((v >> 5) & 63u) << 8) |
           Expand5(v & 31u);
}
// An RGB565 texel as SDL's table-driven copy to ARGB8888 widens it: green
// in two parts, its top three bits and its low three bits each on their own.
inline uint32_t Widen565Table(uint32_t v) {
    const uint32_t g = (v >> 5) & 63u;
    const uint32_t green = (g >> 3) * 2040u / 63u + (g & 7u) * 4u;
    return 0xFF000000u | (Expand5(v >> 11) << 16) | (green << 8) | Expand5(v & 31u);
}
// A 32-bit texel cut to RGB565 (alpha or the unused byte dropped).
inline uint16_t Narrow565(uint32_t v) {
    return static_cast<uint16_t>(((v >> 8) & 0xF800u) | ((v >> 5) & 0x07E0u) |
                                 ((v >> 3) & 0x001Fu));
}

inline bool IsOpaqueFormat(int format) {
    return format == kFormatX8R8G8B8 || format == kFormatR5G6B5;
}
// The 16-bit formats with alpha, drawn as widened 32-bit texels.
inline bool DrawnWide(int format) {
    return format == kFormatA1R5G5B5 || format == kFormatA4R4G4B4;
}
inline bool HasAlpha(int format) {
    return format == kFormatA8R8G8B8 || DrawnWide(format);
}

// 16-bit texels with alpha widened to the ARGB8888 texels they are drawn as.
void ExpandTexels(int format, const uint8_t* texels, int pitch, int width, int height,
                  uint32_t* out);

// One decoded picture row converted to a row of texels of the format.
using RowConverter = void (*)(const uint8_t* source, int width, uint8_t* texels);
// Null for a format or layout the display does not know.
RowConverter ConverterFor(SourceLayout layout, int format);

// Maps a large new buffer at once instead of a page fault per page.
void Prefault(uint8_t* p, size_t bytes);

}  // namespace platform
