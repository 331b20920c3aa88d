// The keyboard focus and the active window.
#include "platform/user/input.h"
#include "platform/user/internal/activation.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/window_messages.h"

HWND SetFocus(HWND window) {
    UserState& user = User();
    // previous is null when the stored focus window no longer exists.
    HWND previous = FindWindowObject(user.focus) ? user.focus : nullptr;
    // A null window clears the focus; the old window gets WM_KILLFOCUS naming no successor.
    if (!window) {
        user.focus = nullptr;
        if (previous) {
            SendMessageA(previous, WM_KILLFOCUS, 0, 0);
        }
        return previous;
    }
    Window* w = FindWindowObject(window);
    if (!w || w->IsDesktop()) {
        return nullptr;
    }
    window = w->handle;
    if (window == previous) {
        return previous;
    }
    HWND top = w->TopLevel()->handle;
    if (user.active != top) {
        // Activation can move the focus itself, for example when a dialog restores its saved
        // control, or it can destroy the target; either way there is nothing left to do.
        ActivateWindow(top, WA_ACTIVE, true);
        if (!FindWindowObject(window) || user.focus == window) {
            return previous;
        }
    }
    // Read again after activation, since activating may have changed the focus.
    HWND losing = FindWindowObject(user.focus) ? user.focus : nullptr;
    if (losing) {
        SendMessageA(losing, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    // The WM_KILLFOCUS handler can destroy the window that was to get the focus.
    if (!FindWindowObject(window)) {
        return previous;
    }
    // Stored before WM_SETFOCUS so that GetFocus inside the handler already returns the new
    // window.
    user.focus = window;
    SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(losing), 0);
    return previous;
}

HWND GetFocus() {
    UserState& user = User();
    return FindWindowObject(user.focus) ? user.focus : nullptr;
}

HWND SetActiveWindow(HWND window) {
    UserState& user = User();
    HWND previous = FindWindowObject(user.active) ? user.active : nullptr;
    Window* w = FindWindowObject(window);
    if (w && !w->IsDesktop()) {
        ActivateWindow(w->TopLevel()->handle, WA_ACTIVE, true);
    }
    return previous;
}

HWND GetActiveWindow() {
    UserState& user = User();
    return FindWindowObject(user.active) ? user.active : nullptr;
}

HWND GetForegroundWindow() {
    // No separate foreground state is kept; the active window stands for it.
    return GetActiveWindow();
}

BOOL SetForegroundWindow(HWND window) {
    Window* w = FindWindowObject(window);
    if (!w || w->IsDesktop()) {
        return FALSE;
    }
    SetActiveWindow(window);
    return TRUE;
}
