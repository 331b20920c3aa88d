// A press on a window scroll bar: the arrows scroll a line and the page areas a page, again
// and again while the button is held over them; the thumb follows the pointer. The window
// hears each step as WM_VSCROLL or WM_HSCROLL and SB_ENDSCROLL when the button goes up.
#include "platform/user/internal/scrollbar_tracking.h"

#include "platform/user/input.h"
#include "platform/user/internal/scrollbar_paint.h"
#include "platform/user/internal/scrollbar_state.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/message_loop.h"
#include "platform/user/rect_functions.h"
#include "platform/user/scrollbar.h"
#include "platform/user/timer.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"

namespace {

// Holding an arrow or a page area: the first step at once, the next after a pause, then a
// steady repeat.
constexpr UINT kFirstRepeatMs = 350;
constexpr UINT kRepeatMs = 50;

struct Press {
    HWND window;
    int bar;
    UINT message;  // WM_VSCROLL or WM_HSCROLL
    ScrollPart part;
    int grab = 0;  // where on the thumb it was taken, from its leading edge
};

POINT InWindow(HWND window, POINT screen) {
    Window* w = FindWindowObject(window);
    RECT r = WindowRectOnScreen(w);
    return POINT{screen.x - r.left, screen.y - r.top};
}

// The bar as it is now; empty when the window or the bar has gone.
bool Geometry(const Press& p, ScrollBarGeometry& g) {
    Window* w = FindWindowObject(p.window);
    if (!w) {
        return false;
    }
    RECT r = ScrollBarRect(w, p.bar);
    g = LayoutScrollBar(r, p.bar == SB_VERT, ScrollBarOf(w, p.bar));
    return !IsRectEmpty(&r);
}

ScrollPart PartUnder(const Press& p, POINT screen) {
    ScrollBarGeometry g;
    return Geometry(p, g) ? ScrollPartAt(g, InWindow(p.window, screen)) : ScrollPart::None;
}

void Send(const Press& p, WORD request, int pos = 0) {
    SendMessageA(p.window, p.message, MAKEWPARAM(request, static_cast<WORD>(pos)), 0);
}

WORD StepRequest(ScrollPart part) {
    switch (part) {
        case ScrollPart::FirstArrow:
            return SB_LINEUP;
        case ScrollPart::LastArrow:
            return SB_LINEDOWN;
        case ScrollPart::FirstPage:
            return SB_PAGEUP;
        default:
            return SB_PAGEDOWN;
    }
}

POINT PointOf(HWND window, LPARAM lParam) {
    POINT p{static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
            static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
    ClientToScreen(window, &p);
    return p;
}

void MoveThumb(Press& p, POINT screen) {
    Window* w = FindWindowObject(p.window);
    ScrollBarGeometry g;
    if (!w || !Geometry(p, g)) {
        return;
    }
    ScrollBarValues& v = ScrollBarOf(w, p.bar);
    POINT at = InWindow(p.window, screen);
    int offset = (g.vertical ? at.y - g.track.top : at.x - g.track.left) - p.grab;
    int pos = ScrollPosForThumbOffset(g, v, offset);
    if (pos == v.trackPos) {
        return;
    }
    v.trackPos = pos;
    RedrawScrollBar(p.window, p.bar);
    Send(p, SB_THUMBTRACK, pos);
}

// Steps once more if the pointer is still over the part that was pressed (for a page area,
// until the thumb reaches the pointer).
void Repeat(const Press& p, POINT pointer) {
    if (PartUnder(p, pointer) == p.part) {
        Send(p, StepRequest(p.part));
        RedrawScrollBar(p.window, p.bar, p.part);
    }
}

// Runs until the button goes up, the capture is lost or the window goes.
void Follow(Press& p, POINT pointer) {
    UINT_PTR timer = 0;
    if (p.part != ScrollPart::Thumb) {
        timer = SetTimer(nullptr, 0, kFirstRepeatMs, nullptr);
    }
    SetCapture(p.window);
    MSG m;
    while (GetCapture() == p.window) {
        if (!GetMessageA(&m, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(m.wParam));  // for the loop that waits for it
            break;
        }
        if (m.message == WM_TIMER && m.hwnd == nullptr && m.wParam == timer) {
            KillTimer(nullptr, timer);
            timer = SetTimer(nullptr, 0, kRepeatMs, nullptr);
            Repeat(p, pointer);
        } else if (m.hwnd == p.window && m.message == WM_MOUSEMOVE) {
            pointer = PointOf(p.window, m.lParam);
            if (p.part == ScrollPart::Thumb) {
                MoveThumb(p, pointer);
            } else {
                bool over = PartUnder(p, pointer) == p.part;
                RedrawScrollBar(p.window, p.bar, over ? p.part : ScrollPart::None);
            }
        } else if (m.hwnd == p.window && m.message == WM_LBUTTONUP) {
            break;
        } else {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        if (!IsWindow(p.window)) {
            break;
        }
    }
    if (timer) {
        KillTimer(nullptr, timer);
    }
    if (GetCapture() == p.window) {
        ReleaseCapture();
    }
}

}  // namespace

void TrackScrollBarPress(HWND window, LRESULT hit, POINT screen) {
    Window* w = FindWindowObject(window);
    if (!w || (w->style & WS_DISABLED)) {
        return;
    }
    int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
    Press p{window, bar, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, ScrollPart::None};
    ScrollBarGeometry g;
    if (!Geometry(p, g)) {
        return;
    }
    ScrollBarValues& v = ScrollBarOf(w, bar);
    p.part = ScrollPartAt(g, InWindow(window, screen));
    bool firstOff = (v.disabledArrows & ESB_DISABLE_LTUP) && p.part == ScrollPart::FirstArrow;
    bool lastOff = (v.disabledArrows & ESB_DISABLE_RTDN) && p.part == ScrollPart::LastArrow;
    if (p.part == ScrollPart::None || !CanScroll(v) || firstOff || lastOff) {
        return;
    }
    if (p.part == ScrollPart::Thumb) {
        POINT at = InWindow(window, screen);
        p.grab = g.vertical ? at.y - g.thumb.top : at.x - g.thumb.left;
        v.tracking = true;
        v.trackPos = v.pos;
    } else {
        Send(p, StepRequest(p.part));
        RedrawScrollBar(window, bar, p.part);
    }
    Follow(p, screen);
    if ((w = FindWindowObject(window)) == nullptr) {
        return;
    }
    ScrollBarValues& after = ScrollBarOf(w, bar);
    if (after.tracking) {
        after.tracking = false;
        Send(p, SB_THUMBPOSITION, after.trackPos);
    }
    if (IsWindow(window)) {
        RedrawScrollBar(window, bar);
        Send(p, SB_ENDSCROLL);
    }
}
