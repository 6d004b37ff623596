// The generated sounds, music and intro video: every file in a form the game's loaders take.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// The files come from the build directory, which a macro supplies as a string at compile time. The
// trailing slash is needed because the tests append their relative paths directly.
const std::string kContent = std::string(SONNENDECK_BINARY_DIR) + "/content/";

// A missing file gives an empty vector, not an error, because iterators over an unopened stream
// are at the end at once. ParseWav then reports it as "not RIFF WAVE". Binary mode keeps
// line-ending bytes unchanged on every platform.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Assembles a little-endian value: 44 AC 00 00 (hex) gives 0x44 + (0xAC << 8) = 44100. There is no
// range check, so the caller must know that four bytes exist at the offset. The top byte is
// widened to unsigned before the shift, since a byte of 0x80 or more would otherwise run into the
// sign bit of an int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
// Checks the range itself, so it may be asked about an offset near the end of the file. Exactly
// four bytes are compared, which is why "fmt " is passed with its trailing space.
bool TagIs(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(&b[at], tag, 4) == 0;
}

// --- effects ------------------------------------------------------------------------

// The game's 62 effects and the front end's four clicks.
const char* const kEffects[] = {"blubb01",
                                "blubb02",
                                "blubb03",
                                "blubb04",
                                "blubb05",
                                "boing02",
                                "camera_empty",
                                "camera_load",
                                "camera_shot",
                                "dame01",
                                "dose01",
                                "dose02",
                                "eimer01",
                                "fensterladen01",
                                "fensterladen02",
                                "fx01",
                                "glas01",
                                "glas02",
                                "glas03",
                                "glas04",
                                "glas05",
                                "glas06",
                                "hey01",
                                "hey02",
                                "hey03",
                                "hey04",
                                "hit01",
                                "hit02",
                                "hund01",
                                "hund03",
                                "husten01",
                                "kiosk01",
                                "kuss01",
                                "moeve01",
                                "moeve02",
                                "moeve03",
                                "money01",
                                "money02",
                                "niessen01",
                                "niessen02",
                                "no01",
                                "ohh01",
                                "ohh02",
                                "ohoh01",
                                "open01",
                                "open02",
                                "platsch01",
                                "platsch02",
                                "radio01",
                                "ratte01",
                                "ruelpser01",
                                "ruelpser02",
                                "spucken01",
                                "spucken02",
                                "treffer_diverse01",
                                "treffer_diverse03",
                                "treffer_diverse04",
                                "treffer_diverse05",
                                "ups01",
                                "wasser06",
                                "wecker01",
                                "wusch01",
                                "button01",
                                "button02",
                                "button03",
                                "button04"};

struct Wav {
    std::string error;  // empty when the file is a usable PCM WAV
    // These fields keep their zeros until a "fmt " chunk has been read.
    uint16_t channels = 0, bits = 0;
    uint32_t rate = 0;
    // Interleaved: the channels of a frame follow one another, so the size is frames times
    // channels.
    std::vector<int16_t> samples;
};

// Starts from a fresh Wav, so an error result carries none of the fields that were parsed before
// the failure.
Wav WavError(const char* why) {
    Wav w;
    w.error = why;
    return w;
}

