/*
 * Keeps a window's client rectangle and its top-level surface in step with the window's rectangle.
 * CalculateClientArea asks the window procedure through WM_NCCALCSIZE and clamps the answer.
 * RefreshDecoration records what the display draws around a top-level window. SizeSurfaceToWindow
 * reads that record, so the decoration must be refreshed before the surface is sized.
 */
#include "platform/user/internal/window_frame.h"

#include <algorithm>

#include "platform/display/display_driver.h"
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
    // The window is looked up again because its procedure may have destroyed it while handling the
    // message.
    w = FindWindowObject(window);
    if (!w) {
        return;
    }
    // A procedure may only move the client area inside the window.
    r.left = std::clamp(r.left, w->rect.left, w->rect.right);
    r.top = std::clamp(r.top, w->rect.top, w->rect.bottom);
    // Right and bottom are clamped from the new left and top, so the client area is at worst
    // empty. For a window spanning 0 to 100, an answer of left 120 and right 50 becomes 100 and
    // 100.
    r.right = std::clamp(r.right, r.left, w->rect.right);
    r.bottom = std::clamp(r.bottom, r.top, w->rect.bottom);
    w->client = r;
}

void RefreshDecoration(Window* w) {
    // The old value is cleared first, so a window that is no longer top-level keeps no decoration.
    w->decoration.reset();
    if (w->IsTopLevel()) {
        w->decoration = Display().TopLevelDecoration(w->handle, w->style, w->exStyle);
    }
}

bool SizeSurfaceToWindow(Window* w) {
    if (!w->IsTopLevel()) {
        return false;
    }
    if (!w->surface) {
        w->surface = std::make_unique<Surface>();
    }
    RECT d = w->decoration.value_or(RECT{0, 0, 0, 0});
    // The size is never negative, even when the decoration is wider than the window.
    int width = std::max(WindowWidth(w) - d.left - d.right, 0);
    int height = std::max(WindowHeight(w) - d.top - d.bottom, 0);
    // A surface that is already the right size keeps its contents and reports no change.
    if (w->surface->width == width && w->surface->height == height) {
        return false;
    }
    w->surface->Resize(width, height);
    return true;
}

bool HasMenuBar(const Window* w) {
    return w->IsTopLevel() && w->menu != nullptr;
}

FrameLayout LayoutFrameAt(const Window* w, int width, int height) {
    // A null pointer tells LayoutFrame that the layer draws the whole frame itself.
    const RECT* decoration = w->decoration ? &*w->decoration : nullptr;
    return LayoutFrame(w->style, w->exStyle, HasMenuBar(w), width, height, decoration);
}

FrameLayout CurrentFrameLayout(const Window* w) {
    return LayoutFrameAt(w, WindowWidth(w), WindowHeight(w));
}
