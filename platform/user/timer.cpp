/*
 * Public timer calls that resolve the window, then pass the work to the timer table in the user
 * state, stamping each change with the display clock's current time.
 */
#include "platform/user/timer.h"

#include "platform/display/display_driver.h"
#include "platform/user/internal/user_state.h"

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC procedure) {
    UserState& user = User();
    if (window) {
        Window* w = FindWindowObject(window);
        if (!w) {
            return 0;
        }
        window = w->handle;
    } else {
        // A thread timer ignores the id passed in and takes one from the table, and that id is
        // returned.
        id = user.timers.FreshThreadTimerId();
    }
    user.timers.Set(window, id, periodMs, procedure, Display().GetClock().NowMilliseconds());
    // A window timer with id 0 still reports success, as 1.
    return window ? (id != 0 ? id : 1) : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    if (window) {
        Window* w = FindWindowObject(window);
        if (!w) {
            return FALSE;
        }
        window = w->handle;
    }
    return User().timers.Kill(window, id) ? TRUE : FALSE;
}

DWORD GetTickCount() {
    return static_cast<DWORD>(Display().GetClock().NowMilliseconds());
}

std::optional<std::uint64_t> NextTimerDeadline() {
    return User().timers.NextDeadline();
}
