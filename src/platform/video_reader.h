#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Why a video could not be opened, one value per stage the intro screen
// reports with its own message.
enum class VideoOpenResult {
    Ok,
    NoVideoStream,   // missing file, not an AVI, damaged header, or no video stream in it
    NoDecoder,       // a video stream whose frames cannot be decoded or converted
    NoStreamHeader,  // no usable frame size or frame rate
};

// The first video stream of an AVI file, read frame by frame.
//
// Frames come as top-down rows of 32-bit pixels in the byte order blue,
// green, red, 255: the layout of an X8R8G8B8 texture, so a screen copies
// them row by row. Frames are fetched by index; asking for the following
// frames decodes forward, asking for an earlier one seeks back.
class VideoReader {
  public:
    VideoReader();
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    // Opens path, closing whatever was open before.
    VideoOpenResult Open(const std::string& path);
    // Releases the file and the decoder; harmless when nothing is open.
    void Close();
    bool IsOpen() const;

    // The stream's frame size in pixels; 0 when nothing is open.
    int Width() const;
    int Height() const;
    // Frames per second as rate / scale (both non-zero while open).
    uint32_t Rate() const;
    uint32_t Scale() const;
    // Number of frames the file announces.
    uint32_t Length() const;

    // The picture shown at frame index: Height() rows of Pitch() bytes,
    // valid until the next GetFrame, Open or Close. Null when the frame
    // cannot be delivered (past the end, damaged or missing data, nothing
    // open). Where the file leaves out frames, an index between two
    // decoded frames gives the later one.
    const uint8_t* GetFrame(uint32_t index);
    // Bytes from one row to the next: Width() x 4.
    int Pitch() const;

    // Why the last Open or GetFrame failed, for diagnostics.
    const std::string& ErrorText() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
    std::string error_;
};

}  // namespace platform
