#pragma once
#include "platform/video_reader.h"

// The first video stream of an AVI file, read frame by frame: the platform's
// reader, which the engine hands on unchanged (frames as top-down rows of
// blue, green, red, 255: the layout of an X8R8G8B8 texture).
using VideoStream = platform::VideoReader;
using VideoOpenResult = platform::VideoOpenResult;
