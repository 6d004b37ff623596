#include "platform/video_reader.h"

#include <dlfcn.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

namespace platform {

namespace {

// FFmpeg's functions the reader calls.
#define SONNENDECK_FFMPEG_FUNCTIONS(F) \
    F(av_strerror)                     \
    F(av_log_set_level)                \
    F(av_rescale)                      \
    F(av_rescale_q)                    \
    F(av_rescale_rnd)                  \
    F(av_frame_alloc)                  \
    F(av_frame_free)                   \
    F(av_frame_unref)                  \
    F(av_packet_alloc)                 \
    F(av_packet_free)                  \
    F(av_packet_unref)                 \
    F(av_find_input_format)            \
    F(avformat_open_input)             \
    F(avformat_find_stream_info)       \
    F(avformat_close_input)            \
    F(av_read_frame)                   \
    F(av_seek_frame)                   \
    F(avcodec_find_decoder)            \
    F(avcodec_alloc_context3)          \
    F(avcodec_parameters_to_context)   \
    F(avcodec_open2)                   \
    F(avcodec_free_context)            \
    F(avcodec_flush_buffers)           \
    F(avcodec_send_packet)             \
    F(avcodec_receive_frame)           \
    F(sws_getCachedContext)            \
    F(sws_freeContext)                 \
    F(sws_isSupportedInput)            \
    F(sws_scale)

// FFmpeg is loaded only while a video is open: its libraries and the many
// more they bring cost some 15 MB of memory, which the game should not hold
// for an intro long done with.
struct Ffmpeg {
#define SONNENDECK_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    SONNENDECK_FFMPEG_FUNCTIONS(SONNENDECK_FFMPEG_POINTER)
#undef SONNENDECK_FFMPEG_POINTER
};

#define SONNENDECK_STRINGIFY(x) #x
#define SONNENDECK_SONAME(lib, major) "lib" lib ".so." SONNENDECK_STRINGIFY(major)
constexpr const char* kLibraries[] = {
    SONNENDECK_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
    SONNENDECK_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    SONNENDECK_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
    SONNENDECK_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
};

constexpr const char* kKeptLibraries[] = {"libgomp.so.1", "libpixman-1.so.0", "libgcrypt.so.20"};

// The loaded functions while any reader has a video open (the program has
// one thread of its own; tests may open readers in several).
std::mutex ffmpegLock;
int ffmpegUsers = 0;
void* ffmpegHandles[std::size(kLibraries)] = {};
Ffmpeg ffmpegFunctions;
const Ffmpeg* ff = nullptr;

void UnloadFfmpeg() {
    for (size_t i = std::size(kLibraries); i-- > 0;) {
        if (ffmpegHandles[i]) dlclose(ffmpegHandles[i]);
        ffmpegHandles[i] = nullptr;
    }
    ff = nullptr;
}

// Loads FFmpeg for one more user; false (with why) when it cannot be.
bool AcquireFfmpeg(std::string& error) {
    std::lock_guard<std::mutex> hold(ffmpegLock);
    if (ffmpegUsers > 0) {
        ++ffmpegUsers;
        return true;
    }
    for (size_t i = 0; i < std::size(kLibraries); ++i) {
        ffmpegHandles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
        if (!ffmpegHandles[i]) {
            const char* why = dlerror();
            error =
                std::string("cannot load ") + kLibraries[i] + (why ? ": " + std::string(why) : "");
            UnloadFfmpeg();
            return false;
        }
    }
    Ffmpeg f;
    auto find = [&](const char* name) -> void* {
        for (void* h : ffmpegHandles)
            if (void* p = dlsym(h, name)) return p;
        return nullptr;
    };
    bool complete = true;
#define SONNENDECK_FFMPEG_FIND(name)                           \
    f.name = reinterpret_cast<decltype(&::name)>(find(#name)); \
    if (!f.name) {                                             \
        complete = false;                                      \
        error = "no " #name " in FFmpeg's libraries";          \
    }
    SONNENDECK_FFMPEG_FUNCTIONS(SONNENDECK_FFMPEG_FIND)
#undef SONNENDECK_FFMPEG_FIND
    if (!complete) {
        UnloadFfmpeg();
        return false;
    }
    // A few of the libraries FFmpeg brings allocate when they are loaded and
    // never give it back: unloaded, that memory would be lost. They stay.
    for (const char* name : kKeptLibraries)
        if (void* kept = dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(kept);
    ffmpegFunctions = f;
    ff = &ffmpegFunctions;
    // Its warnings about damaged files would only clutter the console.
    ff->av_log_set_level(AV_LOG_FATAL);
    ffmpegUsers = 1;
    return true;
}

void ReleaseFfmpeg() {
    std::lock_guard<std::mutex> hold(ffmpegLock);
    if (ffmpegUsers > 0 && --ffmpegUsers == 0) UnloadFfmpeg();
}

std::string AvErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff->av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

struct VideoReader::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    AVRational timeBase{0, 1};
    int64_t startTime = 0;

    int width = 0;
    int height = 0;
    uint32_t rate = 0;
    uint32_t scale = 0;
    uint32_t length = 0;

    std::vector<uint8_t> pixels;  // the delivered frame, width x 4 bytes a row
    bool haveFrame = false;
    int64_t currentIndex = -1;   // index of the frame in pixels
    int64_t previousIndex = -1;  // index of the frame decoded before it
    int64_t position = -1;       // index of the last frame the decoder gave
    bool demuxerEnded = false;
    bool timestampsSeen = false;
    bool seeked = false;
    bool awaitingKeyFrame = false;

    bool loaded = false;  // holds FFmpeg loaded

    ~State() {
        if (!loaded) return;
        ff->sws_freeContext(scaler);
        ff->av_frame_free(&frame);
        ff->av_packet_free(&packet);
        ff->avcodec_free_context(&codec);
        ff->avformat_close_input(&format);
        ReleaseFfmpeg();
    }

    int64_t TimeToIndex(int64_t ts) const {
        // seconds x frames per second, rounded to the nearest frame
        return ff->av_rescale_rnd(ts - startTime, int64_t(timeBase.num) * rate,
                                  int64_t(timeBase.den) * scale, AV_ROUND_NEAR_INF);
    }

    // An AVI stores decode times only. Without reordered frames they are the
    // frames' own indices, which also tells where the file left frames out;
    // with reordering the frames are counted.
    int64_t IndexOf(const AVFrame* f) {
        int64_t next = position + 1;
        int64_t ts = f->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE || codec->has_b_frames > 0) return next;
        return std::max(next, TimeToIndex(ts));
    }

    // The first packet after a seek is the key frame the seek landed on:
    // counting goes on from there.
    void NotePacket(const AVPacket* p) {
        int64_t ts = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
        if (ts == AV_NOPTS_VALUE) return;
        timestampsSeen = true;
        if (awaitingKeyFrame) position = TimeToIndex(ts) - 1;
        awaitingKeyFrame = false;
    }

    bool Seek(uint32_t index, std::string& error) {
        // With reordered frames a key frame's decode time is not its place in
        // the picture sequence, so those streams count again from the start.
        int64_t target = startTime;
        if (timestampsSeen && codec->has_b_frames == 0) {
            target +=
                ff->av_rescale(index, int64_t(timeBase.den) * scale, int64_t(timeBase.num) * rate);
        }
        int r = ff->av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD);
        if (r < 0 && target != startTime) {
            target = startTime;
            r = ff->av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD);
        }
        if (r < 0) {
            error = "cannot seek: " + AvErrorText(r);
            return false;
        }
        ff->avcodec_flush_buffers(codec);
        demuxerEnded = false;
        haveFrame = false;
        currentIndex = previousIndex = -1;
        // Without timestamps the seek went to the start, where counting begins.
        position = -1;
        seeked = true;
        awaitingKeyFrame = true;
        return true;
    }

