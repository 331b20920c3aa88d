// The window menu (the system menu) of a top-level window: what can be done to the window.
#pragma once

#include "platform/win_types.h"

// A popup with the window's system commands (Restore, Minimize, Maximize, Close), those that
// do not apply to it now grayed. The caller destroys it.
HMENU MakeSystemMenu(HWND window);
// The system-menu box on the screen; without one, a point-sized box at the top-left corner of
// the client area, where the menu then opens.
RECT SystemMenuBoxOnScreen(HWND window);
