/*
 * Destroys windows in an order callers can observe. Owned top-level windows go first, then the
 * parent gets WM_PARENTNOTIFY, then the window is hidden, activation moves elsewhere, and capture
 * and focus are released. Last comes the tree walk that sends WM_DESTROY and WM_NCDESTROY and
 * frees each window's shared state. Any sent message can run window procedures, so every step
 * looks the window up again by handle instead of keeping a pointer, and child lists are copied to
 * handles before they are walked. The destroying flag makes a second DestroyWindow on the same
 * window return FALSE while the first is still running.
 */
#include <algorithm>
#include <vector>

#include "platform/display/display_driver.h"
#include "platform/user/input.h"
#include "platform/user/internal/activation.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_stack.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// Copies the handles so a loop can go on after callbacks destroy or reorder the windows it is
// walking.
std::vector<HWND> Handles(const std::vector<Window*>& windows) {
    std::vector<HWND> handles;
    for (const Window* w : windows) {
        handles.push_back(w->handle);
    }
    return handles;
}

// Walks up from the handle's window through its parents, so the root itself also counts as
// contained.
bool Contains(Window* root, HWND handle) {
    for (Window* w = FindWindowObject(handle); w; w = w->parent) {
        if (w == root) {
            return true;
        }
    }
    return false;
}

// The window stops holding the focus and the capture before it hears WM_DESTROY.
void LetGoOfInput(HWND handle) {
    UserState& user = User();
    Window* root = FindWindowObject(handle);
    if (root && user.capture && Contains(root, user.capture)) {
        ReleaseCapture();
    }
    // Looked up again after ReleaseCapture rather than reusing the earlier pointer.
    root = FindWindowObject(handle);
    if (root && user.focus && Contains(root, user.focus)) {
        HWND old = user.focus;
        // The focus is cleared before WM_KILLFOCUS goes out, so code run by that message already
        // sees no focused window.
        user.focus = nullptr;
        SendMessageA(old, WM_KILLFOCUS, 0, 0);
    }
}

// Removes the window from all shared state: its timers, its queued posted messages, its display
// window, owner links, the active, focus, capture and last-press records, its menu bar, its class
// count, its stacking place and its table entry. DestroyTree calls it only after the window's
// children are freed.
void Free(Window* w) {
    UserState& user = User();
    user.timers.KillAllOf(w->handle);
    auto& posted = user.posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(),
                                [&](const MSG& m) { return m.hwnd == w->handle; }),
                 posted.end());
    if (w->IsTopLevel()) {
        Display().DestroyTopLevel(w->handle);
    }
    // Owner links are cleared only on the desktop's direct children, the top-level windows.
    for (Window* other : user.windows.Desktop()->children) {
        if (other->owner == w->handle) {
            other->owner = nullptr;
        }
    }
    if (user.active == w->handle) {
        user.active = nullptr;
    }
    if (user.focus == w->handle) {
        user.focus = nullptr;
    }
    if (user.capture == w->handle) {
        user.capture = nullptr;
        Display().SetPointerCaptured(false);
    }
    if (user.lastPress.window == w->handle) {
        user.lastPress.valid = false;
    }
    if (w->menu && !(w->style & WS_CHILD)) {
        user.menuState.menus.Destroy(w->menu);  // a window's menu bar goes with it
    }
    --w->windowClass->windowCount;
    RemoveFromStack(w);
    user.windows.Erase(w);
}

// WM_DESTROY on the way down the tree, WM_NCDESTROY on the way up; each window is freed after
// its children.
void DestroyTree(HWND handle) {
    Window* w = FindWindowObject(handle);
    if (!w) {
        return;
    }
    // Also set here so that children reached through the tree refuse DestroyWindow while they are
    // being torn down.
    w->destroying = true;
    SendMessageA(handle, WM_DESTROY, 0, 0);
    // If the WM_DESTROY handler already destroyed the window, its children and WM_NCDESTROY are
    // skipped.
    if ((w = FindWindowObject(handle)) == nullptr) {
        return;
    }
    for (HWND child : Handles(w->children)) {
        DestroyTree(child);
    }
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    // Free is skipped when the window vanished during WM_NCDESTROY.
    if ((w = FindWindowObject(handle)) != nullptr) {
        Free(w);
    }
}

}  // namespace

BOOL DestroyWindow(HWND handle) {
    UserState& user = User();
    Window* w = FindWindowObject(handle);
    if (!w || w->IsDesktop() || w->destroying) {
        return FALSE;
    }
    // From here on, the handle stored in the window is used for every lookup.
    handle = w->handle;
    w->destroying = true;
    // Owned windows go first, as they cannot outlive their owner.
    if (w->IsTopLevel()) {
        // Each owned window is destroyed completely, including its own owned windows, before the
        // owner goes on.
        for (HWND owned : Handles(user.windows.Desktop()->children)) {
            Window* o = FindWindowObject(owned);
            if (o && o->owner == handle) {
                DestroyWindow(owned);
            }
        }
    }
    // Destroying an owned window may already have destroyed this one, which still counts as
    // success.
    if ((w = FindWindowObject(handle)) == nullptr) {
        return TRUE;
    }
    if (!w->IsTopLevel() && !(w->exStyle & WS_EX_NOPARENTNOTIFY)) {
        // The low word of wParam is WM_DESTROY and the high word is the child's id cut to 16 bits.
        SendMessageA(w->parent->handle, WM_PARENTNOTIFY,
                     MAKEWPARAM(WM_DESTROY, static_cast<WORD>(w->id)),
                     reinterpret_cast<LPARAM>(handle));
    }
    if ((w = FindWindowObject(handle)) != nullptr && (w->style & WS_VISIBLE)) {
        SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Activation moves away before input is released and the tree is destroyed.
    ActivateAnotherThan(handle);
    LetGoOfInput(handle);
    DestroyTree(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle) {
    return FindWindowObject(handle) != nullptr;
}
