// MessageBoxA: a modal dialog of the layer with a text, an optional picture and a row of
// buttons (platform/user/message_box_constants.h for the flags and results).
#pragma once

#include "platform/user/message_box_constants.h"
#include "platform/win_types.h"

// The text may run over several lines (line breaks and word wrapping; it is made at most
// about 5/8 of the screen wide); a null caption reads "Error". The box is centred on the
// screen; its owner, if any, is disabled while it shows; MB_SYSTEMMODAL keeps it above every
// window. Esc and the close box answer IDCANCEL when there is a Cancel button, and IDOK when
// OK is the only button. Once the custom controls are switched on, a box with an owner is drawn
// in their look. Returns the id of the button pressed, or 0 when the box cannot be made.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The id of the box's text item, by which tests and programs can read it.
constexpr int kMessageBoxTextId = 0xFFFF;

#define MessageBox MessageBoxA
