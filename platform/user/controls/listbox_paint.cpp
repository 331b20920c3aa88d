/*
 * Paints the list box's lines, either itself or by sending WM_DRAWITEM to the owner. PaintList
 * handles WM_PAINT for the visible lines that meet the update rectangle. DrawListItem draws one
 * line at once through GetDC. Both go through DrawLineOn, which shifts the DC by the horizontal
 * scroll and clips to the line. InvalidateFrom marks everything from one line down for repainting.
 */
#include "platform/user/controls/listbox_paint.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/message_loop.h"
#include "platform/user/owner_draw.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// Text starts this far from the line's left edge.
constexpr int kTextInset = 2;

HWND OwnerOf(const ListBoxState& box) {
    HWND parent = GetParent(box.window);
    // A list with no parent sends its WM_DRAWITEM to itself.
    return parent ? parent : box.window;
}

HBRUSH Background(const ListBoxState& box, HDC dc) {
    return ControlColors(box.window, dc, WM_CTLCOLORLISTBOX);
}

UINT StateOf(const ListBoxState& box, int index, UINT action) {
    UINT state = box.items[static_cast<size_t>(index)].selected ? ODS_SELECTED : 0;
    if (!IsWindowEnabled(box.window)) {
        state |= ODS_DISABLED;
    }
    // A focus action toggles the rectangle, so it always carries the focus it toggles; a full
    // drawing shows the rectangle when the line has it now.
    bool hasFocus = box.focused && index == box.caret && !box.focusHidden;
    if ((action & ODA_FOCUS) || hasFocus) {
        state |= ODS_FOCUS;
    }
    return state;
}

void DrawOwnLine(const ListBoxState& box, HDC dc, int index, UINT action, UINT state,
                 HBRUSH background, const RECT& r) {
    // A focus-only action leaves the line's fill and text alone and only toggles the rectangle.
    if (!(action & ODA_FOCUS)) {
        bool highlighted = (state & ODS_SELECTED) != 0;
        FillRect(dc, &r, highlighted ? GetSysColorBrush(COLOR_HIGHLIGHT) : background);
        COLORREF text = (state & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
                        : highlighted          ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                               : GetTextColor(dc);
        COLORREF old = SetTextColor(dc, text);
        int mode = SetBkMode(dc, TRANSPARENT);
        RECT textRect{r.left + kTextInset, r.top, r.right, r.bottom};
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX |
                      ((ListStyle(box) & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0);
        const std::string& s = box.items[static_cast<size_t>(index)].text;
        DrawTextA(dc, s.c_str(), static_cast<int>(s.size()), &textRect, format);
        SetBkMode(dc, mode);
        SetTextColor(dc, old);
    }
    if (state & ODS_FOCUS) {
        DrawFocusRect(dc, &r);
    }
}

void DrawOwnerLine(const ListBoxState& box, HDC dc, int index, UINT action, UINT state,
                   const RECT& r) {
    auto id = static_cast<UINT>(GetDlgCtrlID(box.window));
    // The rectangle is in unscrolled coordinates, because the DC's origin has already been shifted
    // by the horizontal scroll.
    DRAWITEMSTRUCT d{ODT_LISTBOX, id,    static_cast<UINT>(index),
                     action,      state, box.window,
                     dc,          r,     box.items[static_cast<size_t>(index)].data};
    SendMessageA(OwnerOf(box), WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&d));
}

// Draws a line on a DC of the client area: shifted by the horizontal scroll and kept inside
// the line.
void DrawLineOn(ListBoxState& box, HDC dc, int index, UINT action, HBRUSH background) {
    RECT r = ItemDrawRect(box, index);
    UINT state = StateOf(box, index, action);
    // SaveDC and RestoreDC undo the origin shift and the clip, so neither carries over into the
    // next line or the caller's DC.
    int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, -HorizontalOffset(box), 0, nullptr);
    // The clip is given in logical coordinates, so after the shift it matches the line as it
    // appears in the client area.
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    if (OwnerDrawn(box)) {
        DrawOwnerLine(box, dc, index, action, state, r);
    } else {
        DrawOwnLine(box, dc, index, action, state, background, r);
    }
    RestoreDC(dc, saved);
}

bool InView(const ListBoxState& box, int index) {
    // Partly visible lines at the bottom count as in view.
    return ValidIndex(box, index) && index >= box.top && index < box.top + PartlyVisibleCount(box);
}

}  // namespace

LRESULT EraseList(ListBoxState& box, HDC dc) {
    RECT client;
    GetClientRect(box.window, &client);
    FillRect(dc, &client, Background(box, dc));
    return 1;
}

void PaintList(ListBoxState& box) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(box.window, &ps);
    if (!dc) {
        // EndPaint is still paired with BeginPaint when no DC came back.
        EndPaint(box.window, &ps);
        return;
    }
    HFONT oldFont = SelectObject(dc, ControlFont(box.font));
    HBRUSH background = Background(box, dc);
    int last = std::min(ItemCount(box), box.top + PartlyVisibleCount(box));
    // The loop stops if an owner's WM_DRAWITEM handler has detached the state from the window.
    for (int i = box.top; i < last && ListBoxOf(box.window) == &box; ++i) {
        // Only lines that meet the update rectangle are drawn, tested in client coordinates.
        RECT r = ItemClientRect(box, i);
        RECT overlap;
        if (IntersectRect(&overlap, &r, &ps.rcPaint)) {
            DrawLineOn(box, dc, i, ODA_DRAWENTIRE, background);
        }
    }
    SelectObject(dc, oldFont);
    EndPaint(box.window, &ps);
}

void DrawListItem(ListBoxState& box, int index, UINT action) {
    if (!box.redraw || !IsWindowVisible(box.window) || !InView(box, index)) {
        return;
    }
    HDC dc = GetDC(box.window);
    if (!dc) {
        return;
    }
    HFONT oldFont = SelectObject(dc, ControlFont(box.font));
    DrawLineOn(box, dc, index, action, Background(box, dc));
    SelectObject(dc, oldFont);
    ReleaseDC(box.window, dc);
}

void InvalidateFrom(ListBoxState& box, int index) {
    if (!box.redraw) {
        return;
    }
    RECT r;
    GetClientRect(box.window, &r);
    // Lines above the top clamp to 0, so everything is repainted. For example, top 5, index 8 and
    // line height 16 give a rectangle from y 48 down.
    r.top = std::max(0, (index - box.top) * box.itemHeight);
    // Erasing the background also clears the space left below the last line.
    InvalidateRect(box.window, &r, TRUE);
}
