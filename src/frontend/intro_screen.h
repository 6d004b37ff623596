#pragma once
#include <cstdint>
#include <memory>

#include "engine/app/screen.h"
#include "engine/media/video_stream.h"

class Texture;

// The intro video, full screen and in real time, while the menu music
// starts. Escape or the mouse button skips it; either way the language
// screen follows.
class IntroScreen : public Screen {
  public:
    // The frame occupies the texture's top-left corner.
    static constexpr int kTextureSize = 512;
    static constexpr int kFrameWidth = 400;
    static constexpr int kFrameHeight = 300;

    // The parts of the stream header the playback uses.
    struct StreamInfo {
        uint32_t rate = 0;
        uint32_t scale = 0;
        uint32_t length = 0;
    };

    IntroScreen();
    ~IntroScreen() override;
    void Enter() override;
    int Update() override;
    bool Render() override;
    void LoadResources() override;
    void FreeResources() override;

    // Copies the frame that is due now into videoTexture; false when the
    // video is over or no frame can be shown.
    bool NextFrame();

    std::unique_ptr<Texture> videoTexture;
    std::unique_ptr<VideoStream> videoStream;
    StreamInfo streamInfo;
    // Timer::ElapsedMs at the run's first NextFrame: the video starts
    // with its first shown frame, not while it loads.
    bool started = false;
    int32_t startMs = 0;

  private:
    void ReleaseVideo();
};
