// A window as the layer keeps it. Windows live in the window table and are reached through
// their handles; a pointer to one is good only until the next message is sent, since any
// window procedure may destroy windows.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/user/internal/rect_list.h"
#include "platform/user/internal/window_class_record.h"
#include "platform/user/window_class.h"

struct Window {
    HWND handle = nullptr;
    WindowClassRecord* windowClass = nullptr;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;       // a child's control id
    HMENU menu = nullptr;  // a top-level window's menu bar
    std::string text;
    LONG_PTR userData = 0;
    HICON bigIcon = nullptr;  // WM_SETICON's, shown in place of the class's
    HICON smallIcon = nullptr;
    std::vector<BYTE> extraBytes;
    // What the layer's own parts keep per window (a standard control's state, the window
    // scroll bars): it goes with the window, also when a reset drops every window at once.
    // The control's state is held with its type, so a window of another kind answers none.
    std::any controlState;
    std::shared_ptr<void> scrollBars;

    Window* parent = nullptr;       // the desktop window for top-level windows
    HWND owner = nullptr;           // top-level windows only
    std::vector<Window*> children;  // stacking order: the topmost first

    // Both in the parent's client coordinates (screen coordinates for top-level windows).
    RECT rect{0, 0, 0, 0};
    RECT client{0, 0, 0, 0};
    RECT normalRect{0, 0, 0, 0};  // where a minimized or maximized window returns to

    RectList update;  // in client coordinates
    bool eraseOnPaint = false;
    bool frameNeedsPaint = false;
    bool active = false;  // drawn with an active caption
    bool destroying = false;

    std::unique_ptr<Surface> surface;  // top-level windows only: where the window tree draws
    // Top-level windows only: the caption and borders that the display draws, on each side
    // of the rectangle; the surface starts inside them. Empty when the layer draws the frame.
    std::optional<RECT> decoration;

    bool IsDesktop() const { return parent == nullptr; }
    bool IsTopLevel() const { return parent != nullptr && parent->parent == nullptr; }
    bool Visible() const;  // this window and every ancestor
    Window* TopLevel();    // the top-level window this one is part of (itself if top-level)
};
