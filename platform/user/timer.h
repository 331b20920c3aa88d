// Timers: WM_TIMER when a period has passed and nothing else is waiting. A timer that is late
// still gives one WM_TIMER, not one per period missed.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/win_types.h"

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// The shortest period; shorter ones are raised to it.
constexpr UINT USER_TIMER_MINIMUM = 10;

// Starts, or restarts with the new period, timer id of the window. With a procedure,
// DispatchMessageA calls it instead of the window procedure. A null window gets a fresh id,
// which is returned. Returns 0 on failure.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);
// Milliseconds on the display's clock; wraps after 49.7 days.
DWORD GetTickCount();

// When, on the display's clock, the next timer is due; none without timers. For displays and
// tests that move time forward from one timer to the next.
std::optional<std::uint64_t> NextTimerDeadline();
