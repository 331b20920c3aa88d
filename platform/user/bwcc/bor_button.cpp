/*
 * A push button class that keeps BUTTON's behaviour and replaces its drawing.
 * RegisterBorButtonClass copies BUTTON's class, keeps its procedure in ButtonProcedure and
 * installs BorButtonProc. That procedure paints on WM_PAINT and hands every other message on, so
 * BUTTON keeps the pushed and focus state that Paint later asks for with BM_GETSTATE. Paint
 * gathers that state into a Look, then either draws the BBS_BITMAP picture or draws the frame and
 * lets PaintFace place the glyph and caption.
 */
#include "platform/user/bwcc/bor_button.h"

#include <algorithm>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/resources/load_bitmap.h"
#include "platform/user/bwcc/button_glyphs.h"
#include "platform/user/bwcc/custom_controls.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/draw_edge.h"
#include "platform/user/input.h"
#include "platform/user/message_box_constants.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

constexpr int kHelpId = 998;
constexpr int kGlyphGap = 4;

// BUTTON's own procedure: it does everything but the drawing.
WNDPROC& ButtonProcedure() {
    // Null until RegisterBorButtonClass stores BUTTON's procedure; it must be set before any
    // BorBtn window gets a message.
    static WNDPROC procedure = nullptr;
    return procedure;
}

LRESULT CallButton(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(ButtonProcedure(), button, message, wParam, lParam);
}

std::string Caption(HWND button) {
    char text[256];  // a longer caption is cut
    int length = GetWindowTextA(button, text, sizeof text);
    if (length > 0) {
        return std::string(text, static_cast<size_t>(length));
    }
    // An empty text, or a failed read, falls back to the id's usual caption; any other id gets an
    // empty one.
    switch (GetDlgCtrlID(button)) {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "Cancel";
        case IDYES:
            return "&Yes";
        case IDNO:
            return "&No";
        case kHelpId:
            return "&Help";
        default:
            return "";
    }
}

struct Look {
    bool pushed;
    bool focused;
    bool enabled;
    bool isDefault;
};

