#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

// What a RIFF WAVE file holds, read with our own chunk walker.
struct WaveFile {
    uint16_t formatTag = 0;
    platform::PcmFormat format;
    std::vector<uint8_t> data;  // the "data" chunk, whole
};

enum class WaveResult {
    Ok,
    NotFound,   // the file does not open
    NotWave,    // no RIFF "WAVE" header, or no usable "fmt " chunk
    NotPcm,     // a format tag other than 1
    NoData,     // no "data" chunk
    Truncated,  // the "data" chunk runs past the end of the file
};

// Reads a WAVE file: chunks in any order, unknown ones (LIST and others)
// skipped with their pad byte, a 16- or 18-byte (or longer) fmt chunk.
WaveResult ReadWaveFile(const std::string& path, WaveFile& out);
