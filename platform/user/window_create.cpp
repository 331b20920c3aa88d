/*
 * Creates windows. It resolves the parent or owner, adjusts the styles and fills in default
 * positions and sizes, then builds the window object, stacks it and, for top-level windows, gives
 * it a display surface. CreateWindowExA then sends the creation messages in order: WM_NCCREATE,
 * the client-area calculation, WM_CREATE, WM_PARENTNOTIFY, WM_SIZE and WM_MOVE, and finally shows
 * the window. Any handler may destroy the window, so the handle is looked up again after each
 * message before the object is used.
 */
#include <cstring>
#include <memory>

#include "platform/display/display_driver.h"
#include "platform/user/internal/invalidation.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/internal/window_stack.h"
#include "platform/user/message_loop.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// Where overlapped windows go when the program lets the system choose: each one a step down
// and to the right of the one before, like a cascade.
POINT NextCascadePosition() {
    constexpr int kStep = 26;
    // The step cycles from 0 to 7, giving positions 20, 46 and so on up to 202; the ninth default
    // window starts again at (20,20).
    int step = User().cascadeStep++ % 8;
    return POINT{kStep * step + 20, kStep * step + 20};
}

struct Placement {
    int x, y, width, height;
};

Placement ResolveDefaults(DWORD style, int x, int y, int width, int height) {
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    // A default x also replaces y, whatever was passed for it.
    if (x == CW_USEDEFAULT) {
        POINT p = overlapped ? NextCascadePosition() : POINT{0, 0};
        x = p.x;
        y = p.y;
    }
    if (width == CW_USEDEFAULT) {
        // A 1024 by 768 screen gives overlapped windows 768 by 576; child and pop-up windows get 0
        // by 0.
        width = overlapped ? GetSystemMetrics(SM_CXSCREEN) * 3 / 4 : 0;
        height = overlapped ? GetSystemMetrics(SM_CYSCREEN) * 3 / 4 : 0;
    }
    return Placement{x, y, width, height};
}

// Overlapped windows always have a caption and never draw over other windows.
DWORD FixStyle(DWORD style) {
    if (!(style & (WS_CHILD | WS_POPUP))) {
        style |= WS_CAPTION | WS_CLIPSIBLINGS;
    }
    return style;
}

DWORD FixExStyle(DWORD style, DWORD exStyle) {
    if ((style & WS_CHILD) == 0 &&
        ((style & (WS_DLGFRAME | WS_THICKFRAME)) || (exStyle & WS_EX_DLGMODALFRAME))) {
        exStyle |= WS_EX_WINDOWEDGE;
    }
    return exStyle;
}

