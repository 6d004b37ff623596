/*
 * Works in place on float sample buffers at a given rate. Mixing only adds, so overlapping sounds
 * may exceed 1.0 until Normalize scales the loudest sample to the requested peak.
 */
#include "sounds_synth.h"

namespace contentgen::synth {

void MixAt(Buffer& dst, const Buffer& src, double at, float gain, int rate) {
    size_t start = static_cast<size_t>(std::lround(at * rate));
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void Normalize(Buffer& buf, float peak) {
    float top = 0.0f;
    for (float v : buf) top = std::max(top, std::fabs(v));
    if (top <= 0.0f) return;
    float g = peak / top;
    for (float& v : buf) v *= g;
}

// The first and last samples become exactly zero. A fade longer than the buffer is cut to its
// length.
void FadeEnds(Buffer& buf, int rate, double fadeIn, double fadeOut) {
    size_t in = std::min(buf.size(), static_cast<size_t>(fadeIn * rate));
    size_t out = std::min(buf.size(), static_cast<size_t>(fadeOut * rate));
    for (size_t i = 0; i < in; ++i) buf[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) buf[buf.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace contentgen::synth
