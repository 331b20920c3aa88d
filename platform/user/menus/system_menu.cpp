/*
 * Builds a window's system-menu popup from its current style and state, and finds where on the
 * screen that menu's box lies. MakeSystemMenu grays items from WS_MINIMIZEBOX, WS_MAXIMIZEBOX, the
 * minimized and maximized state and the class's CS_NOCLOSE, and SystemMenuBoxOnScreen turns the
 * frame layout's window-relative box into screen coordinates.
 */
#include "platform/user/menus/system_menu.h"

#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/menus/menu.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

HMENU MakeSystemMenu(HWND window) {
    auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    bool minimized = IsIconic(window) != FALSE;
    bool maximized = IsZoomed(window) != FALSE;
    bool closable = !(GetClassLongA(window, GCL_STYLE) & CS_NOCLOSE);
    // Moving and sizing by the keyboard are not offered here, so neither are their items.
    struct Entry {
        WPARAM command;
        const char* text;
        bool enabled;
    };
    // A null text marks the separator row. A maximized window with both boxes gets Restore and
    // Minimize enabled and Maximize grayed.
    const Entry entries[] = {
        {SC_RESTORE, "&Restore", minimized || maximized},
        {SC_MINIMIZE, "Mi&nimize", (style & WS_MINIMIZEBOX) && !minimized},
        {SC_MAXIMIZE, "Ma&ximize", (style & WS_MAXIMIZEBOX) && !maximized},
        {0, nullptr, true},
        {SC_CLOSE, "&Close\tAlt+F4", closable},
    };
    HMENU menu = CreatePopupMenu();
    for (const Entry& e : entries) {
        if (!e.text) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        AppendMenuA(menu, MF_STRING | (e.enabled ? MF_ENABLED : MF_GRAYED), e.command, e.text);
    }
    return menu;
}

RECT SystemMenuBoxOnScreen(HWND window) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return RECT{0, 0, 0, 0};
    }
    RECT box = CurrentFrameLayout(w).systemMenuBox;
    // Without a box in the frame, the result is an empty rect at the client origin, which still
    // gives the menu a place to open.
    if (IsRectEmpty(&box)) {
        POINT origin = ClientOriginOnScreen(w);
        return RECT{origin.x, origin.y, origin.x, origin.y};
    }
    RECT onScreen = WindowRectOnScreen(w);
    // The layout's box is relative to the window rect, so only the window's top-left corner is
    // added.
    OffsetRect(&box, onScreen.left, onScreen.top);
    return box;
}
