// The windows popups show in: top-level pop-ups above every other window that never become
// active, so the owner keeps the keyboard and its active caption while a menu is open.
#pragma once

#include "platform/user/menus/menu_tracker.h"

// Shows the level's popup at its bounds, drawing it from the level (which must outlive the
// window); null when the window cannot be made.
HWND CreateMenuPopupWindow(HWND owner, MenuLevel* level);
// Draws the two items again (either may be -1), at once.
void RepaintMenuPopupItems(const MenuLevel& level, int first, int second);
