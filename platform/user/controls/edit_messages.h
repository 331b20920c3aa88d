// The EM_ messages of the EDIT class: selection, limit, modified flag, lines, scrolling,
// undo, the password character and positions.
#pragma once

#include "platform/user/controls/edit_state.h"
#include "platform/win_types.h"

LRESULT EditMessage(HWND window, EditState& s, UINT message, WPARAM wParam, LPARAM lParam);
