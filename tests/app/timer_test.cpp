#include "engine/app/timer.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/clock.h"
#include "platform/message_box.h"

TEST(Timer, ElapsedMsTruncatesFromStart) {
    platform::FakeClock clock(1000000);
    clock.Set(5000000);
    Timer timer(clock);
    // Before Start the count starts at counter value 0.
    EXPECT_EQ(timer.ElapsedMs(), 5000);
    timer.Start();
    EXPECT_EQ(timer.ElapsedMs(), 0);
    clock.Advance(1500);  // 1.5 ms
    EXPECT_EQ(timer.ElapsedMs(), 1);
    clock.Advance(998500);
    EXPECT_EQ(timer.ElapsedMs(), 1000);
}

TEST(Timer, WholeMillisecondsReadWhole) {
    for (int64_t frequency : {int64_t{1000000}, int64_t{1000000000}, int64_t{3579545}}) {
        platform::FakeClock clock(frequency);
        clock.Set(1);
        Timer timer(clock);
        timer.Start();
        for (int ms = 1; ms <= 20000; ++ms) {
            clock.Set(1 + ms * frequency / 1000 + (ms * frequency % 1000 != 0));
            ASSERT_EQ(timer.ElapsedMs(), ms) << frequency;
        }
    }
}

TEST(Timer, ElapsedMsWrapsLikeATickCountAndSpansStayRight) {
    // Past 2^31 ms the reading goes negative, at 2^32 ms it starts again from
    // 0; the span between two readings is right across both.
    struct Case {
        int64_t ms;       // run time of the first reading
        int32_t reading;  // what it reads
        int32_t stepMs;   // run time to the second reading
    };
    const Case cases[] = {
        {(int64_t{1} << 31) - 1, INT32_MAX, 1},
        {(int64_t{1} << 31) - 10, INT32_MAX - 9, 500},
        {(int64_t{1} << 32) - 1, -1, 1},
        {(int64_t{1} << 32) - 300, -300, 4000},
        {int64_t{200} * 86400000,
         static_cast<int32_t>(int64_t{200} * 86400000 % (int64_t{1} << 32)), 17},
    };
    for (int64_t frequency : {int64_t{1000000}, int64_t{1000000000}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.ms);
            platform::FakeClock clock(frequency);
            clock.Set(12345);
            Timer timer(clock);
            timer.Start();
            // Just short of the next whole millisecond: still this one.
            clock.Set(12345 + c.ms * (frequency / 1000) + frequency / 1000 - 1);
            const int32_t first = timer.ElapsedMs();
            EXPECT_EQ(first, c.reading) << frequency;
            clock.Advance(c.stepMs * (frequency / 1000));
            EXPECT_EQ(MsBetween(first, timer.ElapsedMs()), static_cast<uint32_t>(c.stepMs));
        }
    }
}

TEST(Timer, CountsFramesInOneSecondWindows) {
    platform::FakeClock clock(60000);  // 1000 counts per frame at 60 fps
    clock.Set(1000000000);
    Timer timer(clock);
    timer.Start();
    EXPECT_EQ(timer.Tick(), 1);  // the first tick closes the window begun at 0
    for (int window = 0; window < 3; ++window) {
        for (int i = 1; i < 60; ++i) {
            clock.Advance(1000);
            EXPECT_EQ(timer.Tick(), window == 0 ? 1 : 60);
        }
        clock.Advance(1000);
        EXPECT_EQ(timer.Tick(), 60) << "the 60th tick closes the window";
    }
}

TEST(Timer, StaleWindowAfterAPauseCountsTheFewFramesBeforeIt) {
    platform::FakeClock clock(1000);
    clock.Set(100000);
    Timer timer(clock);
    timer.Tick();
    clock.Advance(100);
    timer.Tick();
    clock.Advance(100);
    timer.Tick();
    clock.Advance(60000);  // a minute without frames
    EXPECT_EQ(timer.Tick(), 3);
}

TEST(Timer, WithoutACounter) {
    platform::FakeClock clock(0);
    platform::RecordingDebugSink debug;
    Timer timer(clock, &debug);
    timer.Start();
    EXPECT_EQ(timer.ElapsedMs(), 0);  // no division by zero
    EXPECT_EQ(timer.Tick(), 0);       // the counter reads 0
    ASSERT_EQ(debug.notes.size(), 1u);
    EXPECT_EQ(debug.notes[0], "System does not support high resolution timers\n");
    EXPECT_EQ(timer.frameCount, 0);
}
