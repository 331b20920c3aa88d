/*
 * Draws a static control according to the type bits of its style. Labels are drawn with DrawTextA
 * in the parent's colours and the control's font, or grayed when the control is disabled.
 * Rectangles and frames use system colour brushes, etched lines go through DrawEdge, and pictures
 * go through DrawControlImage. The owner-drawn kinds get nothing drawn, and a sunken border is
 * added afterwards to any kind with SS_SUNKEN.
 */
#include "platform/user/controls/static_paint.h"

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/draw_edge.h"
#include "platform/user/icon.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

UINT TextFormat(DWORD style) {
    // Tabs are expanded for every label, and SS_NOPREFIX makes '&' draw as itself instead of
    // marking an underline.
    UINT format = DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return format | DT_CENTER | DT_WORDBREAK;
        case SS_RIGHT:
            return format | DT_RIGHT | DT_WORDBREAK;
        // SS_SIMPLE draws one line without wrapping.
        case SS_SIMPLE:
            return format | DT_SINGLELINE;
        case SS_LEFTNOWORDWRAP:
            return format;
        default:
            // SS_LEFT and any other type value that reaches here are left-aligned and wrapped at
            // words.
            return format | DT_WORDBREAK;
    }
}

void PaintText(HWND window, HDC dc, const StaticState& s, DWORD style, const RECT& client) {
    // The background is filled first, so the transparent text drawn afterwards lies over the brush
    // chosen through WM_CTLCOLORSTATIC.
    FillRect(dc, &client, ControlColors(window, dc, WM_CTLCOLORSTATIC));
    HFONT oldFont = SelectObject(dc, ControlFont(s.font));
    std::string text = WindowTextOf(window);
    UINT format = TextFormat(style);
    if (style & SS_CENTERIMAGE) {
        // Centred upright as well: one line in the middle.
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    }
    if (IsWindowEnabled(window)) {
        // Transparent mode lets the fill show between the glyphs.
        SetBkMode(dc, TRANSPARENT);
        // DrawTextA takes a writable rectangle, so a copy of the client rectangle is passed.
        RECT r = client;
        DrawTextA(dc, text.c_str(), -1, &r, format);
    } else {
        // A disabled label is drawn grayed with the same format.
        DrawGrayedText(dc, text.c_str(), client, format);
    }
    // The previous font is selected back, so the device context is left as it was found.
    SelectObject(dc, oldFont);
}

void PaintPicture(HWND window, HDC dc, const StaticState& s, DWORD style, const RECT& client) {
    FillRect(dc, &client, ControlColors(window, dc, WM_CTLCOLORSTATIC));
    // SS_CENTERIMAGE centres the picture in the client area.
    DrawControlImage(dc, s.imageType, s.image, client, (style & SS_CENTERIMAGE) != 0);
}

// The colours of the rectangle and frame kinds, in the classic scheme: black, dark grey
// and white.
int ShapeColor(DWORD kind) {
    switch (kind) {
        case SS_BLACKRECT:
        case SS_BLACKFRAME:
            return COLOR_WINDOWFRAME;
        case SS_GRAYRECT:
        case SS_GRAYFRAME:
            return COLOR_3DSHADOW;
        default:
            return COLOR_3DHILIGHT;
    }
}

}  // namespace

void PaintStatic(HWND window, HDC dc, const StaticState& s) {
    DWORD style = StyleOf(window);
    RECT client;
    GetClientRect(window, &client);
    DWORD kind = style & SS_TYPEMASK;
    switch (kind) {
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT:
            FillRect(dc, &client, GetSysColorBrush(ShapeColor(kind)));
            break;
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
            // A frame is a one-pixel border of the colour's brush, and the inside is left as it
            // is.
            FrameRect(dc, &client, GetSysColorBrush(ShapeColor(kind)));
            break;
        case SS_ETCHEDHORZ:
            // Etched lines run along the top or the left edge of the client area.
            DrawEdge(dc, &client, EDGE_ETCHED, BF_TOP);
            break;
        case SS_ETCHEDVERT:
            DrawEdge(dc, &client, EDGE_ETCHED, BF_LEFT);
            break;
        case SS_ETCHEDFRAME:
            DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT);
            break;
        case SS_ICON:
        case SS_BITMAP:
            PaintPicture(window, dc, s, style, client);
            break;
        case SS_OWNERDRAW:
        case SS_USERITEM:
        case SS_ENHMETAFILE:
            break;  // the program draws these itself
        default:
            PaintText(window, dc, s, style, client);
            break;
    }
    // The sunken border is drawn after whichever kind was painted, so it lies on top.
    if (style & SS_SUNKEN) {
        DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
    }
}