// Walks the RIFF chunks as a strict loader would: every chunk inside the file, "fmt "
// before "data", PCM with a consistent block size.
Wav ParseWav(const std::vector<uint8_t>& b) {
    Wav w;
    // The size test must come first: it keeps the read at offset 4 inside the buffer and stops
    // b.size() - 8 below from wrapping around.
    if (b.size() < 12 || !TagIs(b, 0, "RIFF") || !TagIs(b, 8, "WAVE"))
        return WavError("not RIFF WAVE");
    // The RIFF size leaves out the tag and the size field itself, so a file of 1044 bytes must say
    // 1036. Bytes appended after the RIFF data are refused here too.
    if (U32(b, 4) != b.size() - 8) return WavError("RIFF size is not the file size");
    bool haveFmt = false;
    // A chunk needs its eight header bytes. A shorter remainder ends the loop and leads to "no
    // data chunk".
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = U32(b, at + 4);
        // Once this holds, the whole body from at + 8 on may be read without further checks.
        if (at + 8 + size > b.size()) return WavError("chunk runs past the end of the file");
        if (TagIs(b, at, "fmt ")) {
            // The last field read below ends 24 bytes after the chunk start, which is the 8-byte
            // header plus these 16.
            if (size < 16) return WavError("fmt chunk too short");
            if (U16(b, at + 8) != 1) return WavError("format tag is not PCM");
            w.channels = U16(b, at + 10);
            w.rate = U32(b, at + 12);
            const uint32_t byteRate = U32(b, at + 16);
            const uint16_t align = U16(b, at + 20);
            w.bits = U16(b, at + 22);
            // For 16-bit stereo at 44100 Hz the block align must be 2 * 16 / 8 = 4 and the byte
            // rate 44100 * 4 = 176400.
            if (align != w.channels * w.bits / 8 || byteRate != w.rate * align)
                return WavError("block align or byte rate inconsistent");
            haveFmt = true;
        } else if (TagIs(b, at, "data")) {
            // The frame size used in the next check comes from "fmt ", so the data cannot be
            // judged without it.
            if (!haveFmt) return WavError("data before fmt");
            if (w.bits != 16 || size % (2 * w.channels) != 0)
                return WavError("data not whole 16-bit frames");
            w.samples.resize(size / 2);
            // The cast restores the sign: the bytes FF FF read as 65535 and become -1.
            for (size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = static_cast<int16_t>(U16(b, at + 8 + 2 * i));
            // The first data chunk ends the walk; chunks after it are not examined.
            return w;
        }
        // Chunks are padded to an even length and the pad byte is not counted in the size. A chunk
        // of size 5 therefore moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return WavError("no data chunk");
}

// Works in int, so that -32768, whose absolute value does not fit into int16_t, counts as 32768.
// An empty vector gives 0 and so fails the loudness checks.
int Peak(const std::vector<int16_t>& s) {
    int top = 0;
    for (int16_t v : s) top = std::max(top, std::abs(static_cast<int>(v)));
    return top;
}

TEST(ContentMedia, EveryEffectIsAShortAudiblePcmWav) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const Wav w = ParseWav(ReadAll(kContent + "sound/sfx/" + name + ".wav"));
        // An ASSERT leaves the whole test, so effects after the first unusable file are not looked
        // at. The trace above names the file at fault.
        ASSERT_EQ(w.error, "");
        EXPECT_TRUE(w.channels == 1 || w.channels == 2) << w.channels;
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        // Samples are interleaved, so both divisions are needed: 22050 samples in stereo at 44100
        // Hz last 0.25 s.
        const double seconds = static_cast<double>(w.samples.size()) / w.channels / w.rate;
        const bool click = std::strncmp(name, "button", 6) == 0;
        EXPECT_GT(seconds, 0.03);
        // Clicks must be over before the 500 ms pause that follows start and quit; the alarm
        // rings again every second; the rest stay short so that voices free up.
        const double longest = click ? 0.3 : std::strcmp(name, "wecker01") == 0 ? 1.0 : 1.2;
        EXPECT_LE(seconds, longest);
        // Full scale is 32768, so the loudest sample must reach roughly a quarter of it.
        EXPECT_GT(Peak(w.samples), 8000) << "too quiet to hear";
    }
}

TEST(ContentMedia, NoTwoEffectsShareTheirSamples) {
    std::map<std::vector<int16_t>, std::string> seen;
    for (const char* name : kEffects) {
        const Wav w = ParseWav(ReadAll(kContent + "sound/sfx/" + name + ".wav"));
        ASSERT_EQ(w.error, "") << name;
        // The samples themselves are the key. When emplace finds them already present it inserts
        // nothing and returns the earlier entry, whose name goes into the message. Rate and
        // channel count are not part of the key, so equal samples at another rate count as a
        // duplicate too.
        auto [it, fresh] = seen.emplace(w.samples, name);
        EXPECT_TRUE(fresh) << name << " sounds exactly like " << it->second;
    }
}

