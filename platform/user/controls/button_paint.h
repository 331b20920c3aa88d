// Drawing a button in the classic look: raised grey push buttons (the default one framed in
// black), sunken white check boxes and radio buttons, etched group boxes.
#pragma once

#include "platform/user/controls/button_state.h"
#include "platform/win_types.h"

void PaintButton(HWND window, HDC dc, const ButtonState& state);
