/*
 * Reads a RIFF WAVE file by walking its chunks, noting the first format and the first data chunk,
 * and loads the samples only once the walk is over. That way the two may come in either order. The
 * WaveResult tells how it went, and Sound::Load turns it into its error text.
 */
#include "engine/sound/wave_reader.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct FileCloser {
    // unique_ptr does not call its deleter for null, so a file that did not open is never passed
    // to fclose.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

WaveResult ReadWaveFile(const std::string& path, WaveFile& out) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return WaveResult::NotFound;
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return WaveResult::NotWave;
    long end = std::ftell(f.get());
    if (end < 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) return WaveResult::NotWave;
    const uint64_t fileSize = static_cast<uint64_t>(end);

    uint8_t header[12];
    if (std::fread(header, 1, 12, f.get()) != 12) return WaveResult::NotWave;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) {
        return WaveResult::NotWave;
    }

    // Walk every chunk to the end of the file; the RIFF size is not trusted,
    // since writers get it wrong more often than the chunk sizes.
    bool haveFormat = false;
    bool haveData = false;
    uint64_t dataOffset = 0;
    uint32_t dataSize = 0;
    // Starts behind the 12-byte RIFF header. Offsets are 64-bit so that adding a chunk size of up
    // to 0xFFFFFFFF cannot wrap round and send the walk backwards.
    uint64_t at = 12;
    while (at + 8 <= fileSize) {
        uint8_t chunk[8];
        if (std::fseek(f.get(), static_cast<long>(at), SEEK_SET) != 0) break;
        if (std::fread(chunk, 1, 8, f.get()) != 8) break;
        uint32_t size = Le32(chunk + 4);
        uint64_t body = at + 8;
        if (!haveFormat && std::memcmp(chunk, "fmt ", 4) == 0) {
            // cbSize, when present, means nothing for PCM.
            uint8_t fmt[16];
            // Longer chunks are fine: 16 bytes are read, and the step at the end of the loop skips
            // the rest by the stated size.
            if (size < 16 || body + 16 > fileSize) return WaveResult::NotWave;
            if (std::fread(fmt, 1, 16, f.get()) != 16) return WaveResult::NotWave;
            out.formatTag = Le16(fmt);
            out.format.channels = Le16(fmt + 2);
            // Capped so that a rate above the int range does not turn negative.
            out.format.rate = static_cast<int>(std::min<uint32_t>(Le32(fmt + 4), 0x7FFFFFFF));
            out.format.bitsPerSample = Le16(fmt + 14);
            haveFormat = true;
        } else if (!haveData && std::memcmp(chunk, "data", 4) == 0) {
            // Checked before any memory is taken, so a wrong size cannot ask for gigabytes. With
            // the body at 44 and a size of 100, a file of 144 bytes passes and one of 143 is
            // truncated.
            if (body + size > fileSize) return WaveResult::Truncated;
            dataOffset = body;
            dataSize = size;
            haveData = true;
        }
        // Chunks start at even offsets, so an odd body is followed by a pad byte: 5 bytes at 20
        // put the next chunk at 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat) return WaveResult::NotWave;
    // Tested before the data chunk, so a compressed file that also lacks one is reported as not
    // PCM.
    if (out.formatTag != 1) return WaveResult::NotPcm;
    if (!haveData) return WaveResult::NoData;

    out.data.resize(dataSize);
    if (std::fseek(f.get(), static_cast<long>(dataOffset), SEEK_SET) != 0) {
        return WaveResult::Truncated;
    }
    // An empty data chunk counts as Ok. The read is skipped then, as data() of an empty vector may
    // be null.
    if (dataSize && std::fread(out.data.data(), 1, dataSize, f.get()) != dataSize) {
        out.data.clear();
        return WaveResult::Truncated;
    }
    return WaveResult::Ok;
}
