// The menu bar and the window scroll bars sit in the frame this layer draws, but are drawn and
// driven by their own parts of the layer, which register here once at start-up. Without them
// the frame shows those areas empty and ignores presses there.
#pragma once

#include "platform/win_types.h"

struct NonClientExtensions {
    // Draws a window's menu bar into bar (window coordinates) on a window DC.
    void (*paintMenuBar)(HWND window, HDC dc, const RECT& bar) = nullptr;
    // Draws a window's scroll bars (window coordinates; a rectangle is empty when absent).
    void (*paintScrollBars)(HWND window, HDC dc, const RECT& vertical,
                            const RECT& horizontal) = nullptr;
    // A press of the left button on the menu bar, at a screen point.
    void (*menuBarPressed)(HWND window, POINT screen) = nullptr;
    // A press of the left button on a scroll bar (hit: HTVSCROLL or HTHSCROLL).
    void (*scrollBarPressed)(HWND window, LRESULT hit, POINT screen) = nullptr;
    // WM_SYSCOMMAND reaching DefWindowProcA with SC_KEYMENU (Alt or F10 alone, lParam 0; Alt
    // with a character, lParam the character) or SC_MOUSEMENU (a press on the system-menu box:
    // HTSYSMENU in the low bits, lParam the screen point).
    void (*menuCommand)(HWND window, WPARAM command, LPARAM lParam) = nullptr;
};

// Each part sets only its own fields: read the current set, change yours, write it back.
void SetNonClientExtensions(const NonClientExtensions& extensions);
const NonClientExtensions& GetNonClientExtensions();
