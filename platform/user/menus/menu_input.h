// What the open menu does with the keys and the mouse.
#pragma once

#include "platform/user/menus/menu_tracker.h"

// A key message (WM_KEYDOWN, WM_KEYUP and their WM_SYS forms). False for a key the menu does
// not move by, whose character (WM_CHAR) may still pick an item by its mnemonic.
bool HandleMenuKey(MenuTracker& menu, UINT message, WPARAM key);
// A character typed while the menu is open: the item with that mnemonic.
void HandleMenuCharacter(MenuTracker& menu, char character);
// A mouse message, at its screen point and time.
void HandleMenuMouse(MenuTracker& menu, UINT message, POINT screen, DWORD time);
