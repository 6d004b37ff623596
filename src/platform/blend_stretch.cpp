// SDL's linear stretch, computed as its SSE2 code computes it (the code SDL
// runs on this machine kind): each output pixel mixes two rows of two source
// pixels with 7-bit weights, first down the rows, then across, rounded down
// only once at the end. Output pixels near the edges ("padding") repeat the
// edge pixels.
#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/blend.h"
#include "platform/texels.h"

namespace platform {

namespace {

constexpr int kOne = 128;  // weight of a whole pixel

// Two rows of pixels mixed channel by channel, kept unrounded.
SONNENDECK_VECTOR_CLONES void MixRows(const uint8_t* __restrict top,
                                      const uint8_t* __restrict bottom, int bytes, int weight,
                                      uint16_t* __restrict out) {
    const uint16_t keep = static_cast<uint16_t>(kOne - weight),
                   take = static_cast<uint16_t>(weight);
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<uint16_t>(top[i] * keep + bottom[i] * take);
}

// Across: each output pixel mixes two neighbouring mixed pixels (four
// 16-bit channels each) again and rounds down to bytes. pairs[x] holds the
// two weights of output pixel x, one in each 16-bit half.
#if defined(__SSE2__)
void MixAcrossSse2(const uint16_t* __restrict mixed, const int* __restrict at,
                   const uint32_t* __restrict pairs, int count, uint32_t* __restrict out) {
    const __m128i zero = _mm_setzero_si128();
    for (int x = 0; x < count; ++x) {
        // Both pixels in one load, their channels paired, each pair weighed
        // and summed in one multiply-add, as SDL's own code does.
        const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + at[x]));
        const __m128i channels = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
        const __m128i weights = _mm_set1_epi32(static_cast<int>(pairs[x]));
        const __m128i sum = _mm_srli_epi32(_mm_madd_epi16(channels, weights), 14);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, zero), zero);
        out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
    }
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// The same two output pixels at a time.
__attribute__((target("avx2"))) void MixAcrossAvx2(const uint16_t* __restrict mixed,
                                                   const int* __restrict at,
                                                   const uint32_t* __restrict pairs, int count,
                                                   uint32_t* __restrict out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i spread = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    int x = 0;
    for (; x + 2 <= count; x += 2) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + at[x]));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + at[x + 1]));
        const __m256i both = _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
        const __m256i channels = _mm256_unpacklo_epi16(both, _mm256_srli_si256(both, 8));
        const __m256i weights = _mm256_permutevar8x32_epi32(
            _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pairs + x))),
            spread);
        const __m256i sum = _mm256_srli_epi32(_mm256_madd_epi16(channels, weights), 14);
        const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(sum, zero), zero);
        out[x] = static_cast<uint32_t>(_mm256_extract_epi32(bytes, 0));
        out[x + 1] = static_cast<uint32_t>(_mm256_extract_epi32(bytes, 4));
    }
    if (x < count) MixAcrossSse2(mixed, at + x, pairs + x, count - x, out + x);
}

void MixAcross(const uint16_t* mixed, const int* at, const uint32_t* pairs, int count,
               uint32_t* out) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    (avx2 ? MixAcrossAvx2 : MixAcrossSse2)(mixed, at, pairs, count, out);
}
#else
void MixAcross(const uint16_t* mixed, const int* at, const uint32_t* pairs, int count,
               uint32_t* out) {
    for (int x = 0; x < count; ++x) {
        const uint16_t* a = mixed + at[x];
        const uint32_t keep = pairs[x] & 0xFFFFu, w = pairs[x] >> 16;
        uint32_t v = 0;
        for (int c = 0; c < 4; ++c) v |= ((a[c] * keep + a[c + 4] * w) >> 14) << (8 * c);
        out[x] = v;
    }
}
#endif

template <int kFormat>
SONNENDECK_VECTOR_CLONES void WidenRow(const uint8_t* __restrict texels, int count,
                                       uint32_t* __restrict out) {
    for (int i = 0; i < count; ++i) out[i] = DrawnTexel<kFormat>(texels, i);
}

}  // namespace