// The checker itself must refuse what the game's loader refuses.
TEST(ContentMedia, WavCheckRejectsBrokenFiles) {
    std::vector<uint8_t> good = ReadAll(kContent + "sound/sfx/button01.wav");
    // The unchanged file must pass first; otherwise the refusals below could have another cause
    // than the bytes altered here.
    ASSERT_EQ(ParseWav(good).error, "");

    std::vector<uint8_t> adpcm = good;
    // With "fmt " as the first chunk, its format tag lies at 12 bytes of RIFF header plus 8 of
    // chunk header.
    adpcm[20] = 2;
    EXPECT_EQ(ParseWav(adpcm).error, "format tag is not PCM");

    std::vector<uint8_t> cut(good.begin(), good.end() - 100);
    // The RIFF size is rewritten to fit the shortened file. Without that, the parser would stop at
    // the file size check and not get to the chunk check meant here.
    cut[4] = static_cast<uint8_t>(cut.size() - 8);
    cut[5] = static_cast<uint8_t>((cut.size() - 8) >> 8);
    cut[6] = static_cast<uint8_t>((cut.size() - 8) >> 16);
    cut[7] = 0;
    EXPECT_EQ(ParseWav(cut).error, "chunk runs past the end of the file");

    // a comment list before "fmt " is skipped
    std::vector<uint8_t> listed(good.begin(), good.begin() + 12);
    // The size of 5 is odd on purpose: "INFO" and "x" are the body and the last 0 is the pad byte.
    // If the parser forgot the padding, it would look for "fmt " one byte too early.
    const uint8_t list[] = {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'I', 'N', 'F', 'O', 'x', 0};
    listed.insert(listed.end(), std::begin(list), std::end(list));
    listed.insert(listed.end(), good.begin() + 12, good.end());
    const uint32_t riff = static_cast<uint32_t>(listed.size() - 8);
    // Writes the new size in little-endian order, byte i taking bits 8 * i and up.
    for (int i = 0; i < 4; ++i) listed[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    EXPECT_EQ(ParseWav(listed).error, "");
}

// --- music --------------------------------------------------------------------------

struct Track {
    const char* name;
    // Both bounds are in seconds and inclusive.
    double minSeconds, maxSeconds;
};
// Loops of 10 to 30 s; jingles are played once over the level track, so a few seconds.
const Track kTracks[] = {{"menu01", 10, 30},  {"level01", 10, 30}, {"level02", 10, 30},
                         {"level03", 10, 30}, {"level04", 10, 30}, {"level05", 10, 30},
                         {"pause", 10, 30},   {"jingle01", 1, 6},  {"jingle02", 1, 6},
                         {"jingle03", 1, 6}};

struct Decoded {
    std::string error;
    int channels = 0;
    long rate = 0;
    int64_t announced = 0;  // samples per channel the stream says it holds
    // Interleaved like Wav::samples. After a decoding error it still holds what came before the
    // error.
    std::vector<int16_t> pcm;
};

// Decodes a whole file as the music slots do: ov_read until the end, skipping holes.
Decoded DecodeOgg(const std::string& path) {
    Decoded d;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        d.error = "missing";
        return d;
    }
    OggVorbis_File vf;
    // When ov_open fails, the file still belongs to the caller and must be closed here. When it
    // succeeds, vf owns the file and ov_clear closes it.
    if (ov_open(f, &vf, nullptr, 0) != 0) {
        std::fclose(f);
        d.error = "not Ogg Vorbis";
        return d;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    d.announced = ov_pcm_total(&vf, -1);
    char buf[8192];
    int section = 0;
    for (;;) {
        // The arguments ask for little-endian, 16-bit, signed samples. A call returns a number of
        // bytes, often less than the buffer holds, and 0 at the end.
        long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (n == 0) break;
        // OV_HOLE is negative as well, so it has to be caught before the general error test.
        if (n == OV_HOLE) continue;
        if (n < 0) {
            d.error = "decoding error";
            break;
        }
        const size_t old = d.pcm.size();
        // n counts bytes and a sample has two, so 4096 bytes add 2048 samples.
        d.pcm.resize(old + n / 2);
        std::memcpy(d.pcm.data() + old, buf, n);
    }
    ov_clear(&vf);
    return d;
}

TEST(ContentMedia, EveryTrackDecodesCompletelyToItsLength) {
    std::map<std::string, std::vector<int16_t>> levels;
    for (const Track& t : kTracks) {
        SCOPED_TRACE(t.name);
        const Decoded d = DecodeOgg(kContent + "sound/music/" + t.name + ".ogg");
        ASSERT_EQ(d.error, "");
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.rate, 44100);
        // The EXPECT on the channel count does not stop the test, so this guards the divisions
        // below.
        ASSERT_GT(d.channels, 0);
        // Compares the decoded frames with the total that the stream states: 882000 interleaved
        // stereo samples are 441000 per channel.
        EXPECT_EQ(static_cast<int64_t>(d.pcm.size()) / d.channels, d.announced);
        const double seconds = static_cast<double>(d.pcm.size()) / d.channels / d.rate;
        EXPECT_GE(seconds, t.minSeconds);
        EXPECT_LE(seconds, t.maxSeconds);
        // The limit is in bytes, hence the factor 2. A track of 30 s in 16-bit stereo at 44100 Hz
        // takes 5292000 bytes.
        EXPECT_LE(d.pcm.size() * 2, 62914560u) << "larger than a music slot holds";
        EXPECT_GT(Peak(d.pcm), 8000) << "too quiet to hear";
        // a cut-off file still decodes, but its last page lacks the end-of-stream mark
        const std::vector<uint8_t> bytes = ReadAll(kContent + "sound/music/" + t.name + ".ogg");
        size_t last = 0;
        // Every offset is tried for the page tag, and the last hit wins. 27 bytes is the fixed
        // part of an Ogg page header; its byte 5 holds the flags, where 0x04 marks the end of the
        // stream.
        for (size_t at = 0; at + 27 <= bytes.size(); ++at)
            if (TagIs(bytes, at, "OggS")) last = at;
        EXPECT_TRUE(bytes.size() > 27 && (bytes[last + 5] & 0x04)) << "no end-of-stream page";
        if (std::strncmp(t.name, "level", 5) == 0) levels[t.name] = d.pcm;
    }
    // each stage its own track
    for (auto a = levels.begin(); a != levels.end(); ++a)
        for (auto b = std::next(a); b != levels.end(); ++b)
            EXPECT_NE(a->second, b->second) << a->first << " and " << b->first;
}

