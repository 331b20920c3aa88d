// Drawing a window's frame in the classic look: a raised 3D border (grey with white and dark
// edges), the caption (navy with white bold text when active, grey when not) with the
// system-menu icon and the minimize, maximize and close boxes, the menu bar's place, the sunken
// client edge and the scroll bars' place.
#pragma once

#include "platform/win_types.h"

void PaintFrame(HWND window);

// Which caption box is held down while the mouse tracks it, for drawing it pushed in.
void PaintCaptionBox(HWND window, LRESULT box, bool pushed);
