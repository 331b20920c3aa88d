// IsDialogMessageA: the keys with which a person works a dialog without the mouse.
#include <cctype>
#include <string>
#include <vector>

#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_state.h"
#include "platform/user/input.h"
#include "platform/user/message_loop.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"

namespace {

constexpr LRESULT kWantsEveryKey = DLGC_WANTALLKEYS | DLGC_WANTMESSAGE;

void Command(HWND dialog, int id, HWND control) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the default button, else IDOK; never a disabled one.
void PressDefault(HWND dialog, HWND focus, LRESULT code) {
    HWND target = nullptr;
    int id = IDOK;
    if (focus != dialog && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        target = focus;
        id = GetDlgCtrlID(focus);
    } else {
        auto answer = static_cast<DWORD>(SendMessageA(dialog, DM_GETDEFID, 0, 0));
        if (HIWORD(answer) == DC_HASDEFID) {
            id = LOWORD(answer);
        }
        target = GetDlgItem(dialog, id);
    }
    if (target && !IsWindowEnabled(target)) {
        return;
    }
    Command(dialog, id, target);
}

void PressCancel(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        return;
    }
    Command(dialog, IDCANCEL, cancel);
}

void MoveInGroup(HWND dialog, HWND focus, bool backwards) {
    HWND next = GetNextDlgGroupItem(dialog, focus, backwards);
    if (!next || next == focus) {
        return;
    }
    DialogSetFocus(dialog, next);
    if (DialogCode(next) & DLGC_RADIOBUTTON) {
        SendMessageA(next, BM_CLICK, 0, 0);  // the radio button follows the focus
    }
}

bool KeyDown(HWND dialog, const MSG& m) {
    HWND focus = m.hwnd;
    LRESULT code = DialogCode(focus, m.wParam, &m);
    if (code & kWantsEveryKey) {
        return false;
    }
    switch (m.wParam) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) {
                return false;
            }
            bool backwards = GetKeyState(VK_SHIFT) < 0;
            HWND next = GetNextDlgTabItem(dialog, focus == dialog ? nullptr : focus, backwards);
            if (next) {
                DialogSetFocus(dialog, next);
            }
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if ((code & DLGC_WANTARROWS) || focus == dialog) {
                return false;
            }
            MoveInGroup(dialog, focus, m.wParam == VK_LEFT || m.wParam == VK_UP);
            return true;
        case VK_RETURN:
            PressDefault(dialog, focus, code);
            return true;
        case VK_ESCAPE:
            PressCancel(dialog);
            return true;
        default:
            return false;
    }
}

// The letter after a single '&' in the text ("&&" is a plain '&'), or 0.
char MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                return text[i + 1];
            }
            ++i;
        }
    }
    return 0;
}

bool HasMnemonic(HWND control, char letter) {
    DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) {
        return false;
    }
    LRESULT code = DialogCode(control);
    if ((code & DLGC_STATIC) && (style & SS_NOPREFIX)) {
        return false;
    }
    char mark = MnemonicOf(ControlText(control));
    return mark && std::tolower(static_cast<unsigned char>(mark)) ==
                       std::tolower(static_cast<unsigned char>(letter));
}

// A label sends the focus on to the control after it; a push button is pressed; a check box
// or radio button takes the focus and is clicked; anything else takes the focus.
void UseMnemonic(HWND dialog, HWND control) {
    LRESULT code = DialogCode(control);
    if (code & DLGC_STATIC) {
        if (HWND next = GetNextDlgTabItem(dialog, control, FALSE)) {
            DialogSetFocus(dialog, next);
        }
    } else if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        Command(dialog, GetDlgCtrlID(control), control);
    } else if (code & (DLGC_BUTTON | DLGC_RADIOBUTTON)) {
        DialogSetFocus(dialog, control);
        SendMessageA(control, BM_CLICK, 0, 0);
    } else {
        DialogSetFocus(dialog, control);
    }
}

// Looks from the control after the focus onwards, round to the focus itself.
bool Mnemonic(HWND dialog, HWND focus, char letter) {
    if (static_cast<unsigned char>(letter) <= ' ') {
        return false;
    }
    std::vector<HWND> controls = DialogControls(dialog);
    size_t count = controls.size();
    HWND focusChild = DialogChildOf(dialog, focus);
    size_t start = count - 1;  // from no focus: the first control is looked at first
    for (size_t i = 0; i < count; ++i) {
        if (controls[i] == focusChild) {
            start = i;
        }
    }
    for (size_t step = 1; step <= count; ++step) {
        HWND control = controls[(start + step) % count];
        if (HasMnemonic(control, letter)) {
            UseMnemonic(dialog, control);
            return true;
        }
    }
    return false;
}

bool Character(HWND dialog, const MSG& m) {
    LRESULT code = DialogCode(m.hwnd, m.wParam, &m);
    if (code & (DLGC_WANTCHARS | kWantsEveryKey)) {
        return false;
    }
    return Mnemonic(dialog, m.hwnd, static_cast<char>(m.wParam));
}

bool HandleDialogKey(HWND dialog, const MSG& m) {
    switch (m.message) {
        case WM_KEYDOWN:
            return KeyDown(dialog, m);
        case WM_CHAR:
            return Character(dialog, m);
        case WM_SYSCHAR:
            return Mnemonic(dialog, m.hwnd, static_cast<char>(m.wParam));
        default:
            return false;
    }
}

}  // namespace

BOOL IsDialogMessageA(HWND dialog, MSG* message) {
    if (!message || !IsWindow(dialog) ||
        (message->hwnd != dialog && !IsChild(dialog, message->hwnd))) {
        return FALSE;
    }
    if (!HandleDialogKey(dialog, *message)) {
        TranslateMessage(message);
        DispatchMessageA(message);
    }
    // A click may have moved the focus onto another push button, which then becomes the
    // default one until the focus leaves it.
    if (DialogState* state = FindDialogState(dialog); state && state->lastFocus != GetFocus()) {
        UpdateDefaultButton(dialog);
    }
    return TRUE;
}
