// The server's event stamps on the display's clock: a stamp counts from the least delay seen,
// across the wrap of the server's 32-bit milliseconds, and never lies in the future.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/display/x11/x11_event_times.h"

namespace {

struct Event {
    unsigned long serverTime;  // as the server stamped it
    std::uint64_t readAt;      // the clock when the display read it
    std::uint64_t expected;    // when it happened, on the clock
};

struct Case {
    const char* name;
    std::vector<Event> events;
};

TEST(X11EventTimes, StampsOnTheDisplaysClock) {
    const Case cases[] = {
        {"read at once", {{1000, 50000, 50000}, {1400, 50400, 50400}}},
        {"the second read late: when it was made", {{1000, 50000, 50000}, {1100, 50900, 50100}}},
        {"both read together: still apart", {{1000, 50000, 50000}, {1700, 50000, 50000}}},
        {"the first read late: the later one moves the count back",
         {{1000, 50700, 50700}, {1100, 50100, 50100}, {1200, 50200, 50200}}},
        {"across the wrap of the server's time",
         {{0xFFFFFF00ul, 50000, 50000}, {0x00000044ul, 50324, 50324}}},
        {"stopped for minutes: counted again from now",
         {{1000, 50000, 50000}, {2000, 250000, 250000}, {2100, 250100, 250100}}},
        {"no stamp: now", {{1000, 50000, 50000}, {0 /* CurrentTime */, 50123, 50123}}},
    };
    for (const Case& c : cases) {
        x11::EventTimes times;
        for (const Event& e : c.events) {
            EXPECT_EQ(times.OnClock(e.serverTime, e.readAt), e.expected)
                << c.name << ", server time " << e.serverTime;
        }
    }
}

}  // namespace
