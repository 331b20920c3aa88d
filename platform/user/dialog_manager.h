// What the dialog manager's parts share: the controls in their order, their WM_GETDLGCODE
// answers and texts, and moving the focus the way a dialog does it (an edit's text is selected
// when it gets the focus, and the push button drawn as the default follows the focus).
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

// The control's answer to WM_GETDLGCODE (0 for no window).
LRESULT DialogCode(HWND control, WPARAM key = 0, const void* message = nullptr);

// Gives the control the focus, selecting its whole text when it takes EM_SETSEL.
void DialogSetFocus(HWND dialog, HWND control);

// Draws the focused push button as the default one, or the dialog's default button when the
// focus is on something else. Does nothing while the focus is outside the dialog.
void UpdateDefaultButton(HWND dialog);

// The direct child of the dialog that window is or lies in; null when it is not inside.
HWND DialogChildOf(HWND dialog, HWND window);

// The dialog's controls in the order they were made: the template's order, Tab's order.
std::vector<HWND> DialogControls(HWND dialog);

// The control's whole text.
std::string ControlText(HWND control);
