/*
 * Gives both clocks their time: the real one reads steady_clock, and the virtual one moves only
 * when told.
 */
#include "platform/display/clock.h"

#include <chrono>

std::uint64_t MonotonicClock::NowMilliseconds() const {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void VirtualClock::AdvanceTo(std::uint64_t moment) {
    if (moment > now_) {
        now_ = moment;
    }
}
