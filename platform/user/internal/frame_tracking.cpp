/*
 * Runs the modal mouse loops behind a left press on the frame: pushing a caption box, and moving
 * or sizing the window. TrackFramePress picks the loop by hit code. Both loops use FollowPointer,
 * which holds the capture and pumps the thread's messages until the button is released, Esc is
 * pressed or the capture is lost. A box press repaints the box as the pointer enters and leaves
 * it, and sends its WM_SYSCOMMAND only when released over it. A drag recomputes the rectangle from
 * the starting one on each move and puts the window back on cancel.
 */
#include "platform/user/internal/frame_tracking.h"

#include <algorithm>
#include <functional>

#include "platform/user/input.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/frame_paint.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/message_loop.h"
#include "platform/user/rect_functions.h"
#include "platform/user/system_metrics.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// Mouse messages carry client coordinates, so they are converted to screen points to match the
// press point.
POINT ScreenPointOf(HWND window, LPARAM lParam) {
    POINT p{static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
            static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
    ClientToScreen(window, &p);
    return p;
}

// Follows the pointer with the capture until the left button goes up (true) or the tracking
// is cancelled by Esc or a lost capture (false). Other messages are handled as usual.
bool FollowPointer(HWND window, const std::function<void(POINT)>& moved, POINT& released) {
    SetCapture(window);
    bool done = false;
    bool completed = false;
    MSG m;
    // The loop also ends when something else takes or releases the capture, for example a handler
    // dispatched below.
    while (!done && GetCapture() == window) {
        // GetMessageA returns zero on WM_QUIT. That message has been taken off the queue here, so
        // it is posted again with its exit code.
        if (!GetMessageA(&m, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(m.wParam));  // for the loop that is waiting for it
            break;
        }
        if (m.hwnd == window && m.message == WM_MOUSEMOVE) {
            moved(ScreenPointOf(window, m.lParam));
        } else if (m.hwnd == window && m.message == WM_LBUTTONUP) {
            released = ScreenPointOf(window, m.lParam);
            done = completed = true;
        } else if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
            done = true;
        } else {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    if (GetCapture() == window) {
        ReleaseCapture();
    }
    return completed;
}

// Any hit other than close or minimize maps to the maximize box; TrackFramePress passes only the
// three box codes.
RECT BoxRect(const FrameLayout& f, LRESULT hit) {
    switch (hit) {
        case HTCLOSE:
            return f.closeBox;
        case HTMINBUTTON:
            return f.minimizeBox;
        default:
            return f.maximizeBox;
    }
}

bool BoxEnabled(const FrameLayout& f, LRESULT hit) {
    return hit == HTCLOSE || (hit == HTMINBUTTON && f.minimizeEnabled) ||
           (hit == HTMAXBUTTON && f.maximizeEnabled);
}

WPARAM BoxCommand(HWND window, LRESULT hit) {
    if (hit == HTCLOSE) {
        return SC_CLOSE;
    }
    if (hit == HTMINBUTTON) {
        // The minimize box restores an iconic window; the maximize box toggles between maximized
        // and restored.
        return IsIconic(window) ? SC_RESTORE : SC_MINIMIZE;
    }
    return IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE;
}

bool OverBox(HWND window, LRESULT hit, POINT screen) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return false;
    }
    RECT box = BoxRect(CurrentFrameLayout(w), hit);
    RECT onScreen = WindowRectOnScreen(w);
    POINT p{screen.x - onScreen.left, screen.y - onScreen.top};
    return PtInRect(&box, p);
}

void TrackBox(HWND window, LRESULT hit) {
    Window* w = FindWindowObject(window);
    // A greyed box does not respond to a press.
    if (!BoxEnabled(CurrentFrameLayout(w), hit)) {
        return;
    }
    bool pushed = true;
    PaintCaptionBox(window, hit, true);
    POINT released{0, 0};
    // pushed follows the pointer, so the box is repainted only when the pointer crosses its edge,
    // not on every move.
    bool completed = FollowPointer(
        window,
        [&](POINT p) {
            bool over = OverBox(window, hit, p);
            if (over != pushed) {
                pushed = over;
                PaintCaptionBox(window, hit, pushed);
            }
        },
        released);
    // A message dispatched during tracking may have destroyed the window.
    if (!IsWindow(window)) {
        return;
    }
    // The box is drawn raised again whatever happened. The command is sent only if the button came
    // up over the box; a release elsewhere does nothing.
    PaintCaptionBox(window, hit, false);
    if (completed && OverBox(window, hit, released)) {
        SendMessageA(window, WM_SYSCOMMAND, BoxCommand(window, hit),
                     MAKELPARAM(static_cast<WORD>(released.x), static_cast<WORD>(released.y)));
    }
}

// The rectangle a drag of the caption (move) or of a border (size) asks for.
RECT Dragged(const RECT& start, LRESULT hit, POINT from, POINT to) {
    // Offsets are measured from the press point and applied to the original rectangle each time,
    // so moves do not accumulate error.
    int dx = to.x - from.x;
    int dy = to.y - from.y;
    RECT r = start;
    if (hit == HTCAPTION) {
        OffsetRect(&r, dx, dy);
        return r;
    }
    int minWidth = GetSystemMetrics(SM_CXMINTRACK);
    int minHeight = GetSystemMetrics(SM_CYMINTRACK);
    if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT) {
        // A dragged edge stops at the minimum track size. If SM_CXMINTRACK were 112 and start
        // spanned 100 to 400, dragging the left edge by +250 gives min(350, 288) = 288.
        r.left = std::min(start.left + dx, start.right - minWidth);
    }
    if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT) {
        r.right = std::max(start.right + dx, start.left + minWidth);
    }
    if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT) {
        r.top = std::min(start.top + dy, start.bottom - minHeight);
    }
    if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT) {
        r.bottom = std::max(start.bottom + dy, start.top + minHeight);
    }
    return r;
}

void TrackMoveOrSize(HWND window, LRESULT hit, POINT start) {
    Window* w = FindWindowObject(window);
    // Maximized windows are not moved or sized, and only a thick-frame window can be sized from
    // its border.
    if (!w || (w->style & WS_MAXIMIZE) || (hit != HTCAPTION && !(w->style & WS_THICKFRAME))) {
        return;
    }
    RECT original = w->rect;  // in the parent's client coordinates
    SendMessageA(window, WM_ENTERSIZEMOVE, 0, 0);
    auto place = [&](POINT p) {
        RECT r = Dragged(original, hit, start, p);
        // Screen deltas apply unchanged to the parent's client coordinates, which differ from
        // screen coordinates only by an offset.
        SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    POINT released{0, 0};
    if (!FollowPointer(window, place, released) && IsWindow(window)) {
        place(start);  // cancelled: back where it was
    }
    // WM_EXITSIZEMOVE follows WM_ENTERSIZEMOVE whether the drag completed or was cancelled.
    SendMessageA(window, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace

void TrackFramePress(HWND window, LRESULT hit, POINT screen) {
    switch (hit) {
        case HTCLOSE:
        case HTMINBUTTON:
        case HTMAXBUTTON:
            TrackBox(window, hit);
            break;
        case HTCAPTION:
        case HTLEFT:
        case HTRIGHT:
        case HTTOP:
        case HTBOTTOM:
        case HTTOPLEFT:
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
        case HTBOTTOMRIGHT:
            TrackMoveOrSize(window, hit, screen);
            break;
        // Other hits start no tracking.
        default:
            break;
    }
}
