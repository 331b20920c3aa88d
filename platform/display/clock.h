// Where the window layer's time comes from: GetTickCount, message times, timer deadlines and
// double-click intervals all read one clock, so a test can move time instead of waiting.
#pragma once

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never goes backwards.
    virtual std::uint64_t NowMilliseconds() const = 0;
};

// The real monotonic clock, for a display that a person looks at.
class MonotonicClock : public Clock {
public:
    std::uint64_t NowMilliseconds() const override;
};

// Time that passes only when told to: fifteen minutes of timer ticks take no real time.
class VirtualClock : public Clock {
public:
    std::uint64_t NowMilliseconds() const override { return now_; }
    void Advance(std::uint64_t milliseconds) { now_ += milliseconds; }
    // Moves to a later moment; an earlier one is ignored, as time never goes backwards.
    void AdvanceTo(std::uint64_t moment);

private:
    // Not zero, so that a tick count of 0 never looks like "no time recorded yet".
    std::uint64_t now_ = 1000;
};
