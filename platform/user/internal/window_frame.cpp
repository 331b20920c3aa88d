#include "platform/user/internal/window_frame.h"

#include <algorithm>

#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/window_messages.h"

void CalculateClientArea(HWND window) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return;
    }
    RECT r = w->rect;
    SendMessageA(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    w = FindWindowObject(window);
    if (!w) {
        return;
    }
    // A procedure may only move the client area inside the window.
    r.left = std::clamp(r.left, w->rect.left, w->rect.right);
    r.top = std::clamp(r.top, w->rect.top, w->rect.bottom);
    r.right = std::clamp(r.right, r.left, w->rect.right);
    r.bottom = std::clamp(r.bottom, r.top, w->rect.bottom);
    w->client = r;
}

void SizeSurfaceToWindow(Window* w) {
    if (!w->IsTopLevel()) {
        return;
    }
    if (!w->surface) {
        w->surface = std::make_unique<Surface>();
    }
    int width = WindowWidth(w);
    int height = WindowHeight(w);
    if (w->surface->width != width || w->surface->height != height) {
        w->surface->Resize(std::max(width, 0), std::max(height, 0));
    }
}

bool HasMenuBar(const Window* w) {
    return w->IsTopLevel() && w->menu != nullptr;
}

FrameLayout CurrentFrameLayout(const Window* w) {
    return LayoutFrame(w->style, w->exStyle, HasMenuBar(w), WindowWidth(w), WindowHeight(w));
}
