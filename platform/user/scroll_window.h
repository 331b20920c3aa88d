// Moving what a window shows instead of drawing it all again: the pixels that stay in view
// are copied, and only the strip that comes into view is invalidated for the next paint.
#pragma once

#include "platform/win_types.h"

constexpr UINT SW_SCROLLCHILDREN = 0x0001;  // accepted; child windows are not moved
constexpr UINT SW_INVALIDATE = 0x0002;
constexpr UINT SW_ERASE = 0x0004;

// Scrolls the part of the client area in scroll (null: all of it), cut to clip (null: no
// cut), by dx and dy. What needs drawing afterwards is returned in update (its bounds) and,
// with SW_INVALIDATE, added to the update region; with SW_ERASE it is erased first. What was
// already waiting to be painted moves with the pixels. Returns SIMPLEREGION, COMPLEXREGION,
// NULLREGION (nothing to draw) or RGN_ERROR.
int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip,
                   HRGN updateRegion, RECT* update, UINT flags);
BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip);
