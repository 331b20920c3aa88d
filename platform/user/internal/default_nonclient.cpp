/*
 * Gives DefWindowProcA's default answers for frame messages, system commands and system keys.
 * DefaultNonClient dispatches by message. Geometry and hit-testing go to the frame layout, and
 * painting goes to PaintFrame. Left presses go to the system menu, the menu-bar or scroll-bar
 * hooks, or TrackFramePress. System commands become ShowWindow calls, WM_CLOSE or the menu hook.
 * Keyboard shortcuts become WM_SYSCOMMAND messages to the top-level window, where a program can
 * intercept them.
 */
#include "platform/user/internal/default_nonclient.h"

#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/frame_paint.h"
#include "platform/user/internal/frame_tracking.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/message_loop.h"
#include "platform/user/nonclient_extensions.h"
#include "platform/user/rect_functions.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// The coordinates are signed 16-bit halves of lParam, and the SHORT cast keeps negatives: an x of
// 0xFFFB becomes -5 for a point left of the screen's origin.
POINT PointOf(LPARAM lParam) {
    auto bits = static_cast<std::uintptr_t>(lParam);
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

// The client rectangle for a window rectangle, both in the parent's client coordinates.
void CalculateClient(Window* w, RECT& r) {
    // A frame of r's size is laid out and its window-relative client rectangle is shifted by r's
    // origin. For example, r = {100,50,400,350} with a client of {4,23,296,296} gives
    // {104,73,396,346}.
    FrameLayout f = LayoutFrameAt(w, r.right - r.left, r.bottom - r.top);
    RECT client = f.client;
    OffsetRect(&client, r.left, r.top);
    r = client;
}

LRESULT HitTest(Window* w, POINT screen) {
    RECT onScreen = WindowRectOnScreen(w);
    // HitTestFrame works in window coordinates, so the screen point is made relative to the
    // window's top-left corner.
    POINT p{screen.x - onScreen.left, screen.y - onScreen.top};
    return HitTestFrame(CurrentFrameLayout(w), w->style, WindowWidth(w), WindowHeight(w), p);
}

HWND TopLevelOf(HWND window) {
    Window* w = FindWindowObject(window);
    return w ? w->TopLevel()->handle : nullptr;
}

LRESULT SystemCommand(HWND window, WPARAM command, LPARAM lParam) {
    // The low four bits of a system command carry other information (LeftButtonDown puts the hit
    // code there), so they are masked off before matching.
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            // Closing goes through WM_CLOSE, so the program's handler decides whether the window
            // is destroyed.
            return SendMessageA(window, WM_CLOSE, 0, 0);
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            return 0;
        case SC_MAXIMIZE:
            ShowWindow(window, SW_MAXIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            return 0;
        case SC_KEYMENU:
        case SC_MOUSEMENU:
            // Without a menuCommand hook the menu commands are swallowed.
            if (GetNonClientExtensions().menuCommand) {
                GetNonClientExtensions().menuCommand(window, command, lParam);
            }
            return 0;
        default:
            return 0;
    }
}

LRESULT LeftButtonDown(HWND window, LRESULT hit, POINT screen) {
    const NonClientExtensions& parts = GetNonClientExtensions();
    if (hit == HTSYSMENU) {
        // The system menu opens through a system command, which the program may intercept;
        // the low bits say where it was pressed.
        return SendMessageA(window, WM_SYSCOMMAND, SC_MOUSEMENU | static_cast<WPARAM>(hit),
                            MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    }
    if (hit == HTMENU) {
        if (parts.menuBarPressed) {
            parts.menuBarPressed(window, screen);
        }
        return 0;
    }
    if (hit == HTVSCROLL || hit == HTHSCROLL) {
        if (parts.scrollBarPressed) {
            parts.scrollBarPressed(window, hit, screen);
        }
        return 0;
    }
    // Any other hit goes to TrackFramePress, which ignores codes it does not track.
    TrackFramePress(window, hit, screen);
    return 0;
}

LRESULT LeftButtonDoubleClick(HWND window, LRESULT hit, POINT screen) {
    Window* w = FindWindowObject(window);
    if (hit == HTSYSMENU) {
        return SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);  // the classic shortcut
    }
    // Only a window with a maximize box toggles between maximized and restored on a caption
    // double-click; other hits fall through to an ordinary press.
    if (hit == HTCAPTION && (w->style & WS_MAXIMIZEBOX)) {
        return SendMessageA(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
    }
    return LeftButtonDown(window, hit, screen);
}

// Alt alone (pressed and released with nothing between) and F10 open the menu bar; Alt+F4
// closes the window.
LRESULT SystemKey(HWND window, UINT message, WPARAM key, LPARAM lParam) {
    if (message == WM_SYSKEYDOWN) {
        // Bit 29 of lParam is the context code, set while Alt is held, so F4 alone does nothing.
        // The close is posted, so it runs later from the queue rather than inside this key
        // handler.
        if (key == VK_F4 && (static_cast<std::uintptr_t>(lParam) & (1u << 29))) {
            PostMessageA(TopLevelOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    }
    // On key-up, Alt opens the menu only when User().altAlone is set. Clearing the flag makes one
    // Alt press open the menu once.
    if ((key == VK_MENU && User().altAlone) || key == VK_F10) {
        User().altAlone = false;
        SendMessageA(TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
    }
    return 0;
}

}  // namespace

std::optional<LRESULT> DefaultNonClient(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = FindWindowObject(window);
    switch (message) {
        case WM_NCCALCSIZE: {
            // A nonzero wParam means lParam points to NCCALCSIZE_PARAMS, and only rgrc[0], the
            // proposed window rectangle, is turned into the client rectangle. Zero means lParam is
            // a bare RECT.
            RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                             : reinterpret_cast<RECT*>(lParam);
            CalculateClient(w, *r);
            return 0;
        }
        case WM_NCHITTEST:
            return HitTest(w, PointOf(lParam));
        case WM_NCPAINT:
            PaintFrame(window);
            return 0;
        case WM_NCACTIVATE:
            // The frame is marked for repainting only when the window has one, that is, when its
            // window and client rectangles differ. Returning TRUE lets the change proceed.
            w->active = wParam != FALSE;
            w->frameNeedsPaint = !EqualRect(&w->rect, &w->client);
            return TRUE;
        case WM_NCLBUTTONDOWN:
            return LeftButtonDown(window, static_cast<LRESULT>(wParam), PointOf(lParam));
        case WM_NCLBUTTONDBLCLK:
            return LeftButtonDoubleClick(window, static_cast<LRESULT>(wParam), PointOf(lParam));
        case WM_SYSCOMMAND:
            return SystemCommand(window, wParam, lParam);
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            return SystemKey(window, message, wParam, lParam);
        case WM_SYSCHAR:
            // Alt with a letter opens the menu bar by its mnemonic; Alt+Space the window menu.
            if (static_cast<std::uintptr_t>(lParam) & (1u << 29)) {
                // The typed character goes in lParam so the menu handler can match a mnemonic.
                SendMessageA(TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU,
                             static_cast<LPARAM>(wParam));
            }
            return 0;
        default:
            // nullopt tells the caller this message is not handled here.
            return std::nullopt;
    }
}
