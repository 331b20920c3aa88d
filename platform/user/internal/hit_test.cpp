/*
 * Finds the window under a screen point by walking the window tree from the desktop down. At each
 * level it tries the children in stack order, goes into a child whose enabled client area holds
 * the point, and otherwise asks that child WM_NCHITTEST, passing over children that answer
 * HTTRANSPARENT.
 */
#include "platform/user/internal/hit_test.h"

#include <vector>

#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/message_loop.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_styles.h"

namespace {

// The handles are copied, and each is looked up again before use, so a window procedure run by
// WM_NCHITTEST during the walk can create or destroy siblings without breaking the loop.
std::vector<HWND> ChildHandles(const Window* parent) {
    std::vector<HWND> handles;
    for (const Window* w : parent->children) {
        handles.push_back(w->handle);
    }
    return handles;
}

// The first window in the stack under the point, looking into children first. Disabled
// children are passed over: what is under them gets the input.
Hit Search(HWND parent, POINT screen, bool topLevels) {
    Window* p = FindWindowObject(parent);
    if (!p) {
        return Hit{};
    }
    for (HWND handle : ChildHandles(p)) {
        Window* w = FindWindowObject(handle);
        if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) {
            continue;
        }
        // Disabled top-level windows are still returned, so the caller can drop input aimed at
        // them rather than pass it to whatever lies beneath.
        if (!topLevels && (w->style & WS_DISABLED)) {
            continue;
        }
        RECT r = WindowRectOnScreen(w);
        if (!PtInRect(&r, screen)) {
            continue;
        }
        RECT client = ClientRectOnScreen(w);
        if (PtInRect(&client, screen) && !(w->style & WS_DISABLED)) {
            Hit inner = Search(handle, screen, false);
            if (inner.window) {
                return inner;
            }
        }
        LRESULT code =
            SendMessageA(handle, WM_NCHITTEST, 0,
                         MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
        // Checked again because the window may have been destroyed while it answered.
        if (code != HTTRANSPARENT && FindWindowObject(handle)) {
            return Hit{handle, code};
        }
    }
    return Hit{};
}

}  // namespace

Hit HitTestScreen(POINT screen) {
    return Search(User().windows.Desktop()->handle, screen, true);
}
