// What a window does with a message its own procedure leaves alone.
#include <algorithm>
#include <cstring>

#include "platform/display/display_driver.h"
#include "platform/gdi/gdi.h"
#include "platform/user/cursor.h"
#include "platform/user/icon.h"
#include "platform/user/input.h"
#include "platform/user/internal/default_nonclient.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_pos_flags.h"
#include "platform/user/menus/menu_loop.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

void SetText(Window* w, LPCSTR text) {
    // A null text is stored as empty.
    w->text = text ? text : "";
    if (w->IsTopLevel()) {
        Display().SetTopLevelTitle(w->handle, w->text.c_str());
    }
    // WS_CAPTION is two style bits, so only a window with both counts as having a caption whose
    // frame needs repainting.
    if ((w->style & WS_CAPTION) == WS_CAPTION) {
        w->frameNeedsPaint = true;
    }
}

LRESULT GetText(const Window* w, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<char*>(buffer);
    // A null buffer or a zero size copies nothing and returns 0. Otherwise, text "Hello" with size
    // 4 copies "Hel" and returns 3.
    if (!out || size == 0) {
        return 0;
    }
    // Bounded by the caller's buffer, NUL included.
    size_t count = std::min(w->text.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, w->text.data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT EraseBackground(HWND window, Window* w, HDC dc) {
    // Only the class background brush is used. Without a brush or a DC nothing is erased and the
    // answer is 0; after a fill the answer is 1.
    HBRUSH brush = w->windowClass ? w->windowClass->background : nullptr;
    if (!brush || !dc) {
        return 0;
    }
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, brush);
    return 1;
}

// The parent has the first say; then the class cursor over the client area, the sizing
// arrows over a sizing border, the arrow anywhere else.
LRESULT SetCursorDefault(HWND window, Window* w, WPARAM wParam, LPARAM lParam) {
    // For a child window, a nonzero answer from the parent ends the search.
    if (!w->IsTopLevel() && SendMessageA(w->parent->handle, WM_SETCURSOR, wParam, lParam)) {
        return TRUE;
    }
    if (reinterpret_cast<HWND>(wParam) != window) {
        return FALSE;  // asked on behalf of a child: the child decides
    }
    // The hit code is taken as a signed 16-bit value, so negative codes stay negative and fall to
    // the arrow.
    auto hit = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    switch (hit) {
        case HTCLIENT:
            if (w->windowClass && w->windowClass->cursor) {
                SetCursor(w->windowClass->cursor);
                return TRUE;
            }
            // Without a class cursor the answer is FALSE, and the current cursor is left as it is.
            return FALSE;
        case HTLEFT:
        case HTRIGHT:
            SetCursor(LoadCursorA(nullptr, IDC_SIZEWE));
            return TRUE;
        case HTTOP:
        case HTBOTTOM:
            SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
            return TRUE;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            SetCursor(LoadCursorA(nullptr, IDC_SIZENWSE));
            return TRUE;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            SetCursor(LoadCursorA(nullptr, IDC_SIZENESW));
            return TRUE;
        default:
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            return TRUE;
    }
}

LRESULT MouseActivate(Window* w, WPARAM wParam, LPARAM lParam) {
    if (!w->IsTopLevel()) {
        // A nonzero answer from the parent is used as it is; zero falls through to this window's
        // own choice.
        LRESULT parent = SendMessageA(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
        if (parent) {
            return parent;
        }
    }
    return (w->exStyle & WS_EX_NOACTIVATE) ? MA_NOACTIVATE : MA_ACTIVATE;
}

void PositionChanged(HWND window, const WINDOWPOS* pos) {
    Window* w = FindWindowObject(window);
    if (!w || !pos) {
        return;
    }
    // The client rectangle is copied once, so both messages describe it as it was before either
    // one ran.
    RECT c = w->client;
    if (!(pos->flags & kClientMoveUnchanged)) {
        // WM_MOVE carries the client's top-left corner, each coordinate cut to 16 bits.
        SendMessageA(window, WM_MOVE, 0,
                     MAKELPARAM(static_cast<WORD>(c.left), static_cast<WORD>(c.top)));
    }
    // A WM_MOVE handler may destroy the window, so the window is looked up again before WM_SIZE is
    // sent.
    if ((w = FindWindowObject(window)) != nullptr && !(pos->flags & kClientSizeUnchanged)) {
        WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                      : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                 : SIZE_RESTORED;
        SendMessageA(
            window, WM_SIZE, kind,
            MAKELPARAM(static_cast<WORD>(c.right - c.left), static_cast<WORD>(c.bottom - c.top)));
    }
}

// Controls ask their parent for colours; without an answer they get the system's.
LRESULT ControlColors(UINT message, HDC dc) {
    // Edits and list boxes get the window colour, and every other control gets the 3D face colour.
    bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    int background = window ? COLOR_WINDOW : COLOR_3DFACE;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

}  // namespace

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return 0;
    }
    // Non-client messages are handled first, then the control colour messages, and then the switch
    // below.
    if (auto answer = DefaultNonClient(window, message, wParam, lParam)) {
        return *answer;
    }
    if (IsControlColorMessage(message)) {
        return ControlColors(message, reinterpret_cast<HDC>(wParam));
    }
    switch (message) {
        case WM_NCCREATE: {
            auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            // An integer resource name, such as a picture static's id, is not text and is left
            // out.
            if (create && create->lpszName && !IS_INTRESOURCE(create->lpszName)) {
                SetText(w, create->lpszName);
            }
            return TRUE;
        }
        case WM_SETTEXT:
            SetText(w, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        case WM_GETTEXT:
            return GetText(w, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // Pairing BeginPaint with EndPaint validates the update region, so the WM_PAINT
            // messages stop.
            BeginPaint(window, &ps);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return EraseBackground(window, w, reinterpret_cast<HDC>(wParam));
        case WM_SETCURSOR:
            return SetCursorDefault(window, w, wParam, lParam);
        case WM_MOUSEACTIVATE:
            return MouseActivate(w, wParam, lParam);
        case WM_ACTIVATE:
            // Focus goes to the window only on activation while it is not minimized, which is when
            // the high word is 0.
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
                SetFocus(window);
            }
            return 0;
        case WM_WINDOWPOSCHANGED:
            PositionChanged(window, reinterpret_cast<const WINDOWPOS*>(lParam));
            return 0;
        case WM_CANCELMODE:
            CancelMenuOf(window);
            // The capture is released only when this window holds it.
            if (GetCapture() == window) {
                ReleaseCapture();
            }
            return 0;
        case WM_MOUSEWHEEL:
            // Wheel turns go up the tree until a window uses them.
            return w->IsTopLevel() ? 0 : SendMessageA(w->parent->handle, message, wParam, lParam);
        case WM_SETICON: {
            // ICON_SMALL picks the small icon, and any other value picks the big one.
            HICON& slot = wParam == ICON_SMALL ? w->smallIcon : w->bigIcon;
            HICON previous = slot;
            slot = reinterpret_cast<HICON>(lParam);
            // The frame is marked for repainting only when the window has one, that is, when its
            // rectangle differs from its client area.
            w->frameNeedsPaint = !EqualRect(&w->rect, &w->client);
            return reinterpret_cast<LRESULT>(previous);
        }
        case WM_GETICON:
            return reinterpret_cast<LRESULT>(wParam == ICON_SMALL ? w->smallIcon : w->bigIcon);
        case WM_SETREDRAW:
            // Redrawing is switched off by hiding the window without drawing anything, as the
            // platform does: nothing is painted or invalidated until it is switched on again.
            w->style = wParam ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
            return 0;
        case WM_QUERYENDSESSION:
        case WM_QUERYOPEN:
            // Both queries answer TRUE, so ending the session and restoring the window go ahead.
            return TRUE;
        default:
            // Every other message answers 0.
            return 0;
    }
}
