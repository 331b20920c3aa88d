// Drawing window scroll bars in the classic look: grey raised arrow buttons, a dithered track
// and a raised thumb; greyed arrows and no thumb when there is nothing to scroll.
#pragma once

#include "platform/user/internal/scrollbar_state.h"

// Draws the window's SB_HORZ or SB_VERT bar now, with one part shown pressed.
void RedrawScrollBar(HWND window, int bar, ScrollPart pressed = ScrollPart::None);
// The frame's drawing of both bars (rectangles in window coordinates, empty when absent).
void PaintWindowScrollBars(HWND window, HDC dc, const RECT& vertical, const RECT& horizontal);
// The bar's rectangle in window coordinates; empty when the window does not show it.
RECT ScrollBarRect(Window* window, int bar);
