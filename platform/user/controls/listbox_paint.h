// Drawing a list box's lines: its own (text on white, highlighted when selected) or through
// its owner with WM_DRAWITEM; the focus rectangle is drawn by XOR, so drawing it twice
// removes it.
#pragma once

#include "platform/user/controls/listbox_state.h"

// WM_PAINT and WM_ERASEBKGND.
void PaintList(ListBoxState& box);
LRESULT EraseList(ListBoxState& box, HDC dc);
// Draws one line now with the action (ODA_DRAWENTIRE, ODA_SELECT or ODA_FOCUS), when it is in
// view and redrawing is on.
void DrawListItem(ListBoxState& box, int index, UINT action);
// The lines from index to the end need drawing again (they moved or changed).
void InvalidateFrom(ListBoxState& box, int index);
