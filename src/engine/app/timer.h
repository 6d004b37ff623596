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
    // Milliseconds since Start, modulo 2^32: take spans with MsBetween.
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

// The milliseconds from one ElapsedMs reading to a later one, right also when
// the count has wrapped in between (unsigned arithmetic is modulo 2^32).
inline uint32_t MsBetween(int32_t earlier, int32_t later) {
    return static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier);
}
