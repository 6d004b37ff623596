/*
 * Plays a video by copying the frame due at the present moment into a texture and drawing that
 * texture. LoadResources opens the stream and creates the texture; without them NextFrame reports
 * the end at once. Each Update copies a frame, and Render draws whatever was copied last. Frames
 * are picked by elapsed time, not counted, so a slow program skips frames instead of stretching
 * the video. A skip, the end of the video and a failed frame all lead to kToLanguage.
 */
#include "frontend/intro_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/base/error.h"
#include "engine/media/texture.h"
#include "engine/sound/sound_bank.h"

// Constructor and destructor are defined here because the header only forward declares Texture,
// and unique_ptr needs the whole type to delete it.
IntroScreen::IntroScreen() = default;

IntroScreen::~IntroScreen() {
    ReleaseVideo();
}

// Resets each pointer after releasing it, so LoadResources, FreeResources and the destructor can
// all call this, even twice in a row.
void IntroScreen::ReleaseVideo() {
    if (videoTexture) {
        videoTexture->Release();
        videoTexture.reset();
    }
    if (videoStream) {
        videoStream->Close();
        videoStream.reset();
    }
}

void IntroScreen::Enter() {
    BeginEnter();
    Application* app = Application::Instance();
    // Played once; the language screen and the menu take it over.
    if (app->musicOn && app->soundBank) app->soundBank->PlayMusic(0, false, 100);
}

void IntroScreen::LoadResources() {
    ReleaseVideo();
    const std::string path = basePath + "content/video/qorx_2.avi";
    videoStream = std::make_unique<VideoStream>();
    switch (videoStream->Open(path)) {
        case VideoOpenResult::Ok:
            break;
        case VideoOpenResult::NoVideoStream:
            throw Error("Could not get video stream from AVI file\"%s\".", path.c_str());
        case VideoOpenResult::NoDecoder:
            throw Error("Could not decompress video stream from AVI file \"%s\".\n", path.c_str());
        case VideoOpenResult::NoStreamHeader:
            throw Error("Could not obtain stream header information for \"%s\".\n", path.c_str());
    }
    streamInfo.rate = videoStream->Rate();
    streamInfo.scale = videoStream->Scale();
    streamInfo.length = videoStream->Length();
    // Without a frame rate no frame would ever be due.
    if (streamInfo.rate == 0 || streamInfo.scale == 0) {
        throw Error("Could not obtain stream header information for \"%s\".\n", path.c_str());
    }
    videoTexture = std::make_unique<Texture>();
    videoTexture->Create(kTextureSize, kTextureSize, kFormatX8R8G8B8);
}

void IntroScreen::FreeResources() {
    ReleaseVideo();
}

int IntroScreen::Update() {
    if (input->keys[dik::kEscape] == 1 || input->buttons[0] == 3) return kToLanguage;
    return NextFrame() ? kStay : kToLanguage;
}

bool IntroScreen::NextFrame() {
    if (!videoTexture || !videoStream || !timer) return false;
    int pitch = 0;
    // Once this succeeds, every way out of the method has to unlock the texture again. A null
    // result means there is nothing to unlock.
    uint8_t* texels = videoTexture->Lock(&pitch);
    // The copy writes 4 bytes a pixel: only a 32-bit texture takes it.
    if (!texels || !videoTexture->surface || videoTexture->surface->Format() != kFormatX8R8G8B8) {
        if (texels) videoTexture->Unlock();
        return false;
    }

    const int32_t now = timer->ElapsedMs();
    if (!started) {
        started = true;
        startMs = now;
    }
    // Exact frames per second (rate / scale), truncated to the frame due.
    const double elapsedMs = static_cast<double>(MsBetween(startMs, now));
    // With rate 30000 and scale 1001, 1000 ms give 29.97, so frame 29 is due. Working in double
    // keeps the product of time and rate from overflowing.
    const double due =
        std::floor(elapsedMs * streamInfo.rate / (static_cast<double>(streamInfo.scale) * 1000.0));
    // Frames are numbered from 0, so a due number equal to the length is already past the end. The
    // test also keeps the cast below in range.
    if (due >= streamInfo.length) {
        videoTexture->Unlock();
        return false;
    }
    const uint8_t* frame = videoStream->GetFrame(static_cast<uint32_t>(due));
    if (!frame) {
        // A damaged file: end the video as if it were over.
        videoTexture->Unlock();
        return false;
    }

    // Top-down BGRA rows into the texture's top-left corner, as much of the
    // frame as fits.
    const int rows = std::min({videoStream->Height(), videoTexture->height, kTextureSize});
    // pitch / 4 is the number of whole pixels in one texture row; without that limit a narrow
    // pitch would let a row run into the next.
    const int columns =
        std::min({videoStream->Width(), videoTexture->width, kTextureSize, pitch / 4});
    const int sourcePitch = videoStream->Pitch();
    for (int y = 0; y < rows; ++y) {
        // Frame and texture can have different row lengths in bytes, so each row start is worked
        // out from its own pitch.
        const uint8_t* from = frame + static_cast<size_t>(sourcePitch) * y;
        uint8_t* to = texels + static_cast<size_t>(pitch) * y;
        for (int x = 0; x < columns; ++x) {
            to[4 * x + 0] = from[4 * x + 0];
            to[4 * x + 1] = from[4 * x + 1];
            to[4 * x + 2] = from[4 * x + 2];
            // The X byte of X8R8G8B8 carries no colour, so it gets a fixed value instead of
            // whatever the frame holds there.
            to[4 * x + 3] = 0;
        }
    }
    videoTexture->Unlock();
    return true;
}

bool IntroScreen::Render() {
    if (!videoTexture) return false;
    // Keeps the rest of the 512 by 512 texture, which the frame does not cover, out of the
    // picture.
    Rect source = {0, 0, kFrameWidth, kFrameHeight};
    return videoTexture->Draw(&source, 0.0f, 0.0f, 2.0f, 1.0f, false, false);
}
