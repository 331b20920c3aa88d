// Dialogs: windows built from a dialog template with their controls, the keyboard interface
// that moves among the controls, modal and modeless running, and reading and writing items.
#pragma once

#include "platform/resources/dialog_template.h"
#include "platform/user/dialog_constants.h"
#include "platform/user/message_box_constants.h"
#include "platform/user/message_loop.h"
#include "platform/win_types.h"

// Answers TRUE for a message it handled (the answer itself then goes in DWLP_MSGRESULT, except
// for WM_INITDIALOG, WM_CTLCOLOR* and the few other messages whose answer is the return
// value), FALSE to leave the message to the dialog manager.
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// Modeless: builds the dialog and its items, sends WM_SETFONT and WM_INITDIALOG (param in its
// lParam), and shows it when the template has WS_VISIBLE. parent: the owner of a pop-up
// dialog, the parent of a WS_CHILD one. Null when the template is missing or an item's class
// is unknown (unless DS_NOFAILCREATE).
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                        LPARAM param);
HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog, HWND parent,
                                DLGPROC proc, LPARAM param);
HWND CreateDialogA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc);

// Modal: builds the dialog, disables its owner, shows it and runs its own message loop until
// EndDialog; then enables and activates the owner again and destroys the dialog. Timers and
// the messages of other windows go on being handled meanwhile. Returns EndDialog's result, or
// -1 when the dialog cannot be made. A WM_QUIT ends the loop with 0 and is posted again for
// the loop outside.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM param);
INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                                DLGPROC proc, LPARAM param);
INT_PTR DialogBoxA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
// Ends a modal dialog's loop with the result, once the current message is handled. For a
// modeless dialog it only records the result; DestroyWindow ends it.
BOOL EndDialog(HWND dialog, INT_PTR result);

// What every dialog window does with a message its dialog procedure leaves alone: focus and
// the default button, Esc and the close box as IDCANCEL, the dialog's font and face colour.
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Handles a message for the dialog or one of its controls with the dialog keys (Tab, the
// arrows, Enter, Esc, mnemonics) and dispatches the rest itself. FALSE when the message is
// for some other window: the caller translates and dispatches it as usual.
BOOL IsDialogMessageA(HWND dialog, MSG* message);

// Dialog units to pixels with the dialog's font (x * baseX / 4, y * baseY / 8, rounded).
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The base units of the system font: width in the low word, height in the high word.
LONG GetDialogBaseUnits();

// The next (or previous) control with WS_TABSTOP after control, skipping disabled and hidden
// ones and wrapping around; control itself when it is the only one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) control within control's group (a WS_GROUP control starts a group),
// skipping disabled and hidden ones and wrapping around inside the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The item's text read as a decimal number; translated is FALSE for a text that is not one
// (or that does not fit) and the result is then 0.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

#define CreateDialogParam CreateDialogParamA
#define CreateDialogIndirectParam CreateDialogIndirectParamA
#define CreateDialog CreateDialogA
#define DialogBoxParam DialogBoxParamA
#define DialogBoxIndirectParam DialogBoxIndirectParamA
#define DialogBox DialogBoxA
#define DefDlgProc DefDlgProcA
#define IsDialogMessage IsDialogMessageA
#define SetDlgItemText SetDlgItemTextA
#define GetDlgItemText GetDlgItemTextA
#define SendDlgItemMessage SendDlgItemMessageA
