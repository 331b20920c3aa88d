// SetWindowPos: the one place where windows move, change size, restack, show and hide.
#include <algorithm>

#include "platform/display/display_driver.h"
#include "platform/user/internal/activation.h"
#include "platform/user/internal/invalidation.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/internal/window_pos_flags.h"
#include "platform/user/internal/window_stack.h"
#include "platform/user/message_loop.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"

namespace {

// A snapshot taken after WM_WINDOWPOSCHANGING and before any change. It decides what moved, what
// to repaint and which client flags WM_WINDOWPOSCHANGED gets.
struct Before {
    RECT rect;
    RECT client;
    bool visible;
};

// For top-level windows the new order is also passed to the display.
void Restack(Window* w, HWND after) {
    PlaceInStack(w->parent, w, after);
    if (w->IsTopLevel()) {
        TellDisplayStacking();
    }
}

// A negative width or height is stored as 0. A new size or SWP_FRAMECHANGED recomputes the client
// area. A pure move shifts the client area by the same offset: moving from (10, 20) to (15, 20)
// shifts it by (5, 0).
void ApplyRect(HWND handle, const WINDOWPOS& pos, UINT flags, const Before& before) {
    Window* w = FindWindowObject(handle);
    bool moved = !(flags & SWP_NOMOVE) && (pos.x != before.rect.left || pos.y != before.rect.top);
    bool sized = !(flags & SWP_NOSIZE) && (pos.cx != before.rect.right - before.rect.left ||
                                           pos.cy != before.rect.bottom - before.rect.top);
    if (moved || sized) {
        w->rect = RECT{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
    }
    if (flags & SWP_FRAMECHANGED) {
        RefreshDecoration(w);  // the new style may be decorated differently
    }
    if (sized || (flags & SWP_FRAMECHANGED)) {
        CalculateClientArea(handle);
    } else if (moved) {
        OffsetRect(&w->client, pos.x - before.rect.left, pos.y - before.rect.top);
    }
}

// Changes are judged by comparing the stored rectangle with the snapshot, not by the flags, so a
// move to the same place counts as no move.
void Repaint(Window* w, UINT flags, const Before& before) {
    bool visible = (w->style & WS_VISIBLE) != 0;
    bool sized = (before.rect.right - before.rect.left != WindowWidth(w)) ||
                 (before.rect.bottom - before.rect.top != WindowHeight(w));
    bool moved = before.rect.left != w->rect.left || before.rect.top != w->rect.top;
    if (w->IsTopLevel()) {
        // A top-level window has a surface of its own: a move needs no drawing, a new size a
        // new surface whose contents are all to be drawn.
        bool newSurface = SizeSurfaceToWindow(w);
        // A window that has just become visible is also drawn in full.
        if (newSurface || sized || (visible && !before.visible)) {
            InvalidateEverything(w);
        } else if (flags & SWP_FRAMECHANGED) {
            w->frameNeedsPaint = true;
        }
        if (moved || sized) {
            Display().MoveTopLevel(w->handle, w->rect);
        }
        if (visible != before.visible) {
            TellDisplayShown(w);
        }
        return;
    }
    // SWP_NOREDRAW only affects child windows, since top-level windows returned above.
    if (flags & SWP_NOREDRAW) {
        return;
    }
    bool changed = moved || sized || visible != before.visible;
    // The area the window covered in its parent is invalidated, so whatever lay beneath it is
    // repainted.
    if (before.visible && changed) {
        InvalidateUncovered(w->parent, before.rect);
    }
    if (visible && (changed || (flags & SWP_FRAMECHANGED))) {
        InvalidateEverything(w);
    }
}

// Sets a flag for each part of the client area, its size or its position, that matches the
// snapshot. WM_WINDOWPOSCHANGED handling then reports only what changed.
UINT ClientChangeFlags(const Window* w, const Before& before) {
    UINT flags = 0;
    if (w->client.right - w->client.left == before.client.right - before.client.left &&
        w->client.bottom - w->client.top == before.client.bottom - before.client.top) {
        flags |= kClientSizeUnchanged;
    }
    if (w->client.left == before.client.left && w->client.top == before.client.top) {
        flags |= kClientMoveUnchanged;
    }
    return flags;
}

}  // namespace

// A minimized window is reported to the display as not shown.
void TellDisplayShown(Window* w) {
    if (w->IsTopLevel()) {
        Display().ShowTopLevel(w->handle, (w->style & WS_VISIBLE) && !(w->style & WS_MINIMIZE));
    }
}

BOOL SetWindowPos(HWND handle, HWND after, int x, int y, int width, int height, UINT flags) {
    Window* w = FindWindowObject(handle);
    if (!w || w->IsDesktop()) {
        return FALSE;
    }
    handle = w->handle;
    WINDOWPOS pos{handle, after, x, y, width, height, flags};
    // With SWP_NOMOVE or SWP_NOSIZE the current values are filled in, so WM_WINDOWPOSCHANGING sees
    // real numbers and not the arguments.
    if (flags & SWP_NOMOVE) {
        pos.x = w->rect.left;
        pos.y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        pos.cx = WindowWidth(w);
        pos.cy = WindowHeight(w);
    }
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessageA(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if ((w = FindWindowObject(handle)) == nullptr) {
            return FALSE;
        }
        // The handler may edit pos and its flags, and the edited flags are used from here on. With
        // SWP_NOSENDCHANGING the caller's flags stand.
        flags = pos.flags;
    }
    Before before{w->rect, w->client, (w->style & WS_VISIBLE) != 0};

    if (!(flags & SWP_NOZORDER)) {
        // pos.hwndInsertAfter may have been changed by the WM_WINDOWPOSCHANGING handler.
        Restack(w, pos.hwndInsertAfter);
    }
    ApplyRect(handle, pos, flags, before);
    if ((w = FindWindowObject(handle)) == nullptr) {
        return FALSE;
    }
    // When both flags are given, SWP_SHOWWINDOW wins.
    if (flags & SWP_SHOWWINDOW) {
        w->style |= WS_VISIBLE;
    } else if (flags & SWP_HIDEWINDOW) {
        w->style &= ~WS_VISIBLE;
    }
    Repaint(w, flags, before);

    // Hiding a top-level window hands activation elsewhere. Otherwise a visible top-level window
    // is activated unless SWP_NOACTIVATE is set, and raised only when restacking was asked for and
    // not to the bottom.
    if (w->IsTopLevel() && before.visible && !(w->style & WS_VISIBLE)) {
        ActivateAnotherThan(handle);
    } else if (w->IsTopLevel() && !(flags & SWP_NOACTIVATE) && (w->style & WS_VISIBLE)) {
        bool raise = !(flags & SWP_NOZORDER) && pos.hwndInsertAfter != HWND_BOTTOM;
        ActivateWindow(handle, WA_ACTIVE, raise);
    }
    if ((w = FindWindowObject(handle)) == nullptr) {
        return TRUE;
    }
    // Read again after the activation step, so WM_WINDOWPOSCHANGED reports the window's final
    // rectangle.
    pos.x = w->rect.left;
    pos.y = w->rect.top;
    pos.cx = WindowWidth(w);
    pos.cy = WindowHeight(w);
    pos.flags = flags | ClientChangeFlags(w, before);
    SendMessageA(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    return SetWindowPos(window, nullptr, x, y, width, height, flags);
}

BOOL BringWindowToTop(HWND window) {
    // No SWP_NOACTIVATE is passed, so a visible top-level window is activated as well as raised.
    return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
