/*
 * Implements the BUTTON window procedure over a per-window ButtonState. A mouse press or Space
 * sets pushed, and a release that still finds it pushed becomes a click. Click updates the
 * automatic kinds' check state before sending BN_CLICKED to the parent. Erase, text, enable and
 * font messages go to CommonControlMessage first, and painting goes to PaintButton through
 * PaintControl. The mouse path relies on capture: MouseDown takes it, while MouseUp and losing the
 * focus release it, and losing it elsewhere cancels a press without a click.
 */
#include "platform/user/controls/button.h"

#include "platform/user/controls/button_paint.h"
#include "platform/user/controls/button_state.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/control_state.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// Only the type bits that BS_TYPEMASK selects; alignment, BS_NOTIFY and the other style bits play
// no part in the kind.
DWORD Kind(HWND window) {
    return StyleOf(window) & BS_TYPEMASK;
}

// Kinds without a check state; BM_GETCHECK answers BST_UNCHECKED for them and BM_SETCHECK does
// nothing.
bool IsPushButton(DWORD kind) {
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_USERBUTTON ||
           kind == BS_PUSHBOX || kind == BS_OWNERDRAW;
}

bool IsRadio(DWORD kind) {
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// Group boxes are neither pushed nor checked, so they also keep no check.
bool HasCheck(DWORD kind) {
    return !IsPushButton(kind) && kind != BS_GROUPBOX;
}

// Repaints only on a change, so repeated mouse moves over the pressed button cost no redraw.
void SetPushed(HWND window, ButtonState& s, bool pushed) {
    if (s.pushed != pushed) {
        s.pushed = pushed;
        Repaint(window);
    }
}

void SetCheck(HWND window, ButtonState& s, WPARAM check) {
    DWORD kind = Kind(window);
    if (!HasCheck(kind)) {
        return;
    }
    bool threeState = kind == BS_3STATE || kind == BS_AUTO3STATE;
    // Only a three-state kind keeps BST_INDETERMINATE; any other nonzero value means checked. For
    // example, BST_INDETERMINATE (2) sent to a plain check box stores BST_CHECKED (1).
    LRESULT value = check == BST_INDETERMINATE && threeState ? BST_INDETERMINATE
                    : check != BST_UNCHECKED                 ? BST_CHECKED
                                                             : BST_UNCHECKED;
    if (s.check != value) {
        s.check = value;
        Repaint(window);
    }
}

// An automatic radio button clears the others of its group: the siblings from the one before
// it that starts a group (WS_GROUP) up to the next one that does.
void ClearRadioGroup(HWND window) {
    HWND first = window;
    // Walk back to the group's first control; with no WS_GROUP sibling before it, the first
    // sibling starts the group.
    while (!(GetWindowLongA(first, GWL_STYLE) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) {
            break;
        }
        first = previous;
    }
    for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        // The next sibling with WS_GROUP starts another group and ends the walk.
        if (sibling != first && (GetWindowLongA(sibling, GWL_STYLE) & WS_GROUP)) {
            break;
        }
        // Radio buttons are recognised by their dialog code, so any sibling answering
        // DLGC_RADIOBUTTON is cleared, whatever its class.
        if (sibling != window && (SendMessageA(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) {
            SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

// What a completed click does: automatic kinds change their own check first, then the
// parent hears of it (and may destroy the button, so nothing of it is touched afterwards).
void Click(HWND window, ButtonState& s) {
    switch (Kind(window)) {
        case BS_AUTOCHECKBOX:
            SetCheck(window, s, s.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
            break;
        case BS_AUTO3STATE:
            // Cycles unchecked (0) to checked (1) to indeterminate (2) and back: (2 + 1) % 3 = 0.
            SetCheck(window, s, static_cast<WPARAM>((s.check + 1) % 3));
            break;
        case BS_AUTORADIOBUTTON:
            // Checked before the group is cleared, and ClearRadioGroup skips this window, so this
            // one stays checked.
            SetCheck(window, s, BST_CHECKED);
            ClearRadioGroup(window);
            break;
        default:
            break;
    }
    NotifyParent(window, BN_CLICKED);
}

// The answer to WM_GETDLGCODE, which tells the default button, the other plain push buttons and
// radio buttons apart; every other kind but the group box only says DLGC_BUTTON.
LRESULT DialogCode(HWND window) {
    DWORD kind = Kind(window);
    if (kind == BS_GROUPBOX) {
        return DLGC_STATIC;
    }
    if (kind == BS_DEFPUSHBUTTON) {
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    }
    if (kind == BS_PUSHBUTTON) {
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    }
    return IsRadio(kind) ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
}

void MouseDown(HWND window, ButtonState& s) {
    SetFocus(window);
    SetCapture(window);
    // Taking the focus runs other windows' code, which may have destroyed this one.
    if (GetCapture() == window) {
        s.mouseDown = true;
        SetPushed(window, s, true);
    }
}

// The button stays pushed in only while the pointer is over it; releasing it elsewhere is no
// click.
void MouseMove(HWND window, ButtonState& s, POINT p) {
    if (!s.mouseDown) {
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    SetPushed(window, s, PtInRect(&client, p) != FALSE);
}

void MouseUp(HWND window, ButtonState& s) {
    if (!s.mouseDown) {
        return;
    }
    s.mouseDown = false;
    // Whether the pointer was last over the button decides the click, since MouseMove keeps pushed
    // in step with it.
    bool inside = s.pushed;
    SetPushed(window, s, false);
    // Capture is freed before Click, because nothing of the window may be used after the parent
    // has handled BN_CLICKED.
    ReleaseCapture();
    if (inside) {
        Click(window, s);
    }
}

// BM_SETSTYLE replaces only the low 16 style bits and keeps the window-style bits above them. For
// example, 0x50010000 with wParam BS_DEFPUSHBUTTON (1) becomes 0x50010001. It repaints on request
// even if nothing changed.
LRESULT SetStyle(HWND window, WPARAM style, LPARAM redraw) {
    DWORD current = StyleOf(window);
    DWORD updated = (current & 0xFFFF0000u) | (static_cast<DWORD>(style) & 0xFFFFu);
    if (updated != current) {
        SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(updated));
    }
    if (redraw) {
        Repaint(window);
    }
    return 0;
}

// Returns the image it replaces, whatever its type; a nonzero image is drawn instead of the
// caption.
LRESULT SetImage(HWND window, ButtonState& s, WPARAM type, LPARAM image) {
    LPARAM previous = s.image;
    s.image = image;
    s.imageType = type;
    Repaint(window);
    return previous;
}

// Losing the focus ends any press in progress, by mouse or by Space, without a click. BN_SETFOCUS
// and BN_KILLFOCUS go out only with BS_NOTIFY.
void FocusChanged(HWND window, ButtonState& s, bool focused) {
    s.focused = focused;
    if (!focused) {
        s.spaceDown = false;
        // Released only while this button still holds capture, so capture that another window took
        // meanwhile is left alone.
        if (s.mouseDown && GetCapture() == window) {
            ReleaseCapture();
        }
        s.mouseDown = false;
        s.pushed = false;
    }
    Repaint(window);
    if (StyleOf(window) & BS_NOTIFY) {
        NotifyParent(window, focused ? BN_SETFOCUS : BN_KILLFOCUS);
    }
}

// Bit 30 of a key message's lParam is set when the key was already down, so auto-repeat does not
// start a new press.
bool IsRepeat(LPARAM lParam) {
    return (static_cast<std::uintptr_t>(lParam) & (1u << 30)) != 0;
}

LRESULT ButtonWindowMessage(HWND window, ButtonState& s, UINT message, WPARAM wParam,
                            LPARAM lParam) {
    // Messages every control answers the same way come first; a nullopt answer falls through to
    // the button's own handling.
    if (auto answer = CommonControlMessage(window, s.font, message, wParam, lParam)) {
        return *answer;
    }
    switch (message) {
        case WM_NCHITTEST:
            // A group box only frames other controls: the mouse goes through it.
            if (Kind(window) == BS_GROUPBOX) {
                return HTTRANSPARENT;
            }
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_PAINT:
            PaintControl(window, s, PaintButton);
            return 0;
        case WM_GETDLGCODE:
            return DialogCode(window);
        case WM_SETFOCUS:
            FocusChanged(window, s, true);
            return 0;
        case WM_KILLFOCUS:
            FocusChanged(window, s, false);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            MouseDown(window, s);
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(window, s, MousePoint(lParam));
            return 0;
        case WM_LBUTTONUP:
            MouseUp(window, s);
            return 0;
        case WM_CAPTURECHANGED:
            // Capture going to another window, or released with a null lParam, while the mouse
            // press is held cancels the press without a click.
            if (s.mouseDown && reinterpret_cast<HWND>(lParam) != window) {
                s.mouseDown = false;
                SetPushed(window, s, false);
            }
            return 0;
        case WM_KEYDOWN:
            // Space starts a press only while the mouse is not holding one and the button is
            // enabled.
            if (wParam == VK_SPACE && !IsRepeat(lParam) && !s.mouseDown &&
                IsWindowEnabled(window)) {
                s.spaceDown = true;
                SetPushed(window, s, true);
            }
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && s.spaceDown) {
                s.spaceDown = false;
                SetPushed(window, s, false);
                // A Space release always clicks; unlike the mouse, there is no pointer test.
                Click(window, s);
            }
            return 0;
        case WM_CHAR:
            return 0;  // Space is handled as a key; other characters mean nothing here
        case BM_GETCHECK:
            return HasCheck(Kind(window)) ? s.check : BST_UNCHECKED;
        case BM_SETCHECK:
            SetCheck(window, s, wParam);
            return 0;
        case BM_GETSTATE:
            // The check value (0 to 2) combined with the BST_PUSHED and BST_FOCUS bits; for
            // example, checked and focused gives BST_CHECKED | BST_FOCUS.
            return s.check | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
        case BM_SETSTATE:
            SetPushed(window, s, wParam != 0);
            return 0;
        case BM_SETSTYLE:
            return SetStyle(window, wParam, lParam);
        case BM_CLICK:
            // A disabled button ignores BM_CLICK; an enabled one clicks without being drawn
            // pushed.
            if (IsWindowEnabled(window)) {
                Click(window, s);
            }
            return 0;
        case BM_SETIMAGE:
            return SetImage(window, s, wParam, lParam);
        case BM_GETIMAGE:
            // Asking for a different type than the one stored gives 0.
            return wParam == s.imageType ? s.image : 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

// Each window's ButtonState is made by ControlProc at WM_NCCREATE; the class only names the
// procedure and the arrow cursor.
void RegisterButtonClass() {
    RegisterControlClass("Button", ControlProc<ButtonState, ButtonWindowMessage>, IDC_ARROW);
}
