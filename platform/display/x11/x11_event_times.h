// When the server's input events happened, on the display's clock. The server stamps each
// event as it happens, in milliseconds of its own that wrap at 32 bits; the window layer tells
// double-clicks by these times, so two presses are judged by when the user made them, not by
// when a busy program came to read them.
#pragma once

#include <cstdint>

#include "platform/display/x11/x11_connection.h"

namespace x11 {

class EventTimes {
public:
    // serverTime on the clock whose time is now (CurrentTime: an event without a stamp).
    std::uint64_t OnClock(Time serverTime, std::uint64_t now);

private:
    bool anchored_ = false;
    std::uint32_t serverAnchor_ = 0;
    std::uint64_t clockAnchor_ = 0;
};

}  // namespace x11
