/*
 * Test entry points around the headless driver: resetting the platform state and installing a
 * fresh driver, reaching the installed one, and moving its virtual clock while pumping messages so
 * timers run in deadline order.
 */
#include "platform/display/headless/headless_platform.h"

#include <memory>

#include "platform/gdi/gdi_objects.h"
#include "platform/user/idle_hook.h"
#include "platform/user/message_loop.h"
#include "platform/user/timer.h"
#include "platform/user/user_reset.h"

namespace headless {

namespace {

// RunFor gives up after this many steps at one moment: a timer of the minimum period over a
// whole day of virtual time takes fewer.
constexpr int kMaxSteps = 10'000'000;

}  // namespace

HeadlessDriver& ResetPlatform(SIZE screen) {
    ResetUserState();
    SetIdleHook(nullptr);
    GdiReset();
    auto driver = std::make_unique<HeadlessDriver>(screen);
    HeadlessDriver& installed = *driver;
    // The display takes ownership, so the reference is taken before the move.
    InstallDisplay(std::move(driver));
    return installed;
}

HeadlessDriver& Driver() {
    auto* driver = dynamic_cast<HeadlessDriver*>(&Display());
    if (!driver) {
        throw Stalled("the headless display is not installed: call headless::ResetPlatform");
    }
    return *driver;
}

std::uint64_t Now() {
    return Driver().Time().NowMilliseconds();
}

void AdvanceClock(std::uint64_t milliseconds) {
    Driver().Time().Advance(milliseconds);
}

int Pump() {
    return PumpMessages();
}

void RunFor(std::uint64_t milliseconds) {
    // end is fixed once. Example: with timers due at +10 and +25, RunFor(20) pumps, advances to 10
    // and pumps, then finds 25 past 20, so it advances to 20 and pumps once more. Every pass
    // counts as a step, including one that advances to the current moment.
    std::uint64_t end = Now() + milliseconds;
    for (int step = 0; step < kMaxSteps; ++step) {
        Pump();
        auto next = NextTimerDeadline();
        if (!next || *next > end) {
            Driver().Time().AdvanceTo(end);
            Pump();
            return;
        }
        Driver().Time().AdvanceTo(*next);
    }
    throw Stalled("RunFor: timers keep falling due without time passing");
}

// Qualified so that it reaches the platform's setter; an unqualified call here would find this
// function again.
void SetIdleHook(std::function<void()> hook) {
    ::SetIdleHook(std::move(hook));
}

}  // namespace headless
