// The gallery's "Custom Controls" windows: one modeless dialog template with every custom-control
// stand-in (picture buttons for the standard ids and a bitmap button, check boxes and radio
// buttons, captioned and plain group frames, dividing lines, texts), shown on the patterned
// "bordlg" background or on the plain "BorDlg_Gray" one.
#pragma once

#include "platform/win_types.h"

// Switches the custom controls on and registers the two templates.
void RegisterCustomControlsDialogs();
// Shows the dialog owned by owner, on the grey background when gray; null when it cannot be
// made.
HWND OpenCustomControlsDialog(HWND owner, bool gray);