bool Stretcher::Axis::Make(int from, int to) {
    if (from <= 0 || to <= 0 || from >= (1 << 15) || to > 0xFFFF) return false;
    // SDL's step and start: the first output pixel's centre in source
    // pixels, less half a pixel, in 16.16 fixed point.
    const int step =
        static_cast<int>((static_cast<uint32_t>(from) << 16) / static_cast<uint32_t>(to));
    const int start =
        static_cast<int>((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    first.resize(static_cast<size_t>(to));
    second.resize(static_cast<size_t>(to));
    weight.resize(static_cast<size_t>(to));
    pairs.resize(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const int64_t at = start + static_cast<int64_t>(i) * step;
        const int index = static_cast<int>(at >> 16);
        if (at < 0) {
            first[i] = second[i] = 0;
            weight[i] = 0;
        } else if (index > from - 2) {
            first[i] = second[i] = from - 1;
            weight[i] = 0;
        } else {
            first[i] = index;
            second[i] = index + 1;
            weight[i] = static_cast<int>((at >> 9) & (kOne - 1));
        }
        pairs[i] =
            static_cast<uint32_t>(kOne - weight[i]) | (static_cast<uint32_t>(weight[i]) << 16);
    }
    return true;
}

bool Stretcher::Start(const ComposedTexture& t, const PixelRect& source, int width, int height,
                      Read read, int fade) {
    texture_ = &t;
    source_ = source;
    for (Line& l : widened_) l.row = -1;
    read_ = read;
    fade_ = fade;
    if (source.x < 0 || source.y < 0 || source.x + source.w > t.Width() ||
        source.y + source.h > t.Height())
        return false;
    if (!columns_.Make(source.w, width) || !rows_.Make(source.h, height)) return false;
    texelColumn_.resize(static_cast<size_t>(source.w));
    texelRow_.resize(static_cast<size_t>(source.h));
    // A 16-bit source is first spread over the whole texture by SDL's
    // nearest-texel stepping (16.16, from the middle of the first pixel).
    const bool spread = t.Format() == kFormatR5G6B5;
    auto place = [spread](std::vector<int>& out, int offset, int n, int whole) {
        const uint32_t step =
            spread ? (static_cast<uint32_t>(n) << 16) / static_cast<uint32_t>(whole) : 0x10000u;
        uint32_t at = spread ? step / 2 : 0;
        for (int i = 0; i < n; ++i, at += step) out[i] = offset + static_cast<int>(at >> 16);
    };
    place(texelColumn_, source.x, source.w, t.Width());
    place(texelRow_, source.y, source.h, t.Height());
    return true;
}

void Stretcher::ReadTexels(int row, int c0, int c1, uint32_t* out) const {
    const ComposedTexture& t = *texture_;
    const uint8_t* texels = t.Texels() + static_cast<size_t>(texelRow_[row]) * t.Pitch();
    const int n = c1 - c0;
    const int* column = texelColumn_.data() + c0;
    switch (t.Format()) {
        case kFormatA8R8G8B8:
        case kFormatX8R8G8B8:
            std::memcpy(out, texels + static_cast<size_t>(column[0]) * 4,
                        static_cast<size_t>(n) * 4);
            return;
        case kFormatA1R5G5B5:
            WidenRow<kFormatA1R5G5B5>(texels + static_cast<size_t>(column[0]) * 2, n, out);
            return;
        case kFormatA4R4G4B4:
            WidenRow<kFormatA4R4G4B4>(texels + static_cast<size_t>(column[0]) * 2, n, out);
            return;
        default:
            break;
    }
    const uint32_t fade = static_cast<uint32_t>(fade_);
    for (int i = 0; i < n; ++i) {
        const uint32_t v = Widen565(LoadTexel16(texels + 2 * static_cast<size_t>(column[i])));
        if (read_ != Read::Faded565) {
            out[i] = v;
            continue;
        }
        // Blended onto a clear picture at alpha fade.
        out[i] = (fade << 24) | ((((v >> 16) & 255u) * fade / 255u) << 16) |
                 ((((v >> 8) & 255u) * fade / 255u) << 8) | ((v & 255u) * fade / 255u);
    }
}

const uint32_t* Stretcher::Widened(int row, int c0, int c1) {
    for (Line& l : widened_)
        if (l.row == row && l.c0 == c0 && l.c1 == c1) {
            l.age = ++age_;
            return l.pixels.data();
        }
    Line& l = widened_[0].age <= widened_[1].age ? widened_[0] : widened_[1];
    l.pixels.resize(static_cast<size_t>(c1 - c0));
    ReadTexels(row, c0, c1, l.pixels.data());
    l.row = row;
    l.c0 = c0;
    l.c1 = c1;
    l.age = ++age_;
    return l.pixels.data();
}

const uint8_t* Stretcher::Row(int y, int x0, int x1) {
    const int c0 = columns_.first[x0], c1 = columns_.second[x1 - 1] + 1;
    const int n = c1 - c0;
    const int r0 = rows_.first[y], r1 = rows_.second[y];
    const ComposedTexture& t = *texture_;
    const uint8_t *top, *bottom;
    if (t.Format() == kFormatA8R8G8B8 || t.Format() == kFormatX8R8G8B8) {
        auto at = [&](int row) {
            return t.Texels() + static_cast<size_t>(texelRow_[row]) * t.Pitch() +
                   static_cast<size_t>(texelColumn_[c0]) * 4;
        };
        top = at(r0);
        bottom = at(r1);
    } else {
        // Neighbouring output rows mostly read the same texel rows: the last
        // two read are kept, widened.
        top = reinterpret_cast<const uint8_t*>(Widened(r0, c0, c1));
        bottom = reinterpret_cast<const uint8_t*>(Widened(r1, c0, c1));
    }
    // One pixel more than used: each output pixel reads its neighbour too,
    // with weight 0 at the end.
    mixed_.resize(static_cast<size_t>(n + 1) * 4);
    MixRows(top, bottom, 4 * n, rows_.weight[y], mixed_.data());
    std::fill_n(mixed_.data() + 4 * static_cast<size_t>(n), 4, uint16_t{0});
    at_.resize(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) at_[x - x0] = 4 * (columns_.first[x] - c0);
    line_.resize(static_cast<size_t>(x1 - x0));
    MixAcross(mixed_.data(), at_.data(), columns_.pairs.data() + x0, x1 - x0, line_.data());
    return reinterpret_cast<const uint8_t*>(line_.data());
}

}  // namespace platform
