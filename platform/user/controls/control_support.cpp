/*
 * Holds helpers shared by the standard controls. They supply the default font and colours, notify
 * the parent, draw text and images, answer the messages every control handles the same way, and
 * register control classes. The button procedure asks CommonControlMessage first and handles only
 * what it returns as nullopt. Each helper reads the window afresh through the window functions and
 * keeps no state of its own.
 */
#include "platform/user/controls/control_support.h"

#include "platform/gdi/gdi.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/cursor.h"
#include "platform/user/icon.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_styles.h"

// A null font, either never set or set to null by WM_SETFONT, means the stock GUI font.
HFONT ControlFont(HFONT given) {
    return given ? given : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) {
        return;
    }
    // The control id is cut to 16 bits for WM_COMMAND's low word, with the code in the high word;
    // for example, id 7 with BN_CLICKED gives MAKEWPARAM(7, BN_CLICKED).
    auto id = static_cast<WORD>(GetDlgCtrlID(control));
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

HBRUSH ControlColors(HWND control, HDC dc, UINT message) {
    HWND parent = GetParent(control);
    auto wParam = reinterpret_cast<WPARAM>(dc);
    auto lParam = reinterpret_cast<LPARAM>(control);
    // Without a parent, or when the parent answers 0, the default procedure's brush is used.
    LRESULT brush = parent ? SendMessageA(parent, message, wParam, lParam) : 0;
    if (!brush) {
        // A parent that leaves the message alone without the default answer: the system's
        // colours, as DefWindowProc gives them.
        brush = DefWindowProcA(control, message, wParam, lParam);
    }
    return reinterpret_cast<HBRUSH>(brush);
}

int DrawGrayedText(HDC dc, LPCSTR text, RECT rect, UINT format) {
    // The text is drawn twice: first in the highlight colour one pixel down and right, then in
    // shadow on top, giving the etched look. Mode and colour are restored, and the second call's
    // height is returned.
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
    // Coordinates are signed 16-bit, so a point left of or above the window while it holds capture
    // comes out negative; a low word of 0xFFFF gives x = -1.
    auto bits = static_cast<std::uintptr_t>(lParam);
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

void Repaint(HWND control) {
    // Invalidates without erasing: the controls answer WM_ERASEBKGND with 1 and paint their whole
    // area themselves.
    InvalidateRect(control, nullptr, FALSE);
}

DWORD StyleOf(HWND control) {
    return static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
}

std::string WindowTextOf(HWND control) {
    int length = GetWindowTextLengthA(control);
    // One extra byte for the terminator; the string is then cut to the count GetWindowTextA
    // reports, so an empty text gives an empty string.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), length + 1)));
    return text;
}

void DrawControlImage(HDC dc, WPARAM type, LPARAM image, const RECT& area, bool centred) {
    if (!image) {
        return;
    }
    if (type == IMAGE_ICON) {
        int x = area.left;
        int y = area.top;
        if (centred) {
            // Icons are centred by the system's icon size, not their own.
            x += (area.right - area.left - GetSystemMetrics(SM_CXICON)) / 2;
            y += (area.bottom - area.top - GetSystemMetrics(SM_CYICON)) / 2;
        }
        DrawIconEx(dc, x, y, reinterpret_cast<HICON>(image), 0, 0, 0, nullptr, DI_NORMAL);
        return;
    }
    auto bitmap = reinterpret_cast<HBITMAP>(image);
    BITMAP info{};
    // When GetObjectA reports no data for the handle, nothing is drawn.
    if (!GetObjectA(bitmap, sizeof info, &info)) {
        return;
    }
    int x = centred ? area.left + (area.right - area.left - info.bmWidth) / 2 : area.left;
    int y = centred ? area.top + (area.bottom - area.top - info.bmHeight) / 2 : area.top;
    // The bitmap is copied through a temporary memory dc at its own size, even when it is larger
    // than area.
    HDC source = CreateCompatibleDC(dc);
    HBITMAP old = SelectObject(source, bitmap);
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

std::optional<LRESULT> CommonControlMessage(HWND control, HFONT& font, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_SETTEXT:
        // The default procedure stores the text or the enabled state, then the control redraws
        // because its look depends on both.
        case WM_ENABLE: {
            LRESULT result = DefWindowProcA(control, message, wParam, lParam);
            Repaint(control);
            return result;
        }
        case WM_SETFONT:
            // The font is written into the caller's state through the reference; a nonzero lParam
            // also invalidates the control.
            font = reinterpret_cast<HFONT>(wParam);
            if (lParam) {
                Repaint(control);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font);
        default:
            return std::nullopt;
    }
}

void RegisterControlClass(LPCSTR name, WNDPROC procedure, LPCSTR cursor) {
    WNDCLASSA c{};
    // With CS_DBLCLKS a second click arrives as WM_LBUTTONDBLCLK, which the button treats as
    // another press.
    c.style = CS_DBLCLKS | CS_GLOBALCLASS;
    c.lpfnWndProc = procedure;
    c.hCursor = LoadCursorA(nullptr, cursor);
    c.lpszClassName = name;
    RegisterClassA(&c);
}