Window* MakeWindow(WindowClassRecord* cls, DWORD exStyle, DWORD style, const Placement& at,
                   Window* parent, HWND owner, HMENU menu, HINSTANCE instance) {
    auto object = std::make_unique<Window>();
    object->windowClass = cls;
    object->proc = cls->proc;
    object->instance = instance;
    // Shown, minimized or maximized at the end of creation.
    object->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    object->exStyle = exStyle;
    if (style & WS_CHILD) {
        // Owner and menu are stored only for non-child windows.
        object->id = reinterpret_cast<LONG_PTR>(menu);
    } else {
        object->menu = menu;
        object->owner = owner;
    }
    object->extraBytes.assign(static_cast<size_t>(cls->windowExtraBytes), 0);
    object->parent = parent;
    object->rect = RECT{at.x, at.y, at.x + at.width, at.y + at.height};
    // The client area equals the window rectangle until CalculateClientArea runs after
    // WM_NCCREATE.
    object->client = object->rect;
    object->normalRect = object->rect;
    Window* w = User().windows.Insert(std::move(object));
    if (!w) {
        return nullptr;
    }
    // The count goes up only after a successful insert; UnregisterClassA refuses while it is above
    // zero.
    ++cls->windowCount;
    // Children go below their siblings, so creation order is the order from the top; a new
    // top-level window goes above the others of its group.
    PlaceInStack(parent, w, (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP);
    if (w->IsTopLevel()) {
        RefreshDecoration(w);
        SizeSurfaceToWindow(w);
        Display().CreateTopLevel(w->handle, w->rect, *w->surface);
        TellDisplayStacking();
    }
    InvalidateEverything(w);
    return w;
}

}  // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parentHandle, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    WindowClassRecord* cls = FindWindowClass(className);
    if (!cls) {
        return nullptr;
    }
    UserState& user = User();
    Window* desktop = user.windows.Desktop();
    // An invalid parent handle makes creation fail instead of being treated as null.
    Window* given = parentHandle ? FindWindowObject(parentHandle) : nullptr;
    if (parentHandle && !given) {
        return nullptr;
    }
    Window* parent = desktop;
    HWND owner = nullptr;
    if ((style & WS_CHILD) && given && !given->IsDesktop()) {
        parent = given;
    } else if (style & WS_CHILD) {
        return nullptr;  // a child window needs a parent
    } else if (given && !given->IsDesktop()) {
        // A non-child window given a parent is owned by that window's top-level ancestor and is
        // itself placed under the desktop.
        owner = given->TopLevel()->handle;  // owners are always top-level windows
    }
    style = FixStyle(style);
    exStyle = FixExStyle(style, exStyle);
    Placement at = ResolveDefaults(style, x, y, width, height);
    Window* w = MakeWindow(cls, exStyle, style, at, parent, owner, menu, instance);
    if (!w) {
        return nullptr;
    }
    HWND handle = w->handle;

    CREATESTRUCTA create{param,        instance,  menu,
                         parentHandle, at.height, at.width,
                         at.y,         at.x,      static_cast<LONG>(style),
                         windowName,   className, exStyle};
    auto createParam = reinterpret_cast<LPARAM>(&create);
    // A zero result from WM_NCCREATE cancels creation and destroys the half-made window.
    if (!SendMessageA(handle, WM_NCCREATE, 0, createParam)) {
        DestroyWindow(handle);
        return nullptr;
    }
    CalculateClientArea(handle);
    // A handler may already have destroyed the window; WM_CREATE returning -1 also cancels
    // creation.
    if (!IsWindow(handle) || SendMessageA(handle, WM_CREATE, 0, createParam) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // Handlers may have freed the object, so the earlier pointer is not reused.
    w = FindWindowObject(handle);
    if (!w) {
        return nullptr;
    }
    if ((style & WS_CHILD) && !(exStyle & WS_EX_NOPARENTNOTIFY)) {
        // wParam carries WM_CREATE in the low word and the child's id in the high word.
        SendMessageA(parent->handle, WM_PARENTNOTIFY,
                     MAKEWPARAM(WM_CREATE, static_cast<WORD>(w->id)),
                     reinterpret_cast<LPARAM>(handle));
    }
    // The window is looked up again because the WM_PARENTNOTIFY handler may have destroyed it.
    if ((w = FindWindowObject(handle)) != nullptr) {
        RECT c = w->client;
        SendMessageA(
            handle, WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<WORD>(c.right - c.left), static_cast<WORD>(c.bottom - c.top)));
        SendMessageA(handle, WM_MOVE, 0,
                     MAKELPARAM(static_cast<WORD>(c.left), static_cast<WORD>(c.top)));
    }
    if (IsWindow(handle) && (style & WS_VISIBLE)) {
        // style still holds WS_MAXIMIZE and WS_MINIMIZE, which are removed only from the stored
        // style; maximize wins when both are set.
        int command = (style & WS_MAXIMIZE)   ? SW_SHOWMAXIMIZED
                      : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                              : SW_SHOW;
        ShowWindow(handle, command);
    }
    // Returns null if any handler destroyed the window along the way.
    return IsWindow(handle) ? handle : nullptr;
}

HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                   int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowExA(0, className, windowName, style, x, y, width, height, parent, menu,
                           instance, param);
}
