// The scroll bar functions: a window's bars keep their values whether shown or not, and a
// change of range shows or hides the bar as there is something to scroll or not.
#include <algorithm>

#include "platform/user/internal/scrollbar_paint.h"
#include "platform/user/internal/scrollbar_state.h"
#include "platform/user/internal/scrollbar_tracking.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/nonclient_extensions.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"

namespace {

// SB_CTL and unknown values map to 0. ShowScrollBar and EnableScrollBar treat 0 as failure, and
// Shown treats it as never shown.
DWORD StyleBitsOf(int bar) {
    switch (bar) {
        case SB_HORZ:
            return WS_HSCROLL;
        case SB_VERT:
            return WS_VSCROLL;
        case SB_BOTH:
            return WS_HSCROLL | WS_VSCROLL;
        default:
            return 0;
    }
}

// A window's own bar (not SB_CTL, which would be a scroll bar control: there are none here).
Window* WindowWithBar(HWND window, int bar) {
    Window* w = FindWindowObject(window);
    // SB_BOTH is rejected here as well, so the value functions work on one bar at a time.
    return (w && (bar == SB_HORZ || bar == SB_VERT)) ? w : nullptr;
}

bool Shown(const Window* w, int bar) {
    return (w->style & StyleBitsOf(bar)) != 0;
}

// A bar that was never set and is not shown reads as empty, as on the real platform.
bool HasValues(const Window* w, int bar) {
    // Once w->scrollBars is set, both bars read as having values, whatever their style bits.
    return w->scrollBars != nullptr || Shown(w, bar);
}

// Callers pass a window they have already found.
void ChangeShown(HWND window, DWORD bits, bool show) {
    Window* w = FindWindowObject(window);
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    // An unchanged style skips the frame recalculation and the client redraw.
    if (style == w->style) {
        return;
    }
    w->style = style;
    // The client area gives the bar its room (or takes it back) and is drawn again.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
    Window* w = WindowWithBar(window, bar);
    if (!w || !info) {
        return 0;
    }
    ScrollBarValues& v = ScrollBarOf(w, bar);
    UINT mask = info->fMask;
    if (mask & SIF_RANGE) {
        v.min = info->nMin;
        // A maximum below the minimum is raised to it, so the range always holds at least one
        // value. For example, nMin=10 and nMax=5 give 10..10.
        v.max = std::max(info->nMin, info->nMax);
    }
    if (mask & SIF_PAGE) {
        v.page = info->nPage;
    }
    if (mask & (SIF_RANGE | SIF_PAGE)) {
        // A page never exceeds the range it pages through.
        long long range = static_cast<long long>(v.max) - v.min + 1;
        v.page = static_cast<UINT>(std::min<long long>(v.page, range));
        // SIF_DISABLENOSCROLL only takes effect together with SIF_RANGE or SIF_PAGE; on its own it
        // changes nothing.
        v.keepWhenIdle = (mask & SIF_DISABLENOSCROLL) != 0;
    }
    if (mask & SIF_POS) {
        v.pos = info->nPos;
    }
    // The clamp runs on every call, so a new range or page alone also pulls an out-of-range
    // position back in.
    v.pos = std::clamp(v.pos, v.min, MaxScrollPos(v));
    // The position is read before ChangeShown, and the window is looked up again after it. This
    // keeps the return value and the redraw from depending on state held across the frame change.
    int pos = v.pos;
    if (mask & (SIF_RANGE | SIF_PAGE)) {
        // The bar is shown while there is something to scroll or greying was asked for, and hidden
        // otherwise.
        ChangeShown(window, StyleBitsOf(bar), CanScroll(v) || v.keepWhenIdle);
    }
    if (redraw && (w = FindWindowObject(window)) != nullptr && Shown(w, bar)) {
        RedrawScrollBar(window, bar);
    }
    return pos;
}

BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
    Window* w = WindowWithBar(window, bar);
    // A bar that was never set and is not shown gives FALSE, leaving info untouched.
    if (!w || !info || !HasValues(w, bar)) {
        return FALSE;
    }
    const ScrollBarValues& v = ScrollBarOf(w, bar);
    if (info->fMask & SIF_RANGE) {
        info->nMin = v.min;
        info->nMax = v.max;
    }
    if (info->fMask & SIF_PAGE) {
        info->nPage = v.page;
    }
    if (info->fMask & SIF_POS) {
        info->nPos = v.pos;
    }
    if (info->fMask & SIF_TRACKPOS) {
        // nTrackPos only differs from nPos while the thumb is being dragged.
        info->nTrackPos = v.tracking ? v.trackPos : v.pos;
    }
    return TRUE;
}

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
    Window* w = WindowWithBar(window, bar);
    if (!w) {
        return 0;
    }
    // The old position is returned, not the clamped new one.
    int previous = ScrollBarOf(w, bar).pos;
    // Only SIF_POS is set, so range, page and visibility stay as they are.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0};
    SetScrollInfo(window, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND window, int bar) {
    Window* w = WindowWithBar(window, bar);
    return (w && HasValues(w, bar)) ? ScrollBarOf(w, bar).pos : 0;
}

BOOL SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
    if (!WindowWithBar(window, bar)) {
        return FALSE;
    }
    // SIF_DISABLENOSCROLL is absent, which clears keepWhenIdle. A range with nothing to scroll
    // therefore hides the bar.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minimum, maximum, 0, 0, 0};
    SetScrollInfo(window, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
    Window* w = WindowWithBar(window, bar);
    if (!w || !minimum || !maximum) {
        return FALSE;
    }
    // A bar without values still succeeds, reporting 0..0.
    bool known = HasValues(w, bar);
    *minimum = known ? ScrollBarOf(w, bar).min : 0;
    *maximum = known ? ScrollBarOf(w, bar).max : 0;
    return TRUE;
}

BOOL ShowScrollBar(HWND window, int bar, BOOL show) {
    DWORD bits = StyleBitsOf(bar);
    // Unlike the value functions, this accepts SB_BOTH and changes both style bits in one frame
    // change.
    if (!FindWindowObject(window) || bits == 0) {
        return FALSE;
    }
    ChangeShown(window, bits, show != FALSE);
    return TRUE;
}

BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows) {
    Window* w = FindWindowObject(window);
    DWORD bits = StyleBitsOf(static_cast<int>(bar));
    if (!w || bits == 0) {
        return FALSE;
    }
    bool changed = false;
    // With SB_BOTH, each bar gets the same arrow flags.
    for (int one : {SB_HORZ, SB_VERT}) {
        if (!(bits & StyleBitsOf(one))) {
            continue;
        }
        ScrollBarValues& v = ScrollBarOf(w, one);
        // Only the two arrow bits are kept. TRUE comes back only if some bar's flags actually
        // changed.
        changed = changed || v.disabledArrows != (arrows & ESB_DISABLE_BOTH);
        v.disabledArrows = arrows & ESB_DISABLE_BOTH;
        if (Shown(w, one)) {
            RedrawScrollBar(window, one);
        }
    }
    return changed ? TRUE : FALSE;
}

void RegisterWindowScrollBars() {
    // The current hooks are read and written back, so any other non-client parts stay registered.
    NonClientExtensions parts = GetNonClientExtensions();
    parts.paintScrollBars = PaintWindowScrollBars;
    parts.scrollBarPressed = TrackScrollBarPress;
    SetNonClientExtensions(parts);
}
