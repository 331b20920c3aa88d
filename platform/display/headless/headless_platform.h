// Setting up the headless display for a test and moving its time.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/headless/headless_driver.h"

namespace headless {

// The platform layer's one reset for tests: no windows, classes, timers, GDI objects or
// input state, and a fresh headless display of the given size at the start of its clock.
HeadlessDriver& ResetPlatform(SIZE screen = SIZE{1024, 768});
// The headless display in use (ResetPlatform must have installed it).
HeadlessDriver& Driver();

std::uint64_t Now();
// Moves the clock without handling any message: timers that fall due wait for a loop.
void AdvanceClock(std::uint64_t milliseconds);
// Handles everything waiting (PumpMessages), then moves the clock from one due timer to the
// next, handling what each brings, until milliseconds have passed. Throws Stalled when
// something keeps asking for work at one moment.
void RunFor(std::uint64_t milliseconds);
// Handles everything that is waiting now; returns how many messages that was.
int Pump();

// Runs whenever a message loop finds its queue empty (see platform/user/idle_hook.h).
void SetIdleHook(std::function<void()> hook);

}  // namespace headless
