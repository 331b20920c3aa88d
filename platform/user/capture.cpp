/*
 * Keeps one mouse-capture window in the shared user state, tells the display driver when capture
 * starts and ends, and sends WM_CAPTURECHANGED to the window that loses it once the new holder is
 * recorded.
 */
#include "platform/display/display_driver.h"
#include "platform/user/input.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/window_messages.h"

HWND SetCapture(HWND window) {
    UserState& user = User();
    Window* w = FindWindowObject(window);
    // A stored handle whose window is gone counts as no capture.
    HWND previous = FindWindowObject(user.capture) ? user.capture : nullptr;
    // A null handle, a dead one or the desktop leaves capture as it was and only reports the
    // current holder.
    if (!w || w->IsDesktop()) {
        return previous;
    }
    user.capture = w->handle;
    if (!previous) {
        Display().SetPointerCaptured(true);
    }
    if (previous && previous != w->handle) {
        SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(w->handle));
    }
    return previous;
}

BOOL ReleaseCapture() {
    UserState& user = User();
    HWND previous = user.capture;
    user.capture = nullptr;
    if (previous) {
        Display().SetPointerCaptured(false);
    }
    if (FindWindowObject(previous)) {
        SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture() {
    UserState& user = User();
    return FindWindowObject(user.capture) ? user.capture : nullptr;
}
