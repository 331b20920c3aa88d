// The keyboard and the mouse in an edit: moving the caret, selecting with Shift and by
// dragging, the editing keys and their Ctrl and Shift forms.
#pragma once

#include "platform/user/controls/edit_state.h"
#include "platform/win_types.h"

// WM_KEYDOWN: arrows, Home, End, Page Up and Down, Delete and Insert.
void EditKeyDown(HWND window, EditState& s, WPARAM key);
// WM_CHAR: printable characters, Backspace, Enter, and the Ctrl letters for select all, copy,
// cut, paste and undo.
void EditCharacter(HWND window, EditState& s, char c);

// The left button pressed (with Shift: extending the selection; twice: the word), dragged
// and released, at client points.
void EditMouseDown(HWND window, EditState& s, POINT client, bool extend, bool doubleClick);
void EditMouseMove(HWND window, EditState& s, POINT client);
void EditMouseUp(HWND window, EditState& s);
