// Drawing an edit: its text on the window colour (the face colour when it is read-only or
// disabled), the selection in the highlight colours while it has the focus, the caret, and the
// sunken border that WS_BORDER gives it in the classic look.
#pragma once

#include "platform/user/controls/edit_state.h"
#include "platform/win_types.h"

void PaintEdit(HWND window, HDC dc, const EditState& state);

// WS_BORDER draws as the sunken two-pixel edge: the client area is that much smaller, and the
// edge is drawn in place of the layer's one-pixel line.
bool HasSunkenBorder(HWND window);
// Takes the rest of the edge off a client rectangle that the layer's frame computed.
void ShrinkForBorder(RECT& client);
void PaintSunkenBorder(HWND window);
