/*
 * Both functions walk the parent chain: Visible stops before the desktop, and TopLevel stops at
 * the desktop's child.
 */
#include "platform/user/internal/window_object.h"

#include "platform/user/window_styles.h"

bool Window::Visible() const {
    for (const Window* w = this; w && !w->IsDesktop(); w = w->parent) {
        if (!(w->style & WS_VISIBLE)) {
            return false;
        }
    }
    return true;
}

Window* Window::TopLevel() {
    Window* w = this;
    while (w->parent && w->parent->parent) {
        w = w->parent;
    }
    return w;
}
