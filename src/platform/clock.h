#pragma once
#include <cstdint>

namespace platform {

// The high-resolution counter the Timer reads.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t Counter() = 0;    // current counter value
    virtual int64_t Frequency() = 0;  // counts per second; 0 when there is no counter
    virtual void Sleep(int ms) = 0;
};

// The real counter: steady_clock in nanoseconds.
class SteadyClock : public Clock {
  public:
    int64_t Counter() override;
    int64_t Frequency() override { return 1000000000; }
    void Sleep(int ms) override;
};

// A clock that only moves when told to; Sleep advances it, so that waits on
// the timer end in tests.
class FakeClock : public Clock {
  public:
    explicit FakeClock(int64_t frequency = 1000000) : frequency_(frequency) {}
    int64_t Counter() override { return counter_; }
    int64_t Frequency() override { return frequency_; }
    void Sleep(int ms) override { AdvanceMs(ms); }

    void Set(int64_t counter) { counter_ = counter; }
    void Advance(int64_t counts) { counter_ += counts; }
    void AdvanceMs(double ms) { counter_ += static_cast<int64_t>(ms * frequency_ / 1000.0); }
    int64_t Peek() const { return counter_; }

  private:
    int64_t counter_ = 0;
    int64_t frequency_;
};

}  // namespace platform
