/*
 * Builds sound files in memory as byte strings. The WAV side assembles little-endian fields into
 * chunks and joins them in the order the spec asks for, so that headers can also disagree with
 * their contents. The Ogg side synthesises a sine, passes it block by block through the Vorbis
 * encoder and collects the finished Ogg pages. Neither side touches the disk.
 */
#include "sound_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace testsupport {

namespace {

constexpr double kPi = 3.14159265358979323846;

void Put16(std::string& s, uint32_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
// A declared size of 0 or more replaces the true one in the header, while the body is written
// whole. The pad byte is not counted: a body of 3 bytes gets size 3 and one zero, 12 bytes in all.
std::string Chunk(const char* id, const std::string& body, int64_t declared = -1) {
    std::string s(id, 4);
    Put32(s, static_cast<uint32_t>(declared >= 0 ? declared : static_cast<int64_t>(body.size())));
    s += body;
    if (body.size() & 1) s.push_back('\0');
    return s;
}

}  // namespace

std::string MakeWav(const WavSpec& spec) {
    std::string fmt;
    // Bytes per frame over all channels: 2 channels of 16 bits give 4, and at 44100 Hz a byte rate
    // of 176400.
    int blockAlign = spec.channels * spec.bitsPerSample / 8;
    Put16(fmt, spec.formatTag);
    Put16(fmt, static_cast<uint32_t>(spec.channels));
    Put32(fmt, static_cast<uint32_t>(spec.rate));
    Put32(fmt, static_cast<uint32_t>(spec.rate * blockAlign));
    Put16(fmt, static_cast<uint32_t>(blockAlign));
    Put16(fmt, static_cast<uint32_t>(spec.bitsPerSample));
    // The chunk's size field follows from what is written here, so fmtSize only chooses between 16
    // and 18 bytes.
    if (spec.fmtSize >= 18) Put16(fmt, 0);

    // The length 19 is passed explicitly because the text holds zero bytes, at which a plain C
    // string would end. The 7 inside it is the length of "comment".
    std::string list = Chunk("LIST", std::string("INFOICMT\x07\0\0\0comment", 19));  // odd: padded
    std::string data;
    if (spec.withData) {
        if (spec.declaredDataSize >= 0) {
            // The header says one thing, the file holds another: no pad byte either.
            data = "data";
            Put32(data, static_cast<uint32_t>(spec.declaredDataSize));
            data += spec.data;
        } else {
            data = Chunk("data", spec.data);
        }
    }
    std::string body = "WAVE";
    if (spec.listChunkFirst) body += list;
    if (spec.dataFirst) body += data;
    body += Chunk("fmt ", fmt);
    if (!spec.dataFirst) body += data;
    std::string file = "RIFF";
    // The RIFF size leaves out the 8 bytes of tag and size itself. With a 16-byte fmt and an empty
    // data chunk it is 4 + 24 + 8 = 36.
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

std::string Pcm16(const std::vector<int16_t>& samples) {
    std::string s;
    // The cast keeps the two's complement bits, so -1 becomes the bytes FF FF.
    for (int16_t v : samples) Put16(s, static_cast<uint16_t>(v));
    return s;
}

std::string ConstantPcm16(int frames, int channels, int16_t value) {
    return Pcm16(std::vector<int16_t>(static_cast<size_t>(frames * channels), value));
}

std::string MakeOgg(double seconds, int channels, int rate, double frequency) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Settings the encoder rejects give an empty string. At this point only vi has been set up, so
    // only vi is cleared.
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        return {};
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);  // a fixed serial number keeps the bytes the same every run

    std::string out;
    auto writePage = [&out](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header),
                   static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing forces the three header packets out before any audio is added, because Vorbis audio
    // has to begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) writePage(page);

    // The product is cut to whole frames. One second at 44100 Hz goes in as 43 blocks of 1024
    // frames and a last one of 68.
    const long total = static_cast<long>(seconds * rate);
    const long block = 1024;
    long done = 0;
    bool eos = false;
    while (!eos) {
        long n = std::min(block, total - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i) {
                // The phase comes from the absolute position done + i, so the wave runs on without
                // a jump between blocks.
                float v = 0.5f * static_cast<float>(std::sin(2.0 * kPi * frequency *
                                                             static_cast<double>(done + i) / rate));
                for (int c = 0; c < channels; ++c) buffer[c][i] = v;
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            // Zero samples tell the encoder that the input is over. It then marks its last packet,
            // and the page carrying that mark ends the outer loop. A duration of 0 comes here on
            // the first pass.
            vorbis_analysis_wrote(&vd, 0);
        }
        // One write can yield no block or several, since the encoder buffers input for its
        // overlapping windows; hence the loops for blocks, packets and pages.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    writePage(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // Cleared in reverse order of set-up: the block refers to the dsp state, and that refers to
    // vi, which goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace testsupport
