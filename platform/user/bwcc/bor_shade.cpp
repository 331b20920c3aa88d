/*
 * A window class that draws one of a few grouping shapes chosen by BSS_KINDMASK. It can draw a
 * sunken or raised frame, optionally with its text set into the top edge, or a two-pixel line
 * across the top or down the left of the client. ShadeProc keeps the WM_SETFONT font in the
 * window's extra bytes and repaints after the font, text or enabled state changes. Any other kind
 * draws nothing.
 */
#include "platform/user/bwcc/bor_shade.h"

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/bwcc/custom_controls.h"
#include "platform/user/draw_edge.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// Fills r with the system colour's brush; a one-pixel-wide rectangle makes a line.
void Line(HDC dc, RECT r, int color) {
    FillRect(dc, &r, GetSysColorBrush(color));
}

// A line two pixels thick: the first colour on the top (or left), the second below (right).
void DoubleLine(HDC dc, const RECT& client, bool vertical, int first, int second) {
    if (vertical) {
        Line(dc, RECT{client.left, client.top, client.left + 1, client.bottom}, first);
        Line(dc, RECT{client.left + 1, client.top, client.left + 2, client.bottom}, second);
    } else {
        Line(dc, RECT{client.left, client.top, client.right, client.top + 1}, first);
        Line(dc, RECT{client.left, client.top + 1, client.right, client.top + 2}, second);
    }
}

std::string TextOf(HWND shade) {
    char text[256];  // a caption longer than this is cut
    int length = GetWindowTextA(shade, text, sizeof text);
    // A zero length, as for an empty or unreadable text, gives an empty string.
    return std::string(text, static_cast<size_t>(length));
}

// The caption in the top edge: the edge is drawn down to the middle of the text's line, and
// the text sits in a gap of it on the face colour.
void PaintCaptionedFrame(HWND shade, HDC dc, RECT frame, UINT edge, DWORD style) {
    std::string text = TextOf(shade);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(shade, WM_GETFONT, 0, 0));
    // With no font set, the default GUI font measures and draws the text.
    HGDIOBJ previous =
        SelectObject(dc, font ? AsGdiObject(font) : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (!text.empty()) {
        // Moving the top down by half the text height puts the top edge through the middle of the
        // caption: 16-pixel text moves it down 8.
        frame.top += size.cy / 2;
    }
    DrawEdge(dc, &frame, edge, BF_RECT);
    if (!text.empty()) {
        int width = frame.right - frame.left;
        int left = frame.left + 8;
        if ((style & BSS_ALIGNMASK) == BSS_CENTER) {
            // The gap is size.cx + 4 wide, so starting 2 left of the text's centred position
            // centres the gap: 60-pixel text in a 200-wide frame gives a gap from 68 to 132.
            left = frame.left + (width - size.cx) / 2 - 2;
        } else if ((style & BSS_ALIGNMASK) == BSS_RIGHT) {
            // The gap's right end sits 8 pixels in from the frame's right.
            left = frame.right - 8 - size.cx - 4;
        }
        // The gap runs from the client's top through the text's line, so the face colour covers
        // the edge under the caption; centring the text in it leaves 2 pixels on each side.
        RECT gap{left, 0, left + size.cx + 4, size.cy};
        FillRect(dc, &gap, GetSysColorBrush(COLOR_3DFACE));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(IsWindowEnabled(shade) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &gap,
                  DT_SINGLELINE | DT_CENTER | DT_NOPREFIX);
    }
    SelectObject(dc, previous);
}

void Paint(HWND shade) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(shade, &paint);
    RECT client;
    GetClientRect(shade, &client);
    auto style = static_cast<DWORD>(GetWindowLongA(shade, GWL_STYLE));
    switch (style & BSS_KINDMASK) {
        case BSS_GROUP:
        case BSS_RGROUP: {
            UINT edge = (style & BSS_KINDMASK) == BSS_GROUP ? BDR_SUNKENOUTER : BDR_RAISEDINNER;
            if (style & BSS_CAPTION) {
                PaintCaptionedFrame(shade, dc, client, edge, style);
            } else {
                DrawEdge(dc, &client, edge, BF_RECT);
            }
            break;
        }
        case BSS_HDIP:
            DoubleLine(dc, client, false, COLOR_3DSHADOW, COLOR_3DHILIGHT);
            break;
        case BSS_VDIP:
            DoubleLine(dc, client, true, COLOR_3DSHADOW, COLOR_3DHILIGHT);
            break;
        case BSS_HBUMP:
            DoubleLine(dc, client, false, COLOR_3DHILIGHT, COLOR_3DSHADOW);
            break;
        case BSS_VBUMP:
            DoubleLine(dc, client, true, COLOR_3DHILIGHT, COLOR_3DSHADOW);
            break;
        default:
            break;
    }
    EndPaint(shade, &paint);
}

LRESULT ShadeProc(HWND shade, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(shade);
            return 0;
        case WM_ERASEBKGND:
            return TRUE;  // the inside belongs to the controls it encloses
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETFONT:
            SetWindowLongPtrA(shade, 0, static_cast<LONG_PTR>(wParam));
            // The low word of lParam asks for a redraw.
            if (LOWORD(static_cast<ULONG_PTR>(lParam))) {
                InvalidateRect(shade, nullptr, FALSE);
            }
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrA(shade, 0);
        case WM_SETTEXT:
        case WM_ENABLE: {
            LRESULT answer = DefWindowProcA(shade, message, wParam, lParam);
            // Invalidated without erasing, since WM_ERASEBKGND draws nothing here anyway.
            InvalidateRect(shade, nullptr, FALSE);
            return answer;
        }
        default:
            return DefWindowProcA(shade, message, wParam, lParam);
    }
}

}  // namespace

bool RegisterShadeClass() {
    // Zeroed, so the class has no background brush, cursor or icon.
    WNDCLASSA c{};
    if (GetClassInfoA(nullptr, "BorShade", &c)) {
        return true;
    }
    c.lpfnWndProc = ShadeProc;
    c.cbWndExtra = static_cast<int>(sizeof(HFONT));  // the font WM_SETFONT gave
    c.lpszClassName = "BorShade";
    return RegisterClassA(&c) != 0;
}
