// What the window manager is told about a top-level window, from the window layer's styles,
// owner, caption and icon: titles, class, size hints, transient owner, decorations, the
// "above" state and the icon.
#pragma once

#include "platform/display/x11/x11_connection.h"
#include "platform/win_types.h"

namespace x11 {

struct WindowTraits {
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND owner = nullptr;
    // A pop-up that never takes activation (a menu, a drop-down list) shows by itself, outside
    // the window manager.
    bool overrideRedirect = false;
    // The window manager draws the caption and borders; otherwise the window layer draws the
    // frame (a pop-up without caption, the splash, has none from the window manager).
    bool decorated = false;
    bool topmost = false;
};

WindowTraits TraitsOfStyle(DWORD style, DWORD exStyle);
WindowTraits TraitsOf(HWND window);

// The properties that follow the styles; client is the X window's size, owner the owner's X
// window (0 for none).
void SetManagerHints(Connection& x, ::Window window, const WindowTraits& traits, SIZE client,
                     ::Window owner);
// The same class for every window of the program, so a desktop groups them.
void SetClassAndProtocols(Connection& x, ::Window window);
// The caption, in the program's code page, as UTF-8 and as Latin-1.
void SetTitle(Connection& x, ::Window window, const char* title);
// The window's icon (WM_SETICON's, else its class's) at 32 and 16 pixels; none removes it.
void SetIcon(Connection& x, ::Window window, HWND layerWindow);
// Adds or removes the "above" state of a window already shown, through the window manager.
void AskAboveState(Connection& x, ::Window window, bool above);

}  // namespace x11
