// The menu bar in the frame: SetMenu, drawing the bar, and the ways into its menu.
#include "platform/user/menus/menu_bar.h"

#include "platform/gdi/gdi.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_loop.h"
#include "platform/user/menus/menu_metrics.h"
#include "platform/user/menus/menu_paint.h"
#include "platform/user/menus/menu_tracker.h"
#include "platform/user/nonclient_extensions.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// The bar in window coordinates; empty without one.
RECT MenuBarInWindow(const Window* w) {
    // A null window, or one without a bar, gives an empty rectangle, which the callers test with
    // IsRectEmpty.
    if (!w || !HasMenuBar(w)) {
        return RECT{0, 0, 0, 0};
    }
    return CurrentFrameLayout(w).menuBar;
}

void PaintBar(HWND window, HDC dc, const RECT& bar) {
    HMENU menu = GetMenu(window);
    int highlight = -1;
    BarItemLook look = BarItemLook::Flat;
    // The bar shows a highlighted item and the tracker's look only while the open menu belongs to
    // this window; otherwise no item is highlighted (-1) and the look is flat.
    if (MenuTracker* open = ActiveMenuTracker(); open && open->Owner() == window) {
        highlight = open->BarHighlight();
        look = open->BarLook();
    }
    PaintMenuBarItems(dc, menu, LayoutMenuBar(menu, bar), highlight, look);
}

void BarPressed(HWND window, POINT screen) {
    EnterMenuBarByMouse(window, screen);
}

void MenuCommand(HWND window, WPARAM command, LPARAM lParam) {
    // The low four bits of the command are masked off before comparing. For SC_KEYMENU, lParam cut
    // to a char is the typed letter handed to EnterMenuBarByKey.
    if ((command & 0xFFF0) == SC_KEYMENU) {
        EnterMenuBarByKey(window, static_cast<char>(lParam));
    } else if ((command & 0xFFF0) == SC_MOUSEMENU) {
        EnterSystemMenu(window);  // a press on the system-menu box
    }
}

}  // namespace

RECT MenuBarOnScreen(HWND window) {
    Window* w = FindWindowObject(window);
    RECT bar = MenuBarInWindow(w);
    if (IsRectEmpty(&bar)) {
        return RECT{0, 0, 0, 0};
    }
    // Shifts from window to screen coordinates; for example, a bar {0,20,300,39} in a window whose
    // top-left is (100,50) gives {100,70,400,89}.
    RECT onScreen = WindowRectOnScreen(w);
    OffsetRect(&bar, onScreen.left, onScreen.top);
    return bar;
}

void RepaintMenuBar(HWND window) {
    Window* w = FindWindowObject(window);
    RECT bar = MenuBarInWindow(w);
    if (IsRectEmpty(&bar) || !IsWindowVisible(window)) {
        return;
    }
    HDC dc = GetWindowDC(window);
    // The bar's background is filled with COLOR_MENU before the items are drawn over it.
    FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
    PaintBar(window, dc, bar);
    ReleaseDC(window, dc);
}

void PlugInMenuBar() {
    // Reads the current hooks and replaces only the three menu-bar ones, so the other hooks stay;
    // setting the same functions again changes nothing.
    NonClientExtensions parts = GetNonClientExtensions();
    parts.paintMenuBar = PaintBar;
    parts.menuBarPressed = BarPressed;
    parts.menuCommand = MenuCommand;
    SetNonClientExtensions(parts);
}

BOOL SetMenu(HWND window, HMENU menu) {
    Window* w = FindWindowObject(window);
    // Only top-level windows without WS_CHILD take a bar, and a non-null menu must be live; null
    // is accepted and removes the bar.
    if (!w || !w->IsTopLevel() || (w->style & WS_CHILD) || (menu && !IsMenu(menu))) {
        return FALSE;
    }
    // Any previous menu is dropped without being destroyed.
    w->menu = menu;
    // The frame makes room for the bar, or gives its room back to the client area.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

HMENU GetMenu(HWND window) {
    Window* w = FindWindowObject(window);
    // Same test as SetMenu, so a child window always reports no bar whatever its menu field holds.
    return w && w->IsTopLevel() && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

BOOL DrawMenuBar(HWND window) {
    // Fails for a window without a bar. For a hidden window RepaintMenuBar draws nothing, yet TRUE
    // is still returned.
    if (!GetMenu(window)) {
        return FALSE;
    }
    RepaintMenuBar(window);
    return TRUE;
}
