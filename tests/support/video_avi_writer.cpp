/*
 * Assembles an AVI file in memory from the inside out: the header structures first, then the
 * frames with their index, and at last the RIFF chunk around them. Chunk takes each size from a
 * finished body, so no size has to be patched afterwards. The pixels come from the caller's
 * function, asked once for every pixel of each frame that is not dropped.
 */
#include "video_avi_writer.h"

namespace testsupport {

namespace {

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}
// Appends exactly four characters, so shorter tags must be filled with spaces, as in "DIB ".
void PutTag(std::string& s, const char* tag) {
    s.append(tag, 4);
}

// A chunk or LIST: tag, size, body, padded to an even length.
std::string Chunk(const char* tag, const std::string& body) {
    std::string s;
    PutTag(s, tag);
    Put32(s, uint32_t(body.size()));
    s += body;
    if (body.size() % 2) s += '\0';
    return s;
}
// The list type is part of the body, so the size in the header counts its 4 bytes.
std::string List(const char* type, const std::string& body) {
    std::string b;
    PutTag(b, type);
    return Chunk("LIST", b + body);
}

}  // namespace

std::string MakeAvi(const AviSpec& spec, const PixelFn& pixel) {
    const int bytesPerPixel = spec.bits / 8;
    // Rows are rounded up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are
    // stored as 16.
    const int rowBytes = (spec.width * bytesPerPixel + 3) / 4 * 4;
    const uint32_t frameBytes = uint32_t(rowBytes * spec.height);

    std::string avih;
    // A broken header (rate or scale 0) is written as it is, for the tests of
    // its readers.
    Put32(avih, spec.rate ? uint32_t(1000000ull * spec.scale / spec.rate) : 0);
    // Bytes per second. The default spec has rows of 48 bytes, so 576 bytes a frame and 14400 at
    // 25 frames per second.
    Put32(avih, spec.scale ? frameBytes * spec.rate / spec.scale : 0);
    Put32(avih, 0);
    Put32(avih, 0x10);  // has an index
    Put32(avih, uint32_t(spec.frames));
    Put32(avih, 0);
    Put32(avih, 1);
    Put32(avih, frameBytes);
    Put32(avih, uint32_t(spec.width));
    Put32(avih, uint32_t(spec.height));
    for (int i = 0; i < 4; ++i) Put32(avih, 0);

    std::string strh;
    PutTag(strh, "vids");
    PutTag(strh, "DIB ");
    Put32(strh, 0);
    Put16(strh, 0);
    Put16(strh, 0);
    Put32(strh, 0);
    // The frame rate is rate / scale, with scale stored first.
    Put32(strh, spec.scale);
    Put32(strh, spec.rate);
    Put32(strh, 0);
    Put32(strh, uint32_t(spec.frames));
    Put32(strh, frameBytes);
    Put32(strh, 0xFFFFFFFF);
    Put32(strh, 0);
    Put16(strh, 0);
    Put16(strh, 0);
    Put16(strh, uint16_t(spec.width));
    Put16(strh, uint16_t(spec.height));

    std::string strf;
    Put32(strf, 40);
    Put32(strf, uint32_t(spec.width));
    Put32(strf, uint32_t(spec.height));  // positive: bottom row first
    Put16(strf, 1);
    Put16(strf, uint16_t(spec.bits));
    Put32(strf, spec.compression);
    Put32(strf, frameBytes);
    for (int i = 0; i < 4; ++i) Put32(strf, 0);

    std::string hdrl =
        List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf)));

    std::string movi, idx1;
    for (int f = 0; f < spec.frames; ++f) {
        std::string data;
        // For the dropped frame the condition fails at once and data stays empty; the frame still
        // gets its chunk and index entry, so later frames keep their numbers. The default of -1
        // matches no frame.
        for (int row = 0; row < spec.height && f != spec.droppedFrame; ++row) {
            // Turns the stored row into a picture row: with height 12, row 0 asks for y = 11, the
            // bottom.
            int y = spec.height - 1 - row;
            std::string line;
            for (int x = 0; x < spec.width; ++x) {
                Bgr p = pixel(f, x, y);
                if (spec.bits == 16) {
                    // Keeps the top 5 bits of each colour: r 255, g 128, b 0 become 31, 16 and 0,
                    // stored as 0x7E00.
                    Put16(line, uint16_t((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3)));
                } else {
                    line += char(p.b);
                    line += char(p.g);
                    line += char(p.r);
                }
            }
            line.resize(size_t(rowBytes), '\0');
            data += line;
        }
        // The index entry comes before the chunk is appended, while movi.size() is still the
        // chunk's start. With 576-byte frames the offsets are 4, then 4 + 584 = 588.
        PutTag(idx1, "00db");
        Put32(idx1, 0x10);                       // key frame
        Put32(idx1, uint32_t(4 + movi.size()));  // from the 'movi' tag
        Put32(idx1, uint32_t(data.size()));
        movi += Chunk("00db", data);
    }

    std::string body = "AVI " + hdrl + List("movi", movi) + Chunk("idx1", idx1);
    return Chunk("RIFF", body);
}

}  // namespace testsupport
