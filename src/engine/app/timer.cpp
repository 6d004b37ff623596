#include "engine/app/timer.h"

#include "platform/clock.h"
#include "platform/message_box.h"

Timer::Timer(platform::Clock& clock, platform::DebugSink* debug) : clock_(clock), debug_(debug) {
    ticksPerSecond = clock_.Frequency();
    // Without a counter the elapsed time stays 0 instead of dividing by zero.
    secondsPerTick = ticksPerSecond > 0 ? 1.0 / static_cast<double>(ticksPerSecond) : 0.0;
}

void Timer::Start() {
    startCount = clock_.Counter();
}

int32_t Timer::ElapsedMs() {
    int64_t diff = clock_.Counter() - startCount;
    if (ticksPerSecond <= 0) return 0;
    // Divided by the frequency rather than multiplied by secondsPerTick: the
    // rounded reciprocal reads a whole millisecond one short about every
    // fourth time (7 ms at 1 MHz gave 6), and a frame time of 16 ms as 15.
    return static_cast<int32_t>(static_cast<double>(diff) * 1000.0 /
                                static_cast<double>(ticksPerSecond));
}

void Timer::Sleep(int ms) {
    clock_.Sleep(ms);
}

int32_t Timer::Tick() {
    int64_t now = clock_.Counter();
    if (now == 0) {
        if (debug_) debug_->Write("System does not support high resolution timers\n");
        return 0;
    }
    ++frameCount;
    if (now - windowStart >= ticksPerSecond) {
        fps = frameCount;
        frameCount = 0;
        windowStart = now;
    }
    return fps;
}
