#include "platform/user/internal/window_manager_events.h"

#include <vector>

#include "platform/user/internal/activation.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"

namespace {

Window* TopLevelNamed(HWND handle) {
    Window* w = FindWindowObject(handle);
    return w && w->IsTopLevel() && !w->destroying ? w : nullptr;
}

// The window manager has already put the window there: the layer takes the new place as if
// it had been asked for (WM_WINDOWPOSCHANGED, then WM_MOVE and WM_SIZE). The frame may have
// changed with it, so the client area is worked out anew.
void Moved(Window* w, const RECT& r) {
    SetWindowPos(w->handle, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// As the layer's own close box: a system command, which a dialog turns into IDCANCEL. A
// window that a modal dialog has disabled cannot be closed from its frame.
void CloseRequested(Window* w) {
    if (!(w->style & WS_DISABLED)) {
        PostMessageA(w->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

// A window disabled by a modal dialog passes the activation to the dialog it owns.
HWND EnabledPopupOf(Window* w) {
    if (!(w->style & WS_DISABLED)) {
        return w->handle;
    }
    for (Window* other : User().windows.Desktop()->children) {
        if (other->owner == w->handle && (other->style & WS_VISIBLE) &&
            !(other->style & WS_DISABLED)) {
            return other->handle;
        }
    }
    return nullptr;
}

// Each of the program's main windows (those with no owner) is closed as its user would close
// it, so the program's own shut-down runs; the quit then ends the loop even if one refuses.
void EndProgram() {
    std::vector<HWND> mainWindows;
    for (Window* w : User().windows.Desktop()->children) {
        if (!w->owner && !w->destroying) {
            mainWindows.push_back(w->handle);
        }
    }
    for (HWND window : mainWindows) {
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    PostQuitMessage(0);
}

}  // namespace

bool HandleWindowManagerEvent(const InputEvent& e) {
    if (e.kind == InputKind::EndProgram) {
        EndProgram();
        return true;
    }
    bool windowEvent = e.kind == InputKind::WindowMoved || e.kind == InputKind::WindowClose ||
                       e.kind == InputKind::WindowActivated ||
                       e.kind == InputKind::WindowDeactivated;
    if (!windowEvent) {
        return false;
    }
    Window* w = TopLevelNamed(e.window);
    if (!w) {
        return true;  // gone since the display saw it
    }
    switch (e.kind) {
        case InputKind::WindowMoved:
            Moved(w, e.rect);
            break;
        case InputKind::WindowClose:
            CloseRequested(w);
            break;
        case InputKind::WindowActivated:
            if (HWND target = EnabledPopupOf(w)) {
                ActivateWindow(target, WA_ACTIVE, true);
            }
            break;
        default:
            if (User().active == w->handle) {
                DeactivateAll();
            }
            break;
    }
    return true;
}

void TakeLockKeys(int lockKeys) {
    if (lockKeys < 0) {
        return;
    }
    KeyState& keys = User().keys;
    keys.SetToggled(VK_CAPITAL, (lockKeys & kCapsLockOn) != 0);
    keys.SetToggled(VK_NUMLOCK, (lockKeys & kNumLockOn) != 0);
    keys.SetToggled(VK_SCROLL, (lockKeys & kScrollLockOn) != 0);
}
