#include "platform/user/controls/control_support.h"

#include "platform/gdi/gdi.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

HFONT ControlFont(HFONT given) {
    return given ? given : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) {
        return;
    }
    auto id = static_cast<WORD>(GetDlgCtrlID(control));
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

HBRUSH ControlColors(HWND control, HDC dc, UINT message) {
    HWND parent = GetParent(control);
    auto wParam = reinterpret_cast<WPARAM>(dc);
    auto lParam = reinterpret_cast<LPARAM>(control);
    LRESULT brush = parent ? SendMessageA(parent, message, wParam, lParam) : 0;
    if (!brush) {
        // A parent that leaves the message alone without the default answer: the system's
        // colours, as DefWindowProc gives them.
        brush = DefWindowProcA(control, message, wParam, lParam);
    }
    return reinterpret_cast<HBRUSH>(brush);
}

int DrawGrayedText(HDC dc, LPCSTR text, RECT rect, UINT format) {
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    RECT shifted = rect;
    OffsetRect(&shifted, 1, 1);
    DrawTextA(dc, text, -1, &shifted, format);
    SetTextColor(dc, GetSysColor(COLOR_3DSHADOW));
    int height = DrawTextA(dc, text, -1, &rect, format);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    return height;
}

POINT MousePoint(LPARAM lParam) {
    auto bits = static_cast<std::uintptr_t>(lParam);
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

void Repaint(HWND control) {
    InvalidateRect(control, nullptr, FALSE);
}
