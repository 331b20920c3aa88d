/*
 * Works out screen positions by adding up client origins along the parent chain; the desktop adds
 * nothing.
 */
#include "platform/user/internal/window_geometry.h"

#include "platform/user/rect_functions.h"

POINT ClientOriginOnScreen(const Window* w) {
    POINT origin{0, 0};
    // Each client rectangle is relative to its own parent. For example, a top-level client area at
    // (10,30) and a child client area at (5,5) give an origin of (15,35).
    for (; w && !w->IsDesktop(); w = w->parent) {
        origin.x += w->client.left;
        origin.y += w->client.top;
    }
    return origin;
}

RECT WindowRectOnScreen(const Window* w) {
    RECT r = w->rect;
    // The desktop has no parent, so its rect is returned unchanged.
    if (w->parent) {
        POINT origin = ClientOriginOnScreen(w->parent);
        OffsetRect(&r, origin.x, origin.y);
    }
    return r;
}

RECT ClientRectOnScreen(const Window* w) {
    RECT r = w->client;
    if (w->parent) {
        POINT origin = ClientOriginOnScreen(w->parent);
        OffsetRect(&r, origin.x, origin.y);
    }
    return r;
}

int WindowWidth(const Window* w) {
    return w->rect.right - w->rect.left;
}

int WindowHeight(const Window* w) {
    return w->rect.bottom - w->rect.top;
}

POINT SurfaceOriginOnScreen(Window* w) {
    Window* top = w->TopLevel();
    RECT d = top->decoration.value_or(RECT{0, 0, 0, 0});
    return POINT{top->rect.left + d.left, top->rect.top + d.top};
}
