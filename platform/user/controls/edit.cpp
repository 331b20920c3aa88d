/*
 * Runs the edit control's window procedure: EditWindowMessage takes each message together with the
 * EditState kept for the window and passes it on. Frame and text messages are answered here, keys,
 * characters and the mouse go to the edit_input functions, and clipboard and undo messages go to
 * edit_editing. The EM_ range goes to EditMessage, and anything else goes to CommonControlMessage
 * and then to DefWindowProcA. The text lives in EditState.text, so WM_SETTEXT, WM_GETTEXT and
 * WM_GETTEXTLENGTH are all answered from it.
 */
#include "platform/user/controls/edit.h"

#include <algorithm>
#include <cstring>

#include "platform/user/controls/control_state.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_editing.h"
#include "platform/user/controls/edit_input.h"
#include "platform/user/controls/edit_messages.h"
#include "platform/user/controls/edit_paint.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// Copies at most size - 1 characters, always followed by a NUL, and returns the count without the
// NUL. With the text "hello" and a size of 4, the buffer gets "hel" and 3 comes back. A null
// buffer or a size of 0 copies nothing and returns 0.
LRESULT GetText(const EditState& s, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) {
        return 0;
    }
    // Bounded by the caller's buffer, NUL included.
    size_t count = std::min(s.text.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, s.text.data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

// A multi-line edit leaves Enter to the dialog (for its default button) unless it has
// ES_WANTRETURN or Ctrl is held; Tab and Esc always go to the dialog.
LRESULT DialogCode(HWND window, const MSG* message) {
    // Every edit asks the dialog for characters, arrows and selection handling; only Enter, in the
    // case below, adds DLGC_WANTALLKEYS. A null MSG counts as no Enter.
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    DWORD style = StyleOf(window);
    bool enter = message && (message->message == WM_KEYDOWN || message->message == WM_CHAR) &&
                 message->wParam == VK_RETURN;
    if ((style & ES_MULTILINE) && enter &&
        ((style & ES_WANTRETURN) || GetKeyState(VK_CONTROL) < 0)) {
        code |= DLGC_WANTALLKEYS;
    }
    return code;
}

void FocusChanged(HWND window, EditState& s, bool focused) {
    s.focused = focused;
    // Losing the focus in the middle of a drag ends the drag, so later mouse moves stop extending
    // the selection; a capture that another window has taken since is left alone.
    if (!focused && s.dragging) {
        s.dragging = false;
        if (GetCapture() == window) {
            ReleaseCapture();
        }
    }
    Repaint(window);
    NotifyParent(window, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

void MouseDown(HWND window, EditState& s, POINT at, WPARAM keys, bool doubleClick) {
    if (GetFocus() != window) {
        SetFocus(window);
    }
    // Taking the focus runs other windows' code, which may have destroyed this one.
    if (GetFocus() == window) {
        EditMouseDown(window, s, at, (keys & MK_SHIFT) != 0, doubleClick);
    }
}

LRESULT CalculateClient(HWND window, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProcA(window, WM_NCCALCSIZE, wParam, lParam);
    if (HasSunkenBorder(window)) {
        // A nonzero wParam means lParam is an NCCALCSIZE_PARAMS whose first rectangle is the
        // proposed client area; zero means lParam is that rectangle itself. The border comes off
        // after DefWindowProcA has set the default.
        RECT* client = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                              : reinterpret_cast<RECT*>(lParam);
        ShrinkForBorder(*client);
    }
    return result;
}

// The window text is the edit's own: it starts with the creation text.
void Created(EditState& s, const CREATESTRUCTA* create) {
    // lpszName may be a resource ordinal rather than a string; IS_INTRESOURCE keeps that, and a
    // null name, from being read as text, so the text stays empty.
    if (create && create->lpszName && !IS_INTRESOURCE(create->lpszName)) {
        s.text = create->lpszName;
    }
}

LRESULT EditWindowMessage(HWND window, EditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The creation text is stored before DefWindowProcA answers WM_NCCREATE, and its result is
        // returned as the answer.
        case WM_NCCREATE:
            Created(s, reinterpret_cast<const CREATESTRUCTA*>(lParam));
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_NCCALCSIZE:
            return CalculateClient(window, wParam, lParam);
        case WM_NCPAINT: {
            LRESULT result = DefWindowProcA(window, message, wParam, lParam);
            if (HasSunkenBorder(window)) {
                PaintSunkenBorder(window);
            }
            return result;
        }
        case WM_PAINT:
            PaintControl(window, s, PaintEdit);
            return 0;
        case WM_SETTEXT:
            SetEditText(window, s, lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
            return TRUE;
        case WM_GETTEXT:
            return GetText(s, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(s.text.size());
        case WM_SIZE:
            Repaint(window);
            return 0;
        case WM_GETDLGCODE:
            return DialogCode(window, reinterpret_cast<const MSG*>(lParam));
        case WM_SETFOCUS:
            FocusChanged(window, s, true);
            return 0;
        case WM_KILLFOCUS:
            FocusChanged(window, s, false);
            return 0;
        case WM_KEYDOWN:
            EditKeyDown(window, s, wParam);
            return 0;
        case WM_CHAR:
            EditCharacter(window, s, static_cast<char>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            MouseDown(window, s, MousePoint(lParam), wParam, message == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEMOVE:
            EditMouseMove(window, s, MousePoint(lParam));
            return 0;
        case WM_LBUTTONUP:
            EditMouseUp(window, s);
            return 0;
        // Whenever the capture moves away, the drag is over, even if the button is still down.
        case WM_CAPTURECHANGED:
            s.dragging = false;
            return 0;
        case WM_CUT:
            CutSelection(window, s);
            return 0;
        case WM_COPY:
            CopySelection(window, s);
            return 0;
        case WM_PASTE:
            PasteClipboard(window, s);
            return 0;
        case WM_CLEAR:
            ClearSelection(window, s);
            return 0;
        case WM_UNDO:
            return UndoLastChange(window, s) ? TRUE : FALSE;
        default:
            // Only messages from EM_GETSEL to EM_CHARFROMPOS reach EditMessage; WM_UNDO and the
            // clipboard messages are handled above.
            if (message >= EM_GETSEL && message <= EM_CHARFROMPOS) {
                return EditMessage(window, s, message, wParam, lParam);
            }
            if (auto answer = CommonControlMessage(window, s.font, message, wParam, lParam)) {
                return *answer;
            }
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

// Registers "Edit" with the I-beam cursor; the class asks for double-clicks, which the
// WM_LBUTTONDBLCLK word selection needs.
void RegisterEditClass() {
    RegisterControlClass("Edit", ControlProc<EditState, EditWindowMessage>, IDC_IBEAM);
}
