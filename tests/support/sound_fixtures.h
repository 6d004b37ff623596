#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// How to build a small RIFF WAVE file, right or deliberately wrong.
struct WavSpec {
    uint16_t formatTag = 1;
    int channels = 1;
    int rate = 44100;
    int bitsPerSample = 16;
    std::string data;             // the bytes of the "data" chunk
    int fmtSize = 16;             // 16, or 18 with a cbSize of 0
    bool listChunkFirst = false;  // a LIST chunk of comments before "fmt "
    bool dataFirst = false;       // "data" before "fmt "
    bool withData = true;
    int64_t declaredDataSize = -1;  // the size written in the "data" header; -1: the true one
};
std::string MakeWav(const WavSpec& spec);

// 16-bit samples as the bytes of a data chunk.
std::string Pcm16(const std::vector<int16_t>& samples);
// frames frames of one constant value on every channel.
std::string ConstantPcm16(int frames, int channels, int16_t value);

// An Ogg Vorbis file of a sine tone, encoded with libvorbisenc.
std::string MakeOgg(double seconds, int channels = 2, int rate = 44100, double frequency = 440.0);

}  // namespace testsupport