// --- the intro video ---------------------------------------------------------------------

TEST(ContentMedia, IntroVideoDecodesFrameByFrameAt400x300) {
    const std::string path = kContent + "video/qorx_2.avi";
    // Must be null on entry, so that avformat_open_input allocates the context itself.
    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, path.c_str(), nullptr, nullptr), 0) << path;
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    ASSERT_GE(index, 0);
    const AVStream* stream = format->streams[index];
    const AVCodecParameters* par = stream->codecpar;
    // what the intro copies: uncompressed 24-bit rows of exactly 400 x 300
    EXPECT_EQ(par->codec_id, AV_CODEC_ID_RAWVIDEO);
    EXPECT_EQ(par->bits_per_coded_sample, 24);
    EXPECT_EQ(par->width, 400);
    EXPECT_EQ(par->height, 300);
    // Both parts must be positive, because the rate is inverted further down to get the length.
    ASSERT_GT(stream->avg_frame_rate.num, 0);
    ASSERT_GT(stream->avg_frame_rate.den, 0);
    // FFmpeg leaves this at 0 when the count is unknown, and the comparison with the decoded
    // frames needs a real one.
    EXPECT_GT(stream->nb_frames, 0);

    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    ASSERT_NE(codec, nullptr);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    // The new context knows nothing of the stream. The raw video decoder needs the size and pixel
    // layout copied in before it is opened.
    ASSERT_GE(avcodec_parameters_to_context(ctx, par), 0);
    ASSERT_GE(avcodec_open2(ctx, codec, nullptr), 0);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int64_t frames = 0;
    double topBlue = 0, bottomBlue = 0;
    // Empties the decoder. The loop ends on any nonzero result, which covers both "needs more
    // input" and "end of stream", so the same lambda serves after each packet and after the flush.
    auto take = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            ++frames;
            EXPECT_EQ(frame->width, 400);
            EXPECT_EQ(frame->height, 300);
            EXPECT_EQ(frame->format, AV_PIX_FMT_BGR24);
            if (frames == 1 && frame->format == AV_PIX_FMT_BGR24) {
                // the picture stands upright: blue sky above, dark sea below
                for (int y = 0; y < 20; ++y)
                    for (int x = 0; x < 400; ++x) {
                        // Blue is the first of three bytes in BGR24. Rows are stepped by linesize,
                        // which may include padding or be negative for a picture stored bottom up.
                        topBlue += frame->data[0][y * frame->linesize[0] + 3 * x];
                        bottomBlue += frame->data[0][(299 - y) * frame->linesize[0] + 3 * x];
                    }
            }
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index) {
            // 400 * 300 * 3 bytes: one whole frame in each packet, without row padding.
            EXPECT_EQ(packet->size, 360000);
            EXPECT_GE(avcodec_send_packet(ctx, packet), 0);
            take();
        }
        // Needed for packets of other streams as well, since av_read_frame hands over a new
        // reference each time.
        av_packet_unref(packet);
    }
    // A null packet starts the flush, so that frames still held by the decoder are counted.
    avcodec_send_packet(ctx, nullptr);
    take();
    EXPECT_EQ(frames, stream->nb_frames);
    EXPECT_GT(topBlue, bottomBlue * 1.5);
    // The inverted rate is the time of one frame: 50 frames at 25 per second give 50 * 1/25 = 2 s.
    const double seconds = frames * av_q2d(av_inv_q(stream->avg_frame_rate));
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 10.0);

    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    // stream and par point into this context, so it may be closed only after their last use.
    avformat_close_input(&format);
}

}  // namespace
