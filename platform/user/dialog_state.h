// What the dialog manager keeps for each dialog window beside the window's own bytes: its
// font and base units, the default button, where the focus goes back to, and how a modal run
// ends.
#pragma once

#include "platform/win_types.h"

struct DialogState {
    HFONT font = nullptr;  // given to every item; null: the system font
    bool ownsFont = false;
    SIZE baseUnits{0, 0};       // pixels per 4 horizontal and 8 vertical dialog units
    int defaultId = 0;          // DM_SETDEFID's; 0 while there is none
    HWND savedFocus = nullptr;  // the control that gets the focus when the dialog is activated
    HWND lastFocus = nullptr;   // where the focus was when the default button was last set
    bool ended = false;
    INT_PTR result = 0;
};

// Made when a window of a dialog class is created (a new one replaces whatever a former window
// with the same handle left); forgotten when it is destroyed.
DialogState& MakeDialogState(HWND dialog);
void ForgetDialogState(HWND dialog);
// The state of a dialog window; null for any other window.
DialogState* FindDialogState(HWND dialog);
