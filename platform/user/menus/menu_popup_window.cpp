/*
 * Creates and repaints the windows that popup menus show in. Each window keeps a pointer to its
 * MenuLevel in GWLP_USERDATA, and PopupProc paints from that level's menu, layout and highlight,
 * so the level must be stored before the first paint and must outlive the window. Mouse clicks
 * never activate the window, and background erasing is skipped because PaintPopupMenu covers every
 * pixel.
 */
#include "platform/user/menus/menu_popup_window.h"

#include "platform/user/menus/menu_paint.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// The class name the platform gives its menu windows.
constexpr const char* kMenuClass = "#32768";

const MenuLevel* LevelOf(HWND window) {
    // Null until CreateMenuPopupWindow stores the level; a WM_PAINT before then paints nothing.
    return reinterpret_cast<const MenuLevel*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT PopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:
            return TRUE;  // the paint covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            if (const MenuLevel* level = LevelOf(window)) {
                PaintPopupMenu(dc, level->menu, level->layout, level->highlight);
            }
            EndPaint(window, &ps);
            return 0;
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The class goes with every reset of the layer, so it is registered again when missing.
void RegisterMenuClass() {
    WNDCLASSA existing;
    // An existing class is left as it is, so repeated calls register it only once per reset.
    if (GetClassInfoA(nullptr, kMenuClass, &existing)) {
        return;
    }
    WNDCLASSA c{};
    c.lpfnWndProc = PopupProc;
    c.lpszClassName = kMenuClass;
    RegisterClassA(&c);
}

}  // namespace

HWND CreateMenuPopupWindow(HWND owner, MenuLevel* level) {
    RegisterMenuClass();
    const RECT& r = level->bounds;
    // Made without WS_VISIBLE, so it shows only at the SetWindowPos below, once the level pointer
    // is in place.
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kMenuClass,
                                  "", WS_POPUP | WS_CLIPSIBLINGS, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, owner, nullptr, nullptr, nullptr);
    if (!window) {
        return nullptr;
    }
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(level));
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The first paint happens here, before returning, rather than waiting for the message loop.
    UpdateWindow(window);
    return window;
}

void RepaintMenuPopupItems(const MenuLevel& level, int first, int second) {
    if (!level.window) {
        return;
    }
    // An index of -1 or past the items is skipped; only the two item rects are invalidated,
    // without erasing, so just the old and new highlight are drawn again.
    for (int index : {first, second}) {
        if (index >= 0 && index < static_cast<int>(level.layout.items.size())) {
            InvalidateRect(level.window, &level.layout.items[static_cast<size_t>(index)], FALSE);
        }
    }
    UpdateWindow(level.window);
}
