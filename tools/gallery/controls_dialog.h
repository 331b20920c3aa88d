// The gallery's "Standard Controls" window: a modeless dialog from a template with every kind of
// standard control, a disabled example where disabling shows something, and a window scroll
// bar on a window of its own.
#pragma once

#include "platform/win_types.h"

// Registers its template and the class of its scroll-bar window.
void RegisterControlsDialog(HINSTANCE instance);
// Shows the dialog, owned by owner; null when it cannot be made.
HWND OpenControlsDialog(HWND owner);
