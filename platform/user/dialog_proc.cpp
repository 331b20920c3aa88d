// DefDlgProcA: what a dialog window does with the messages its dialog procedure leaves alone,
// and the standard dialog class built on it.
#include "platform/gdi/gdi.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/cursor.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_class.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_state.h"
#include "platform/user/input.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_position.h"

namespace {

// For these messages a dialog procedure's return value is the answer itself, not a flag.
bool AnswersWithReturnValue(UINT message) {
    // Whatever IsControlColorMessage accepts is answered with the procedure's return value itself,
    // a brush for example, instead of DWLP_MSGRESULT.
    if (IsControlColorMessage(message)) {
        return true;
    }
    switch (message) {
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        // WM_INITDIALOG is listed too, though DefDlgProcA passes its return value through before
        // it asks this function.
        case WM_INITDIALOG:
            return true;
        default:
            return false;
    }
}

// The saved control if it is still there, else the first one Tab reaches.
HWND FocusToRestore(HWND dialog, const DialogState& state) {
    // savedFocus can name a window that has since been destroyed or moved out of the dialog, so it
    // is checked again here and not trusted.
    if (state.savedFocus && IsWindow(state.savedFocus) && IsChild(dialog, state.savedFocus)) {
        return state.savedFocus;
    }
    // A null control counts as starting from nowhere: forwards starts at the last index and steps
    // once, so the search begins with the first control that is a visible, enabled tab stop.
    return GetNextDlgTabItem(dialog, nullptr, FALSE);
}

void Activated(HWND dialog, bool active) {
    DialogState* state = FindDialogState(dialog);
    if (!state) {
        return;
    }
    // Deactivation only records the focus, and only when the focus is inside the dialog; otherwise
    // savedFocus keeps the control from the previous deactivation.
    if (!active) {
        HWND focus = GetFocus();
        if (focus && IsChild(dialog, focus)) {
            state->savedFocus = focus;
        }
        return;
    }
    // The focus goes back through DialogSetFocus, not SetFocus, so an edit's text is selected
    // again and the default button follows the focus.
    if (HWND control = FocusToRestore(dialog, *state)) {
        DialogSetFocus(dialog, control);
    } else {
        SetFocus(dialog);  // a dialog without controls takes the keys itself
    }
}

// Esc and the close box both come to the dialog procedure as the Cancel button's click; a
// disabled Cancel button refuses it.
void CloseAsCancel(HWND dialog) {
    // With no IDCANCEL control, cancel is null and the click is still posted, with a null lParam.
    // Posting rather than sending delivers it through the message loop after the current message
    // returns.
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        return;
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(cancel));
}

LRESULT EraseBackground(HWND dialog, HDC dc) {
    // The brush comes from the dialog's own WM_CTLCOLORDLG answer; a null answer leaves the erase
    // to DefWindowProcA.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
        dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)));
    if (!brush) {
        return DefWindowProcA(dialog, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    }
    RECT client;
    GetClientRect(dialog, &client);
    FillRect(dc, &client, brush);
    return TRUE;
}

void SetDefaultId(HWND dialog, int id) {
    if (DialogState* state = FindDialogState(dialog)) {
        state->defaultId = id;
        // The default button's look is refreshed at once, not only at the next focus change.
        UpdateDefaultButton(dialog);
    }
}

void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    // WM_NEXTDLGCTL: a nonzero low word of lParam makes wParam the target control; otherwise a
    // nonzero wParam steps to the previous tab stop and zero to the next, starting from the
    // current focus.
    HWND target = LOWORD(static_cast<ULONG_PTR>(lParam))
                      ? reinterpret_cast<HWND>(wParam)
                      : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
    if (target) {
        DialogSetFocus(dialog, target);
    }
}

void Destroyed(HWND dialog) {
    // Only a font the state owns is deleted. The state is then erased, so FindDialogState returns
    // null for this handle from now on.
    if (DialogState* state = FindDialogState(dialog); state && state->ownsFont) {
        DeleteObject(state->font);
    }
    ForgetDialogState(dialog);
}

LRESULT DialogDefault(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return EraseBackground(dialog, reinterpret_cast<HDC>(wParam));
        case WM_ACTIVATE:
            Activated(dialog, LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_SETFOCUS:
            if (DialogState* state = FindDialogState(dialog)) {
                if (HWND control = FocusToRestore(dialog, *state)) {
                    DialogSetFocus(dialog, control);
                }
            }
            return 0;
        case WM_CLOSE:
            CloseAsCancel(dialog);
            return 0;
        case WM_GETFONT: {
            DialogState* state = FindDialogState(dialog);
            return state ? reinterpret_cast<LRESULT>(state->font) : 0;
        }
        case DM_GETDEFID: {
            DialogState* state = FindDialogState(dialog);
            // Only the low 16 bits of the id are kept: default id 5 answers MAKELONG(5,
            // DC_HASDEFID), and no default id answers 0.
            return state && state->defaultId
                       ? MAKELONG(static_cast<WORD>(state->defaultId), DC_HASDEFID)
                       : 0;
        }
        case DM_SETDEFID:
            // The answer is TRUE even when the window has no dialog state and nothing was stored.
            SetDefaultId(dialog, static_cast<int>(wParam));
            return TRUE;
        case WM_NEXTDLGCTL:
            NextControl(dialog, wParam, lParam);
            return 0;
        case WM_INITDIALOG:
            return TRUE;  // without a dialog procedure the focus goes to the first control
        case WM_NCDESTROY:
            Destroyed(dialog);
            // The state is dropped before DefWindowProcA runs, because this is the last message
            // the window gets.
            return DefWindowProcA(dialog, message, wParam, lParam);
        default:
            return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

}  // namespace

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state is made on the first message of creation, before the dialog procedure sees
    // anything, so every later message finds it.
    if (message == WM_NCCREATE) {
        MakeDialogState(dialog);
    }
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
    if (proc) {
        // Cleared before each call, so a procedure that handles a message without setting a result
        // answers 0 rather than an earlier message's result.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        INT_PTR handled = proc(dialog, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            return DialogDefault(dialog, message, wParam, lParam);  // the state must go
        }
        // The procedure may have destroyed the dialog while handling the message; nothing more is
        // touched then.
        if (!IsWindow(dialog)) {
            return 0;
        }
        // WM_INITDIALOG's value goes back even when it is FALSE, so DialogDefault's TRUE never
        // replaces a procedure's choice to set the focus itself.
        if (message == WM_INITDIALOG || (handled && AnswersWithReturnValue(message))) {
            return handled;
        }
        if (handled) {
            return GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
        }
    }
    // Reached when there is no procedure or when it returned 0 for the message.
    return DialogDefault(dialog, message, wParam, lParam);
}

void RegisterDialogClass() {
    WNDCLASSA dialogClass{};
    // A second call finds the class already there and registers nothing.
    if (GetClassInfoA(nullptr, WC_DIALOG, &dialogClass)) {
        return;
    }
    dialogClass.style = CS_DBLCLKS | CS_SAVEBITS;
    dialogClass.lpfnWndProc = DefDlgProcA;
    // DLGWINDOWEXTRA reserves the window bytes that the DWLP_ slots, such as DWLP_DLGPROC and
    // DWLP_MSGRESULT, are read from.
    dialogClass.cbWndExtra = DLGWINDOWEXTRA;
    dialogClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    dialogClass.lpszClassName = WC_DIALOG;
    RegisterClassA(&dialogClass);
}