// The bitmap above the id, drawn centred; false when the program has no such bitmap.
bool PaintPicture(HWND button, HDC dc, const RECT& client, const Look& look) {
    // The resource id is the control id plus one of two offsets, the pressed one also while
    // focused; the WORD cast keeps it within 16 bits.
    int offset = look.pushed || look.focused ? kPicturePressedOffset : kPictureNormalOffset;
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(button, GWLP_HINSTANCE));
    HBITMAP picture =
        LoadBitmapA(instance, MAKEINTRESOURCEA(static_cast<WORD>(GetDlgCtrlID(button) + offset)));
    if (!picture) {
        return false;
    }
    BITMAP size{};
    GetObjectA(picture, sizeof size, &size);
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, AsGdiObject(picture));
    int shift = look.pushed ? 1 : 0;
    // Centred in the client: a 32-pixel bitmap in a 40-pixel client starts at 4, or at 5 while
    // pushed.
    BitBlt(dc, (client.right - size.bmWidth) / 2 + shift,
           (client.bottom - size.bmHeight) / 2 + shift, size.bmWidth, size.bmHeight, source, 0, 0,
           SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    // The bitmap is loaded on every paint and released here.
    DeleteObject(picture);
    if (look.focused) {
        RECT focus = client;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
    return true;
}

// The picture and the caption side by side, or the picture above the caption when the
// button is too narrow for both in a row, or the caption alone when it is too small for that.
void PaintFace(HWND button, HDC dc, RECT inside, const Look& look) {
    std::string caption = Caption(button);
    int id = GetDlgCtrlID(button);
    GlyphSize glyph = ButtonGlyphSize(id);
    RECT measured{0, 0, 0, 0};
    // DT_CALCRECT on an empty rectangle measures the caption into right and bottom without drawing
    // it.
    DrawTextA(dc, caption.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
    SIZE text{measured.right, measured.bottom};
    int width = inside.right - inside.left;
    int height = inside.bottom - inside.top;
    POINT glyphAt{0, 0};
    RECT textAt = inside;
    bool showGlyph = glyph.width > 0;
    // Side by side needs room for glyph, gap and text with 4 pixels to spare. A 13-pixel glyph and
    // 40-pixel text in a 75-wide inside need 57 of 71, so the pair starts 9 pixels in and the text
    // at 26.
    if (showGlyph && glyph.width + kGlyphGap + text.cx <= width - 4) {
        int left = inside.left + (width - glyph.width - kGlyphGap - text.cx) / 2;
        glyphAt = POINT{left, inside.top + (height - glyph.height) / 2};
        textAt = RECT{left + glyph.width + kGlyphGap, inside.top, inside.right, inside.bottom};
    } else if (showGlyph && glyph.height + 2 + text.cy <= height - 2) {
        int top = inside.top + (height - glyph.height - 2 - text.cy) / 2;
        glyphAt = POINT{inside.left + (width - glyph.width) / 2, top};
        textAt = RECT{inside.left, top + glyph.height + 2, inside.right,
                      top + glyph.height + 2 + text.cy};
    } else {
        showGlyph = false;
    }
    // Only the side-by-side layout moves textAt.left past inside.left, so there the text is
    // left-aligned after the glyph; stacked or alone it is centred.
    UINT format =
        DT_SINGLELINE | DT_VCENTER | (showGlyph && textAt.left > inside.left ? DT_LEFT : DT_CENTER);
    if (showGlyph) {
        DrawButtonGlyph(dc, id, glyphAt.x, glyphAt.y, look.enabled);
    }
    SetBkMode(dc, TRANSPARENT);
    if (look.enabled) {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextA(dc, caption.c_str(), -1, &textAt, format);
    } else {
        DrawGrayedText(dc, caption.c_str(), textAt, format);
    }
}

void Paint(HWND button) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(button, &paint);
    RECT client;
    GetClientRect(button, &client);
    auto style = static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE));
    // The pushed and focus state is kept by BUTTON's procedure, so it is asked for here rather
    // than stored.
    LRESULT state = CallButton(button, BM_GETSTATE, 0, 0);
    Look look{(state & BST_PUSHED) != 0, (state & BST_FOCUS) != 0 || GetFocus() == button,
              IsWindowEnabled(button) != FALSE, (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON};
    // A BBS_BITMAP button without its bitmap falls back to the drawn look below.
    if ((style & BBS_BITMAP) && PaintPicture(button, dc, client, look)) {
        EndPaint(button, &paint);
        return;
    }
    HGDIOBJ previousFont = SelectObject(
        dc,
        AsGdiObject(ControlFont(reinterpret_cast<HFONT>(CallButton(button, WM_GETFONT, 0, 0)))));
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    RECT edge = client;
    // Default or focused buttons get a one-pixel outer frame, and edge shrinks so the rest is
    // drawn inside it.
    if (look.isDefault || look.focused) {
        FrameRect(dc, &edge, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&edge, -1, -1);
    }
    if (look.pushed) {
        FrameRect(dc, &edge, GetSysColorBrush(COLOR_3DSHADOW));
        InflateRect(&edge, -1, -1);
    } else {
        // BF_ADJUST shrinks edge past the raised border, so inside starts within it.
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
    }
    RECT inside = edge;
    if (look.pushed) {
        OffsetRect(&inside, 1, 1);
    }
    PaintFace(button, dc, inside, look);
    if (look.focused) {
        RECT focus = client;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
    // The font is put back before EndPaint deletes the DC.
    SelectObject(dc, previousFont);
    EndPaint(button, &paint);
}

LRESULT BorButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Paint(button);
        return 0;
    }
    // A picture is no push button to the dialog: with the focus on it, Enter still presses
    // the dialog's default button.
    if (message == WM_GETDLGCODE && (GetWindowLongA(button, GWL_STYLE) & BBS_BITMAP)) {
        return DLGC_BUTTON;
    }
    return CallButton(button, message, wParam, lParam);
}

}  // namespace

bool RegisterBorButtonClass() {
    WNDCLASSA c;
    if (GetClassInfoA(nullptr, "BorBtn", &c)) {
        // Already registered: nothing changes, ButtonProcedure included.
        return true;
    }
    if (!GetClassInfoA(nullptr, "BUTTON", &c)) {
        return false;
    }
    // BUTTON's class fields, extra window bytes included, are kept so its procedure works on
    // BorBtn windows; only the procedure and name change.
    ButtonProcedure() = c.lpfnWndProc;
    c.lpfnWndProc = BorButtonProc;
    c.lpszClassName = "BorBtn";
    return RegisterClassA(&c) != 0;
}
