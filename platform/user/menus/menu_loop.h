// The menu's own loop: it holds the mouse, takes every message from the queue, handles the keys
// and the mouse itself and dispatches the rest, until an item is chosen or the menu is left.
#pragma once

#include "platform/win_types.h"

// A press on the window's menu bar at a screen point: the item there opens.
void EnterMenuBarByMouse(HWND window, POINT screen);
// Alt or F10 alone (mnemonic 0): the bar's first item is picked, nothing opens. Alt with a
// letter: the bar item with that mnemonic opens, if there is one.
void EnterMenuBarByKey(HWND window, char mnemonic);
// The window menu (the system menu), below the system-menu box: from a press on the box, or
// Alt+Space. Its commands are posted as WM_SYSCOMMAND.
void EnterSystemMenu(HWND window);
// Closes the window's open menu at once, choosing nothing: WM_CANCELMODE's default, which a
// window gets when it is disabled (a modal box coming up over it) and must give up the mouse.
void CancelMenuOf(HWND owner);
