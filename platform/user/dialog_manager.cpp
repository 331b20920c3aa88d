/*
 * Helpers for the dialog keys and for building a dialog. DialogCode asks a control what it wants
 * through WM_GETDLGCODE, and DialogControls lists the dialog's direct children in window order.
 * DialogSetFocus selects an edit control's whole text, focuses the control and then calls
 * UpdateDefaultButton. UpdateDefaultButton records the focus in the DialogState's lastFocus and
 * makes one push button the default: the focused one, else the one DM_GETDEFID names. Every other
 * push button is set back to plain.
 */
#include "platform/user/dialog_manager.h"

#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_state.h"
#include "platform/user/input.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

namespace {

bool IsPushButton(HWND control) {
    return (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// BM_SETSTYLE changes only the kind of push button; the control's other style bits stay.
void SetPushButtonKind(HWND button, DWORD kind) {
    auto style = static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE));
    // Only the low word is kept and its type bits are cleared, so the new kind replaces the old
    // one; TRUE asks the button to redraw with its new look.
    SendMessageA(button, BM_SETSTYLE, (style & 0xFFFF & ~BS_TYPEMASK) | kind, TRUE);
}

HWND DefaultButton(HWND dialog) {
    auto answer = static_cast<DWORD>(SendMessageA(dialog, DM_GETDEFID, 0, 0));
    // An answer without DC_HASDEFID in its high word means no default is set, so there is no
    // button.
    return HIWORD(answer) == DC_HASDEFID ? GetDlgItem(dialog, LOWORD(answer)) : nullptr;
}

}  // namespace

LRESULT DialogCode(HWND control, WPARAM key, const void* message) {
    // A window that is gone answers 0, which wants nothing and is no kind of control.
    if (!IsWindow(control)) {
        return 0;
    }
    return SendMessageA(control, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(message));
}

HWND DialogChildOf(HWND dialog, HWND window) {
    // Climbs the parents until it reaches the dialog's direct child; for an edit inside a combo
    // box, that is the combo box. It returns null once the climb reaches the top without meeting
    // the dialog.
    while (window && IsWindow(window)) {
        HWND parent = GetAncestor(window, GA_PARENT);
        if (parent == dialog) {
            return window;
        }
        if (parent == nullptr || parent == GetDesktopWindow()) {
            return nullptr;
        }
        window = parent;
    }
    return nullptr;
}

std::vector<HWND> DialogControls(HWND dialog) {
    std::vector<HWND> controls;
    // Only direct children are listed, so controls nested inside a child are never visited.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(child);
    }
    return controls;
}

std::string ControlText(HWND control) {
    int length = GetWindowTextLengthA(control);
    // One byte more than the reported length leaves room for the terminator; the string is then
    // cut to the count actually copied.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), length + 1)));
    return text;
}

void DialogSetFocus(HWND dialog, HWND control) {
    if (!IsWindow(control)) {
        return;
    }
    if (DialogCode(control) & DLGC_HASSETSEL) {
        // The range 0 to -1 selects all the text, so typing replaces it.
        SendMessageA(control, EM_SETSEL, 0, -1);
    }
    SetFocus(control);
    // This runs after SetFocus, so GetFocus already returns the new control.
    UpdateDefaultButton(dialog);
}

void UpdateDefaultButton(HWND dialog) {
    DialogState* state = FindDialogState(dialog);
    HWND focus = GetFocus();
    // A focus outside the dialog changes nothing and leaves lastFocus as it was.
    if (!state || !focus || (focus != dialog && !IsChild(dialog, focus))) {
        return;
    }
    state->lastFocus = focus;
    HWND wanted = IsPushButton(focus) ? focus : DefaultButton(dialog);
    // Every push button is looked at, so that one drawn as the default by its template or by
    // the program gives that up as well.
    for (HWND child : DialogControls(dialog)) {
        LRESULT code = DialogCode(child);
        if (code & DLGC_DEFPUSHBUTTON && child != wanted) {
            SetPushButtonKind(child, BS_PUSHBUTTON);
        } else if (code & DLGC_UNDEFPUSHBUTTON && child == wanted) {
            SetPushButtonKind(child, BS_DEFPUSHBUTTON);
        }
    }
}
