#pragma once
#include <cstdint>

namespace platform {
class Clock;
class DebugSink;
}  // namespace platform

// The program's one clock: milliseconds since Start, and frames per second.
class Timer {
  public:
    Timer(platform::Clock& clock, platform::DebugSink* debug = nullptr);
    void Start();
    int32_t ElapsedMs();
    int32_t Tick();
    // Gives the processor away for about ms milliseconds, for waits that
    // draw nothing; a test's clock moves on by as much instead.
    void Sleep(int ms);

    double secondsPerTick = 0.0;
    int64_t ticksPerSecond = 0;
    int64_t windowStart = 0;
    int32_t fps = 0;
    int32_t frameCount = 0;
    int64_t startCount = 0;

  private:
    platform::Clock& clock_;
    platform::DebugSink* debug_;
};
