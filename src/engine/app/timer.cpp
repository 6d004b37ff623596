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
    const int64_t diff = clock_.Counter() - startCount;
    if (ticksPerSecond <= 0) return 0;
    // Whole milliseconds in integers: a reciprocal multiplied in floating
    // point reads a whole millisecond one short now and then (7 ms at 1 MHz
    // gave 6), and a double holds a nanosecond count exactly only for about
    // 104 days.
    const int64_t ms = diff / ticksPerSecond * 1000 + diff % ticksPerSecond * 1000 / ticksPerSecond;
    // Wraps modulo 2^32 like a tick count after 49.7 days (and reads
    // negative from 24.9 days on), so that the difference of two readings,
    // taken with MsBetween, stays right across the wrap.
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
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
