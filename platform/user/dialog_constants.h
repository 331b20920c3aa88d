// Dialog styles, the dialog manager's messages and the per-window slots of a dialog, at their
// documented values.
#pragma once

#include "platform/user/window_messages.h"
#include "platform/win_types.h"

// Styles of a dialog template (the low bits of its window style).
constexpr DWORD DS_ABSALIGN = 0x0001;  // the position is on the screen, not the owner's client
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_NOFAILCREATE = 0x0010;  // an item that cannot be made is left out
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_SETFONT = 0x0040;     // the template names the font
constexpr DWORD DS_MODALFRAME = 0x0080;  // the thick dialog frame
constexpr DWORD DS_NOIDLEMSG = 0x0100;   // no WM_ENTERIDLE to the owner while the loop waits
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;  // centred on the screen
constexpr DWORD DS_CENTERMOUSE = 0x1000;
constexpr DWORD DS_CONTEXTHELP = 0x2000;

// The default push button: DM_GETDEFID answers MAKELONG(id, DC_HASDEFID), or 0 for none.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr UINT DM_REPOSITION = WM_USER + 2;  // moves the dialog back onto the screen
constexpr WORD DC_HASDEFID = 0x534B;

// A dialog window's own bytes (GetWindowLongPtr offsets): the answer of the message the
// dialog procedure is handling, the dialog procedure, and a value for the program. A class
// whose windows are dialogs reserves DLGWINDOWEXTRA bytes.
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_DLGPROC = DWLP_MSGRESULT + static_cast<int>(sizeof(LRESULT));
constexpr int DWLP_USER = DWLP_DLGPROC + static_cast<int>(sizeof(void*));
constexpr int DLGWINDOWEXTRA = 30;

// The standard dialog class, by its atom's name.
constexpr const char* WC_DIALOG = "#32770";