    bool Convert(const AVFrame* f, std::string& error) {
        scaler = ff->sws_getCachedContext(scaler, f->width, f->height, AVPixelFormat(f->format),
                                          width, height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                                          nullptr, nullptr);
        if (!scaler) {
            error = "cannot convert the frame's pixel format";
            return false;
        }
        uint8_t* planes[4] = {pixels.data(), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        int rows = ff->sws_scale(scaler, f->data, f->linesize, 0, f->height, planes, strides);
        if (rows != height) {
            error = "frame conversion failed";
            return false;
        }
        return true;
    }
};

VideoReader::VideoReader() = default;
VideoReader::~VideoReader() = default;

VideoOpenResult VideoReader::Open(const std::string& path) {
    Close();
    auto s = std::make_unique<State>();
    if (!AcquireFfmpeg(error_)) return VideoOpenResult::NoDecoder;
    s->loaded = true;

    // The intro is an AVI; probing any format would also take text files
    // for (text) video.
    const AVInputFormat* avi = ff->av_find_input_format("avi");
    int r = ff->avformat_open_input(&s->format, path.c_str(), avi, nullptr);
    if (r < 0) {
        error_ = "cannot open \"" + path + "\": " + AvErrorText(r);
        return VideoOpenResult::NoVideoStream;
    }
    r = ff->avformat_find_stream_info(s->format, nullptr);
    if (r < 0) {
        error_ = "cannot read the streams of \"" + path + "\": " + AvErrorText(r);
        return VideoOpenResult::NoVideoStream;
    }
    for (unsigned i = 0; i < s->format->nb_streams; ++i) {
        if (s->format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            s->stream = int(i);
            break;
        }
    }
    if (s->stream < 0) {
        error_ = "no video stream in \"" + path + "\"";
        return VideoOpenResult::NoVideoStream;
    }
    AVStream* st = s->format->streams[s->stream];

    const AVCodec* decoder = ff->avcodec_find_decoder(st->codecpar->codec_id);
    s->codec = decoder ? ff->avcodec_alloc_context3(decoder) : nullptr;
    if (!s->codec) {
        error_ = "no decoder for the video of \"" + path + "\"";
        return VideoOpenResult::NoDecoder;
    }
    r = ff->avcodec_parameters_to_context(s->codec, st->codecpar);
    if (r >= 0) r = ff->avcodec_open2(s->codec, decoder, nullptr);
    if (r < 0) {
        error_ = "cannot start the decoder for \"" + path + "\": " + AvErrorText(r);
        return VideoOpenResult::NoDecoder;
    }
    if (s->codec->pix_fmt != AV_PIX_FMT_NONE && !ff->sws_isSupportedInput(s->codec->pix_fmt)) {
        error_ = "cannot convert the pixel format of \"" + path + "\"";
        return VideoOpenResult::NoDecoder;
    }

    s->width = st->codecpar->width;
    s->height = st->codecpar->height;
    s->timeBase = st->time_base;
    s->startTime = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;

    // An AVI's video stream counts one time-base tick per frame, so the
    // time base is exactly the header's scale / rate. The estimated rates
    // are only a fall-back for unusual files.
    AVRational fps{0, 0};
    if (s->timeBase.num > 0 && s->timeBase.den > 0 &&
        av_cmp_q(av_inv_q(s->timeBase), AVRational{1000, 1}) <= 0) {
        fps = av_inv_q(s->timeBase);
    } else if (st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0) {
        fps = st->avg_frame_rate;
    } else if (st->r_frame_rate.num > 0 && st->r_frame_rate.den > 0) {
        fps = st->r_frame_rate;
    }
    int64_t frames = st->nb_frames;
    if (frames <= 0 && fps.num > 0 && st->duration != AV_NOPTS_VALUE && st->duration > 0) {
        frames = ff->av_rescale_q(st->duration, s->timeBase, av_inv_q(fps));
    }
    if (s->width <= 0 || s->height <= 0 || s->width > 16384 || s->height > 16384 || fps.num <= 0 ||
        fps.den <= 0 || s->timeBase.num <= 0) {
        error_ = "no usable frame size or frame rate in \"" + path + "\"";
        return VideoOpenResult::NoStreamHeader;
    }
    s->rate = uint32_t(fps.num);
    s->scale = uint32_t(fps.den);
    // A file without frames opens with length 0 and simply has nothing to show.
    s->length = uint32_t(std::clamp<int64_t>(frames, 0, std::numeric_limits<uint32_t>::max()));

    s->packet = ff->av_packet_alloc();
    s->frame = ff->av_frame_alloc();
    if (!s->packet || !s->frame) {
        error_ = "out of memory";
        return VideoOpenResult::NoDecoder;
    }
    s->pixels.assign(size_t(s->width) * size_t(s->height) * 4, 0);
    error_.clear();
    state_ = std::move(s);
    return VideoOpenResult::Ok;
}

void VideoReader::Close() {
    state_.reset();
}

bool VideoReader::IsOpen() const {
    return state_ != nullptr;
}
int VideoReader::Width() const {
    return state_ ? state_->width : 0;
}
int VideoReader::Height() const {
    return state_ ? state_->height : 0;
}
uint32_t VideoReader::Rate() const {
    return state_ ? state_->rate : 0;
}
uint32_t VideoReader::Scale() const {
    return state_ ? state_->scale : 0;
}
uint32_t VideoReader::Length() const {
    return state_ ? state_->length : 0;
}
int VideoReader::Pitch() const {
    return state_ ? state_->width * 4 : 0;
}
const std::string& VideoReader::ErrorText() const {
    return error_;
}

const uint8_t* VideoReader::GetFrame(uint32_t index) {
    if (!state_) {
        error_ = "no video open";
        return nullptr;
    }
    State& s = *state_;
    if (index >= s.length) {
        error_ = "past the last frame";
        return nullptr;
    }
    const int64_t want = index;
    if (s.haveFrame && want <= s.currentIndex && want > s.previousIndex) return s.pixels.data();
    if (want <= s.position && !s.Seek(index, error_)) return nullptr;

    for (;;) {
        int r = ff->avcodec_receive_frame(s.codec, s.frame);
        if (r == 0) {
            int64_t got = s.IndexOf(s.frame);
            // The first frame after a seek stands only for itself; otherwise
            // a frame also stands for the indices the file left out before it.
            int64_t before = s.position < 0 && s.seeked ? got - 1 : s.position;
            s.position = got;
            if (got < want) {
                ff->av_frame_unref(s.frame);
                continue;
            }
            s.haveFrame = s.Convert(s.frame, error_);
            ff->av_frame_unref(s.frame);
            s.previousIndex = before;
            s.currentIndex = got;
            return s.haveFrame ? s.pixels.data() : nullptr;
        }
        if (r != AVERROR(EAGAIN)) {
            // The decoder is drained (or broken): nothing more to show.
            s.haveFrame = false;
            error_ = r == AVERROR_EOF ? "no more frames" : "decoding failed: " + AvErrorText(r);
            return nullptr;
        }
        if (s.demuxerEnded) {
            s.haveFrame = false;
            error_ = "no more frames";
            return nullptr;
        }
        r = ff->av_read_frame(s.format, s.packet);
        if (r < 0) {
            // End of file or a damaged tail: let the decoder give what it holds.
            s.demuxerEnded = true;
            ff->avcodec_send_packet(s.codec, nullptr);
            continue;
        }
        if (s.packet->stream_index == s.stream) {
            s.NotePacket(s.packet);
            // A damaged packet is skipped; the next good frame stands in.
            ff->avcodec_send_packet(s.codec, s.packet);
        }
        ff->av_packet_unref(s.packet);
    }
}

}  // namespace platform
