/*
 * Draws every BUTTON kind from its style and ButtonState. PaintButton selects the control font and
 * hands group boxes, owner-drawn buttons, check and radio kinds, and all push kinds to their own
 * painters. Check boxes and radio buttons come from small letter pictures whose letters map to
 * system colours. Captions go through DrawCaption, which places them by the format and greys them
 * when the button is disabled. The parent picks the background brush through WM_CTLCOLORSTATIC and
 * draws owner-drawn buttons itself through WM_DRAWITEM.
 */
#include "platform/user/controls/button_paint.h"

#include <algorithm>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/draw_edge.h"
#include "platform/user/icon.h"
#include "platform/user/internal/pixel_picture.h"
#include "platform/user/message_loop.h"
#include "platform/user/owner_draw.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// The square of a check box and the circle of a radio button.
constexpr int kBoxSize = 13;
// Matches kRadio, which is 12 columns by 12 rows.
constexpr int kRadioSize = 12;
// Between the box and the caption.
constexpr int kTextGap = 4;
// A group box's caption starts this far in from its frame's left end.
constexpr int kGroupTextIndent = 8;

// Each letter is a colour; '#' is the mark's.
constexpr PixelPicture kCheckMark{
    {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."}};

// Outer ring dark grey (S) and white (H), inner ring black (K) and light grey (L), the
// inside (W) in the window colour.
constexpr PixelPicture kRadio{{"....SSSS....", "..SSKKKKSS..", ".SKKWWWWKKH.", ".SKWWWWWWLH.",
                               "SKWWWWWWWWLH", "SKWWWWWWWWLH", "SKWWWWWWWWLH", "SKWWWWWWWWLH",
                               ".SKWWWWWWLH.", ".SLLWWWWLLH.", "..HHLLLLHH..", "....HHHH...."}};

// Drawn at offset 4,4 in the 12-pixel circle, it covers the centre 4 by 4 pixels, columns and rows
// 4 to 7.
constexpr PixelPicture kRadioDot{{".##.", "####", "####", ".##."}};

// Maps a picture letter to a system colour index: 'W' takes the inside colour and every unlisted
// letter takes the mark colour.
int ColorOf(char c, int inside, int mark) {
    switch (c) {
        case 'S':
            return COLOR_3DSHADOW;
        case 'H':
            return COLOR_3DHILIGHT;
        case 'K':
            return COLOR_3DDKSHADOW;
        case 'L':
            return COLOR_3DLIGHT;
        case 'W':
            return inside;
        default:
            return mark;
    }
}

// Each pixel's colour comes from ColorOf through GetSysColor; the callback always returns a
// colour.
void DrawPicture(HDC dc, const PixelPicture& p, int x, int y, int inside, int mark) {
    DrawPixelPicture(dc, p, x, y, [inside, mark](char c) -> std::optional<COLORREF> {
        return GetSysColor(ColorOf(c, inside, mark));
    });
}

// Neither checked nor unchecked: the inside half white, half grey, in a chequer.
void Dither(HDC dc, const RECT& box) {
    // Every other pixel, shifted by one on each row, gets the face colour. For example, row 0
    // paints x = left, left + 2 and so on, and row 1 paints x = left + 1, left + 3.
    HBRUSH face = GetSysColorBrush(COLOR_3DFACE);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left + (y - box.top) % 2; x < box.right; x += 2) {
            RECT pixel{x, y, x + 1, y + 1};
            FillRect(dc, &pixel, face);
        }
    }
}

// The caption, greyed when the button is disabled. Returns where the text went.
RECT DrawCaption(HDC dc, HWND window, const std::string& text, RECT area, UINT format) {
    RECT bounds = area;
    // First the caption is only measured, in the same format, to learn its width and height.
    DrawTextA(dc, text.c_str(), -1, &bounds, format | DT_CALCRECT);
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    // DT_CALCRECT keeps the top left; place the bounds where the format puts the text.
    if (format & DT_CENTER) {
        bounds.left = area.left + (area.right - area.left - width) / 2;
    } else if (format & DT_RIGHT) {
        bounds.left = area.right - width;
    }
    // The bounds are always centred vertically in area, whatever the format asks.
    bounds.top = area.top + (area.bottom - area.top - height) / 2;
    bounds.right = bounds.left + width;
    bounds.bottom = bounds.top + height;
    // Multi-line captions are centred by hand: DT_VCENTER works on single lines only.
    RECT target =
        (format & DT_SINGLELINE) ? area : RECT{area.left, bounds.top, area.right, bounds.bottom};
    if (IsWindowEnabled(window)) {
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, text.c_str(), -1, &target, format);
    } else {
        DrawGrayedText(dc, text.c_str(), target, format);
    }
    // The returned bounds are where PaintCheckButton draws its focus rectangle.
    return bounds;
}

