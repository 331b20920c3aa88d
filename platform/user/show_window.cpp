// ShowWindow and the minimized and maximized states.
#include "platform/user/internal/activation.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/internal/window_pos_flags.h"
#include "platform/user/message_loop.h"
#include "platform/user/rect_functions.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"

namespace {

// These flags keep the window where it is and leave z-order and activation alone.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE;
constexpr UINT kQuietly = SWP_NOZORDER | SWP_NOACTIVATE;

void MoveTo(HWND handle, const RECT& r) {
    // SWP_FRAMECHANGED makes the frame and client area be laid out again for the new state.
    SetWindowPos(handle, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 kQuietly | SWP_FRAMECHANGED);
}

void Minimize(HWND handle) {
    Window* w = FindWindowObject(handle);
    if (w->style & WS_MINIMIZE) {
        return;
    }
    // The normal rect is saved only from the normal state. Minimizing a maximized window keeps the
    // rect it had before maximizing, so a later restore returns there.
    if (!(w->style & WS_MAXIMIZE)) {
        w->normalRect = w->rect;
    }
    w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
    TellDisplayShown(w);
    // The window's rect is not changed here, and WM_SIZE carries no size in lParam.
    SendMessageA(handle, WM_SIZE, SIZE_MINIMIZED, 0);
}

// A maximized window fills the screen with its frame just outside it.
void Maximize(HWND handle) {
    Window* w = FindWindowObject(handle);
    if (w->style & WS_MAXIMIZE) {
        return;
    }
    if (!(w->style & WS_MINIMIZE)) {
        w->normalRect = w->rect;
    }
    bool wasMinimized = (w->style & WS_MINIMIZE) != 0;
    w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    // A child window fills its parent's client area instead of the screen.
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (!w->IsTopLevel()) {
        r = RECT{0, 0, w->parent->client.right - w->parent->client.left,
                 w->parent->client.bottom - w->parent->client.top};
    }
    int frame = LayoutFrameAt(w, 0, 0).frame;
    // Every side grows by the frame width so the frame lies just beyond the edges. For example, an
    // 800x600 screen with a frame of 4 gives {-4,-4,804,604}.
    InflateRect(&r, frame, frame);
    if (wasMinimized) {
        TellDisplayShown(w);
    }
    MoveTo(handle, r);
}

void Restore(HWND handle) {
    Window* w = FindWindowObject(handle);
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        return;
    }
    bool wasMinimized = (w->style & WS_MINIMIZE) != 0;
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    RECT target = w->normalRect;
    if (wasMinimized) {
        TellDisplayShown(w);
    }
    // When the saved rect equals the current one, WM_SIZE with SIZE_RESTORED is sent explicitly
    // after the move. This lets the window still hear that it is restored, with its client size
    // packed into lParam, such as 300x200.
    bool sameSize = EqualRect(&target, &w->rect);
    MoveTo(handle, target);
    if (sameSize && (w = FindWindowObject(handle)) != nullptr) {
        RECT c = w->client;
        SendMessageA(
            handle, WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<WORD>(c.right - c.left), static_cast<WORD>(c.bottom - c.top)));
    }
}

}  // namespace

BOOL ShowWindow(HWND handle, int command) {
    Window* w = FindWindowObject(handle);
    if (!w || w->IsDesktop()) {
        return FALSE;
    }
    // From here on the object's own handle is used.
    handle = w->handle;
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    // Hiding returns the previous visibility, and an already hidden window gets no messages.
    if (command == SW_HIDE) {
        if (wasVisible) {
            SendMessageA(handle, WM_SHOWWINDOW, FALSE, 0);
            SetWindowPos(handle, nullptr, 0, 0, 0, 0, kKeepPlace | kQuietly | SWP_HIDEWINDOW);
        }
        return wasVisible;
    }
    bool activate = true;
    switch (command) {
        case SW_SHOWMINIMIZED:
            Minimize(handle);
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
        case SW_FORCEMINIMIZE:
            Minimize(handle);
            activate = false;
            break;
        case SW_SHOWMAXIMIZED:
            Maximize(handle);
            break;
        case SW_SHOWNOACTIVATE:
            Restore(handle);
            activate = false;
            break;
        // SW_SHOWNA and SW_SHOW only show the window, leaving it minimized or maximized if it was.
        case SW_SHOWNA:
            activate = false;
            break;
        case SW_SHOW:
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
        case SW_SHOWDEFAULT:
        default:
            Restore(handle);
            break;
    }
    // The state changes above may send messages that destroy the window.
    if ((w = FindWindowObject(handle)) == nullptr) {
        return wasVisible;
    }
    if (!wasVisible) {
        SendMessageA(handle, WM_SHOWWINDOW, TRUE, 0);
    }
    // Child windows are never activated; they are only shown and brought to the top.
    activate = activate && w->IsTopLevel();
    UINT flags = kKeepPlace | SWP_SHOWWINDOW | (activate ? 0 : kQuietly);
    SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, flags);
    // Only these two commands hand activation on to another window. SW_SHOWMINIMIZED and
    // SW_SHOWMINNOACTIVE do not.
    if ((command == SW_MINIMIZE || command == SW_FORCEMINIMIZE) && IsWindow(handle)) {
        ActivateAnotherThan(handle);
    }
    return wasVisible;
}

BOOL IsIconic(HWND window) {
    Window* w = FindWindowObject(window);
    return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND window) {
    Window* w = FindWindowObject(window);
    return w && (w->style & WS_MAXIMIZE);
}
