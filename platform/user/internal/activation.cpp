/*
 * Keeps the active top-level window in the shared UserState and sends the activation messages when
 * it changes. ActivateWindow stores the new window in user.active before it tells the old one, so
 * a handler that re-enters sees the new state and can override it. ActivateAnotherThan picks a
 * successor and hands it to ActivateWindow, or calls DeactivateAll when none qualifies. Both paths
 * end in DropFocusOutside, which takes away a focus that no longer lies in the active window.
 */
#include "platform/user/internal/activation.h"

#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_stack.h"
#include "platform/user/message_loop.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"

namespace {

// A window qualifies only if it exists and is not the one leaving. It must also not be being
// destroyed, and must be top-level, visible, enabled, not minimized and without WS_EX_NOACTIVATE.
bool CanActivate(const Window* w, HWND leaving) {
    return w && w->handle != leaving && !w->destroying && w->IsTopLevel() &&
           (w->style & WS_VISIBLE) && !(w->style & (WS_DISABLED | WS_MINIMIZE)) &&
           !(w->exStyle & WS_EX_NOACTIVATE);
}

WPARAM ActivateParam(WORD how, HWND window) {
    Window* w = FindWindowObject(window);
    // The high word of WM_ACTIVATE's wParam is 1 for a minimized window; for example, WA_INACTIVE
    // on a minimized window gives MAKEWPARAM(WA_INACTIVE, 1).
    WORD minimized = (w && (w->style & WS_MINIMIZE)) ? 1 : 0;
    return MAKEWPARAM(how, minimized);
}

void Deactivate(HWND old, HWND next) {
    // An old window that FindWindowObject cannot find gets no messages.
    if (!FindWindowObject(old)) {
        return;
    }
    SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(old, WM_ACTIVATE, ActivateParam(WA_INACTIVE, old), reinterpret_cast<LPARAM>(next));
}

// The focus belongs inside the active window.
void DropFocusOutside(HWND active) {
    UserState& user = User();
    Window* focus = FindWindowObject(user.focus);
    if (!focus) {
        // A focus handle that no longer names a window is simply cleared.
        user.focus = nullptr;
        return;
    }
    Window* activeWindow = FindWindowObject(active);
    if (activeWindow && focus->TopLevel() == activeWindow) {
        return;
    }
    HWND old = user.focus;
    SendMessageA(old, WM_KILLFOCUS, 0, 0);
    // A WM_KILLFOCUS handler may move the focus itself; only a focus still on the old window is
    // cleared, so a focus the handler set is kept.
    if (user.focus == old) {
        user.focus = nullptr;
    }
}

}  // namespace

void ActivateWindow(HWND window, WORD how, bool raise) {
    UserState& user = User();
    Window* w = FindWindowObject(window);
    if (!w || !w->IsTopLevel() || w->destroying) {
        return;
    }
    // From here on the object's own handle is used, so comparisons with user.active match what is
    // stored.
    window = w->handle;
    // Raising happens before the already-active check, so an active window is still brought to the
    // top.
    if (raise) {
        PlaceInStack(w->parent, w, HWND_TOP);
        TellDisplayStacking();
    }
    HWND old = user.active;
    if (old == window) {
        return;
    }
    // This is set before the old window is told, so a deactivation handler that activates another
    // window wins and the check below stops this call.
    user.active = window;
    Deactivate(old, window);
    if (user.active != window || !FindWindowObject(window)) {
        return;  // a deactivation handler activated something else
    }
    SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(window, WM_ACTIVATE, ActivateParam(how, window), reinterpret_cast<LPARAM>(old));
    // user.active is passed rather than window, in case a WM_ACTIVATE handler changed it.
    DropFocusOutside(user.active);
}

void ActivateAnotherThan(HWND leaving) {
    UserState& user = User();
    Window* left = FindWindowObject(leaving);
    if (!left || user.active != left->handle) {
        return;
    }
    // The owner is tried first; CanActivate also rejects a null owner.
    Window* next = FindWindowObject(left->owner);
    if (!CanActivate(next, left->handle)) {
        next = nullptr;
        // The desktop's children are walked in their stored order, and the first that qualifies
        // wins.
        for (Window* candidate : user.windows.Desktop()->children) {
            if (CanActivate(candidate, left->handle)) {
                next = candidate;
                break;
            }
        }
    }
    if (next) {
        ActivateWindow(next->handle, WA_ACTIVE, false);
        return;
    }
    DeactivateAll();
}

void DeactivateAll() {
    UserState& user = User();
    HWND old = user.active;
    // Cleared before Deactivate, so WM_ACTIVATE handlers already see no active window.
    user.active = nullptr;
    Deactivate(old, nullptr);
    DropFocusOutside(nullptr);
}