// Masking with BS_CENTER keeps both alignment bits; with neither set, the kind's own fallback
// applies.
UINT HorizontalFormat(DWORD style, UINT fallback) {
    switch (style & BS_CENTER) {
        case BS_LEFT:
            return DT_LEFT;
        case BS_RIGHT:
            return DT_RIGHT;
        case BS_CENTER:
            return DT_CENTER;
        default:
            return fallback;
    }
}

// Without BS_MULTILINE the caption is one line centred vertically; with it, the text wraps at word
// breaks.
UINT LineFormat(DWORD style) {
    return (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
}

void PaintPushButton(HWND window, HDC dc, const ButtonState& s, DWORD style) {
    RECT r;
    GetClientRect(window, &r);
    bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    // The default button gets an extra outer frame, so everything inside it is one pixel smaller
    // on each side.
    if (isDefault) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    if (s.pushed) {
        // Pushed in: a flat dark ring, the caption a pixel down and to the right.
        if (!isDefault) {
            FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
            InflateRect(&r, -1, -1);
        }
        FrameRect(dc, &r, GetSysColorBrush(COLOR_3DSHADOW));
        InflateRect(&r, -1, -1);
        FillRect(dc, &r, GetSysColorBrush(COLOR_3DFACE));
    } else {
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE | BF_ADJUST);
    }
    // The image or caption sits one pixel inside the edge and shifts one more pixel down and right
    // while pushed.
    RECT content = r;
    InflateRect(&content, -1, -1);
    if (s.image) {
        if (s.pushed) {
            OffsetRect(&content, 1, 1);
        }
        DrawControlImage(dc, s.imageType, s.image, content, true);
    } else {
        RECT text = content;
        if (s.pushed) {
            OffsetRect(&text, 1, 1);
        }
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawCaption(dc, window, WindowTextOf(window), text,
                    HorizontalFormat(style, DT_CENTER) | LineFormat(style));
    }
    // The focus rectangle is placed 4 pixels inside the client area, not around the caption.
    if (s.focused) {
        RECT focus;
        GetClientRect(window, &focus);
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

void PaintCheckButton(HWND window, HDC dc, const ButtonState& s, DWORD style) {
    RECT client;
    GetClientRect(window, &client);
    // The parent's WM_CTLCOLORSTATIC brush fills the whole control; the parent can also set the
    // dc's text colour in that message before the caption is drawn.
    FillRect(dc, &client, ControlColors(window, dc, WM_CTLCOLORSTATIC));
    DWORD kind = style & BS_TYPEMASK;
    bool radio = kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
    int size = radio ? kRadioSize : kBoxSize;
    // BS_LEFTTEXT puts the box at the right end, with the caption to its left.
    bool boxRight = (style & BS_LEFTTEXT) != 0;
    int boxLeft = boxRight ? client.right - size : client.left;
    // For example, a 20-pixel-high client with the 13-pixel box puts the box top at (20 - 13) / 2
    // = 3.
    int boxTop = client.top + (client.bottom - client.top - size) / 2;
    bool enabled = IsWindowEnabled(window) != FALSE;
    // Pushed in or unusable, the inside turns grey like the face.
    int inside = (s.pushed || !enabled) ? COLOR_3DFACE : COLOR_WINDOW;
    // Disabled wins over indeterminate and gives a greyed mark; an enabled indeterminate mark is
    // shadow grey.
    int mark = !enabled                       ? COLOR_GRAYTEXT
               : s.check == BST_INDETERMINATE ? COLOR_3DSHADOW
                                              : COLOR_WINDOWTEXT;
    if (radio) {
        DrawPicture(dc, kRadio, boxLeft, boxTop, inside, mark);
        // Any state other than unchecked, indeterminate included, shows the dot.
        if (s.check != BST_UNCHECKED) {
            DrawPicture(dc, kRadioDot, boxLeft + 4, boxTop + 4, inside, mark);
        }
    } else {
        RECT box{boxLeft, boxTop, boxLeft + size, boxTop + size};
        // BF_ADJUST shrinks box to the area inside the sunken edge, so the fill and the mark stay
        // within it.
        DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        FillRect(dc, &box, GetSysColorBrush(inside));
        // The chequer is skipped when pushed or disabled, because the inside is already face grey
        // then.
        if (s.check == BST_INDETERMINATE && enabled && !s.pushed) {
            Dither(dc, box);
        }
        if (s.check != BST_UNCHECKED) {
            // The 7-pixel mark placed one pixel in fits the 9-pixel inside left by the 13-pixel
            // box's 2-pixel edge.
            DrawPicture(dc, kCheckMark, box.left + 1, box.top + 1, inside, mark);
        }
    }
    RECT text = client;
    if (boxRight) {
        text.right = boxLeft - kTextGap;
    } else {
        text.left = boxLeft + size + kTextGap;
    }
    std::string caption = WindowTextOf(window);
    RECT drawn =
        DrawCaption(dc, window, caption, text,
                    HorizontalFormat(style, boxRight ? DT_RIGHT : DT_LEFT) | LineFormat(style));
    // The focus rectangle hugs the drawn caption, one pixel larger and clipped to the client; a
    // button without a caption shows none.
    if (s.focused && !caption.empty()) {
        InflateRect(&drawn, 1, 1);
        IntersectRect(&drawn, &drawn, &client);
        DrawFocusRect(dc, &drawn);
    }
}

// The parent draws it: WM_DRAWITEM with the whole button to draw and its state.
void AskParentToDraw(HWND window, HDC dc, const ButtonState& s) {
    // The parent is always asked to draw the whole button; without a parent nothing is drawn.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(window) ? 0 : ODS_DISABLED);
    item.hwndItem = window;
    item.hDC = dc;
    GetClientRect(window, &item.rcItem);
    if (HWND parent = GetParent(window)) {
        SendMessageA(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    }
}

void PaintGroupBox(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = ControlColors(window, dc, WM_CTLCOLORSTATIC);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // The frame runs through the middle of the caption's line.
    RECT frame = client;
    // For example, with a 16-pixel-high font the frame's top edge runs at 8.
    frame.top += metrics.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    std::string caption = WindowTextOf(window);
    if (caption.empty()) {
        return;
    }
    RECT text{client.left + kGroupTextIndent, client.top, client.right - kGroupTextIndent,
              client.top + metrics.tmHeight};
    RECT bounds = text;
    DrawTextA(dc, caption.c_str(), -1, &bounds, DT_SINGLELINE | DT_CALCRECT);
    // The caption's extent, widened by 2 pixels on each side but kept within the text area, is
    // cleared in the background brush to cut the frame line.
    bounds.right = std::min(bounds.right + 2, text.right);
    bounds.left -= 2;
    FillRect(dc, &bounds, background);
    if (IsWindowEnabled(window)) {
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_LEFT | DT_TOP);
    } else {
        DrawGrayedText(dc, caption.c_str(), text, DT_SINGLELINE | DT_LEFT | DT_TOP);
    }
}

}  // namespace

// Whichever painter runs, the dc gets its previous font back afterwards.
void PaintButton(HWND window, HDC dc, const ButtonState& s) {
    DWORD style = StyleOf(window);
    HFONT oldFont = SelectObject(dc, ControlFont(s.font));
    switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            PaintGroupBox(window, dc);
            break;
        case BS_OWNERDRAW:
            AskParentToDraw(window, dc, s);
            break;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            PaintCheckButton(window, dc, s, style);
            break;
        // Every other type, including BS_USERBUTTON, BS_PUSHBOX and values with no case, is drawn
        // as a push button.
        default:
            PaintPushButton(window, dc, s, style);
            break;
    }
    SelectObject(dc, oldFont);
}
