#include "platform/display/x11/x11_event_times.h"

namespace x11 {

namespace {

// An event read later than this after it happened is taken as happening now: the two clocks
// have drifted apart, or the program was stopped; both would make nonsense of the stamps.
constexpr std::uint64_t kLongestDelayMs = 60 * 1000;

}  // namespace

std::uint64_t EventTimes::OnClock(Time serverTime, std::uint64_t now) {
    if (serverTime == CurrentTime) {
        return now;
    }
    auto stamp = static_cast<std::uint32_t>(serverTime);
    if (anchored_) {
        // Unsigned: the server's time wraps every 49 days.
        std::uint64_t when = clockAnchor_ + static_cast<std::uint32_t>(stamp - serverAnchor_);
        if (when <= now && now - when <= kLongestDelayMs) {
            return when;
        }
    }
    // The first event, or one that would be in the future (the first was read late): this
    // one happened now, and the others are counted from it. The anchor only ever moves toward
    // the least delay, so the stamps come as close to the truth as the reading allows.
    anchored_ = true;
    serverAnchor_ = stamp;
    clockAnchor_ = now;
    return now;
}

}  // namespace x11
