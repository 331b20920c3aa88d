// The user's list box: clicks and drags select lines (Shift and Ctrl extend an extended
// selection), arrows, Page Up, Page Down, Home and End move the caret and the selection,
// typing a letter goes to the next line beginning with it.
#pragma once

#include <optional>

#include "platform/user/controls/listbox_state.h"

// Mouse buttons and moves, WM_CAPTURECHANGED, WM_KEYDOWN and WM_CHAR; nullopt for others.
std::optional<LRESULT> ListInputMessage(ListBoxState& box, UINT message, WPARAM wParam,
                                        LPARAM lParam);
