// Visible and enabled.
#include "platform/user/input.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

namespace {

// True when handle is root itself or below it; false when root names no window.
bool Inside(HWND root, HWND handle) {
    Window* r = FindWindowObject(root);
    for (Window* w = FindWindowObject(handle); r && w; w = w->parent) {
        if (w == r) {
            return true;
        }
    }
    return false;
}

}  // namespace

BOOL IsWindowVisible(HWND window) {
    Window* w = FindWindowObject(window);
    return w && w->Visible();
}

BOOL IsWindowEnabled(HWND window) {
    Window* w = FindWindowObject(window);
    return w && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND window, BOOL enable) {
    Window* w = FindWindowObject(window);
    if (!w || w->IsDesktop()) {
        return FALSE;
    }
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // Nothing changes when the state already matches. For example, enabling an enabled window
    // gives FALSE == !TRUE, so it returns FALSE without sending WM_ENABLE.
    if (wasDisabled == !enable) {
        return wasDisabled;
    }
    if (!enable) {
        // A disabled window takes no input: it gives up any mouse mode it is in and the focus.
        SendMessageA(window, WM_CANCELMODE, 0, 0);
        // If WM_CANCELMODE destroyed the window, the function stops here.
        if ((w = FindWindowObject(window)) == nullptr) {
            return wasDisabled;
        }
        w->style |= WS_DISABLED;
        // The focus is dropped when it is on this window or any window below it.
        if (User().focus && Inside(window, User().focus)) {
            SetFocus(nullptr);
        }
    } else {
        w->style &= ~WS_DISABLED;
    }
    SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    // The result is the earlier disabled state, not success.
    return wasDisabled;
}
