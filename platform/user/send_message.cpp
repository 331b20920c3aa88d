/*
 * Delivers window messages. A send calls the target's window procedure directly and returns its
 * result. A post appends an MSG, stamped with the tick count and cursor position, to the shared
 * posted list. PostQuitMessage only records flags in the user state. HWND_BROADCAST fans a send or
 * post out to each top-level window, meaning each child of the desktop.
 */
#include <vector>

#include "platform/user/internal/user_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/timer.h"

namespace {

std::vector<HWND> TopLevelWindows() {
    // Handles are copied first, so a procedure that creates or destroys windows mid-broadcast does
    // not disturb the list being walked.
    std::vector<HWND> handles;
    for (const Window* w : User().windows.Desktop()->children) {
        handles.push_back(w->handle);
    }
    return handles;
}

}  // namespace

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == HWND_BROADCAST) {
        for (HWND top : TopLevelWindows()) {
            SendMessageA(top, message, wParam, lParam);
        }
        // A broadcast send discards the individual results.
        return 0;
    }
    Window* w = FindWindowObject(window);
    if (!w) {
        return 0;
    }
    return w->proc(w->handle, message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    UserState& user = User();
    if (window == HWND_BROADCAST) {
        for (HWND top : TopLevelWindows()) {
            PostMessageA(top, message, wParam, lParam);
        }
        return TRUE;
    }
    // A null window is queued as is, as a message with no window.
    if (window) {
        Window* w = FindWindowObject(window);
        if (!w) {
            return FALSE;
        }
        window = w->handle;
    }
    user.posted.push_back(MSG{window, message, wParam, lParam, GetTickCount(), user.cursorPos});
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    // Nothing is queued; only the flag and exit code are stored.
    User().quitPosted = true;
    User().quitCode = exitCode;
}
