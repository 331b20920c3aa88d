// Window and client rectangles, and converting points between windows.
#include <optional>

#include "platform/display/display_driver.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"

namespace {

// Where the window's client coordinates start on the screen; the screen itself for null.
bool Origin(HWND window, POINT& origin) {
    // A null window stands for the screen, whose client origin is (0,0).
    if (!window) {
        origin = POINT{0, 0};
        return true;
    }
    Window* w = FindWindowObject(window);
    if (!w) {
        return false;
    }
    origin = ClientOriginOnScreen(w);
    return true;
}

}  // namespace

BOOL GetWindowRect(HWND window, RECT* rect) {
    Window* w = FindWindowObject(window);
    if (!w || !rect) {
        return FALSE;
    }
    *rect = WindowRectOnScreen(w);
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    Window* w = FindWindowObject(window);
    // The client rectangle is always reported from (0,0); only its width and height come from the
    // stored client rectangle.
    if (!w || !rect) {
        return FALSE;
    }
    *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
    POINT origin;
    // Unlike in MapWindowPoints, a null window is refused here rather than taken as the screen.
    if (!point || !window || !Origin(window, origin)) {
        return FALSE;
    }
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
    POINT origin;
    if (!point || !window || !Origin(window, origin)) {
        return FALSE;
    }
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    POINT a;
    POINT b;
    if (!Origin(from, a) || !Origin(to, b)) {
        return 0;
    }
    // Example: mapping from a window whose client area starts at (100,50) to one starting at
    // (10,20) gives dx 90 and dy 30.
    LONG dx = a.x - b.x;
    LONG dy = a.y - b.y;
    // A null points array still yields the offset.
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // dx goes in the low word and dy in the high word, each cut to 16 bits.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) {
        return FALSE;
    }
    // A top-level window's frame may be the display's to draw, at its own size.
    std::optional<RECT> decoration;
    // Child windows never ask the display, so their insets come from the style bits alone.
    if (!(style & WS_CHILD)) {
        decoration = Display().TopLevelDecoration(nullptr, style, exStyle);
    }
    RECT insets = FrameInsets(style, exStyle, menu != FALSE, decoration ? &*decoration : nullptr);
    // Each side grows outward by its inset, turning a client rectangle into the window rectangle
    // for those styles.
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) {
    return AdjustWindowRectEx(rect, style, menu, 0);
}
