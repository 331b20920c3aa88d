// Which top-level window is active: it gets the keyboard input and an active caption.
#pragma once

#include "platform/win_types.h"

// The previously active window gets WM_NCACTIVATE (FALSE) and WM_ACTIVATE (WA_INACTIVE); the
// new one rises above its siblings (with raise), then gets WM_NCACTIVATE (TRUE) and
// WM_ACTIVATE (how), whose default gives it the focus. A focus left in another top-level
// window is taken away.
void ActivateWindow(HWND window, WORD how, bool raise);
// When the active window is hidden, minimized or destroyed: its owner becomes active if it
// can, else the topmost other window that can; with none, nothing is active.
void ActivateAnotherThan(HWND leaving);
// When another program takes the keyboard: the active window is deactivated and the focus
// taken away, with no window of this program active.
void DeactivateAll();
