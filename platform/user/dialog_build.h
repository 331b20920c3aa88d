// The one way dialogs are built, for the modeless and the modal functions alike.
#pragma once

#include "platform/user/dialog.h"

// A modal dialog is left hidden for its loop to show.
HWND BuildDialog(HINSTANCE instance, const DialogTemplate* dialog, HWND parent, DLGPROC proc,
                 LPARAM param, bool modal);
