/*
 * Turns scroll-bar requests, wheel turns and the view messages into changes of the list box's top
 * line and horizontal position, and keeps the scroll bars in step with them. SetTopLine and
 * SetHorizontalPos are the only places here that move what shows. Each one clamps its target,
 * scrolls the pixels already on screen only while redrawing is on and the window is visible, and
 * then moves its bar's thumb. PlaceScrollBars recomputes both bars after a change of line height
 * or extent, clamping the top line first. ListViewMessage answers the messages it knows and
 * returns nullopt so that the caller handles any other message.
 */
#include "platform/user/controls/listbox_view.h"

#include <algorithm>

#include "platform/user/controls/control_support.h"
#include "platform/user/controls/listbox_paint.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/scroll_window.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// The wheel scrolls this many lines a notch.
constexpr int kWheelLines = 3;
// An arrow of the horizontal bar moves the lines about this many pixels.
constexpr int kHorizontalLinePixels = 8;
// Lines are at most this high, as the height travels in a byte.
constexpr int kMaxItemHeight = 255;

// This is the largest top line that still fills the view. With 10 lines and 4 fully visible, top
// runs from 0 to 6; when every line fits it is 0.
int MaxTop(const ListBoxState& box) {
    return std::max(0, ItemCount(box) - FullyVisibleCount(box));
}

// An extent of 0, or one no wider than the client, never scrolls sideways.
bool CanScrollSideways(const ListBoxState& box) {
    return box.horizontalExtent > ClientWidth(box);
}

void SetHorizontalPos(ListBoxState& box, int pos) {
    // When nothing lies beyond the width, the position is forced to 0, so a shrinking extent
    // brings the lines back to the left edge.
    pos = CanScrollSideways(box) ? std::clamp(pos, 0, 100) : 0;
    if (pos == box.horizontalPos) {
        return;
    }
    // The pixel shift is read before and after the change, so the window moves by exactly the
    // difference that HorizontalOffset reports, whatever rounding it does.
    int before = HorizontalOffset(box);
    box.horizontalPos = pos;
    int moved = before - HorizontalOffset(box);
    // While redrawing is off or the window is hidden, only the state changes; a later paint draws
    // from it.
    if (box.redraw && IsWindowVisible(box.window)) {
        ScrollWindowEx(box.window, moved, 0, nullptr, nullptr, nullptr, nullptr,
                       SW_INVALIDATE | SW_ERASE);
    }
    // The bar's position is the percentage itself, matching the 0 to 100 range that
    // PlaceScrollBars gives it.
    SetScrollPos(box.window, SB_HORZ, pos, box.redraw);
}

// The horizontal steps are percentages of what lies beyond the width, made from pixels.
int PerCentOf(const ListBoxState& box, int pixels) {
    // For example, an extent of 400 with a width of 200 leaves 200 beyond, so an 8-pixel arrow
    // step is 8*100/200 = 4 percent. The floors of 1 keep the division from being by zero and make
    // every step move at least one percent.
    int beyond = std::max(1, box.horizontalExtent - ClientWidth(box));
    return std::max(1, pixels * 100 / beyond);
}

LRESULT VerticalScroll(ListBoxState& box, WORD request, WORD thumb) {
    // A page is one line less than what fits, so the line at the edge stays in view. When only 1
    // line fits, the page is still 1.
    int page = std::max(1, FullyVisibleCount(box) - 1);
    switch (request) {
        case SB_LINEUP:
            SetTopLine(box, box.top - 1);
            break;
        case SB_LINEDOWN:
            SetTopLine(box, box.top + 1);
            break;
        case SB_PAGEUP:
            SetTopLine(box, box.top - page);
            break;
        case SB_PAGEDOWN:
            SetTopLine(box, box.top + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The thumb is the 16-bit position from the message, taken as a line index; SetTopLine
            // clamps it to the list.
            SetTopLine(box, thumb);
            break;
        case SB_TOP:
            SetTopLine(box, 0);
            break;
        case SB_BOTTOM:
            SetTopLine(box, MaxTop(box));
            break;
        // SB_ENDSCROLL and any other request change nothing.
        default:
            break;
    }
    return 0;
}

LRESULT HorizontalScroll(ListBoxState& box, WORD request, WORD thumb) {
    switch (request) {
        case SB_LINELEFT:
            SetHorizontalPos(box, box.horizontalPos - PerCentOf(box, kHorizontalLinePixels));
            break;
        case SB_LINERIGHT:
            SetHorizontalPos(box, box.horizontalPos + PerCentOf(box, kHorizontalLinePixels));
            break;
        case SB_PAGELEFT:
            SetHorizontalPos(box, box.horizontalPos - PerCentOf(box, ClientWidth(box)));
            break;
        case SB_PAGERIGHT:
            SetHorizontalPos(box, box.horizontalPos + PerCentOf(box, ClientWidth(box)));
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The thumb is read as a percentage, since the horizontal bar's range is 0 to 100.
            SetHorizontalPos(box, thumb);
            break;
        case SB_LEFT:
            SetHorizontalPos(box, 0);
            break;
        case SB_RIGHT:
            SetHorizontalPos(box, 100);
            break;
        default:
            break;
    }
    return 0;
}

LRESULT Wheel(ListBoxState& box, WPARAM wParam) {
    // The delta is the signed high word, and what is left over carries to the next turn. For
    // example, two deltas of 60 make 120, which is one notch with 0 left. Division truncates
    // toward zero, so a remainder of -50 stays -50.
    box.wheelRemainder += static_cast<SHORT>(HIWORD(wParam));
    int notches = box.wheelRemainder / WHEEL_DELTA;
    box.wheelRemainder -= notches * WHEEL_DELTA;
    // A positive delta moves toward the first line, 3 lines for each notch.
    SetTopLine(box, box.top - notches * kWheelLines);
    return 0;
}

LRESULT ItemFromPoint(const ListBoxState& box, LPARAM lParam) {
    bool outside = false;
    int index = LineAt(box, MousePoint(lParam), &outside);
    // The low word is the clamped line, which is never negative here; the high word is 1 when the
    // point is on no line.
    return MAKELONG(static_cast<WORD>(std::max(index, 0)), outside ? 1 : 0);
}

LRESULT SetItemHeight(ListBoxState& box, LPARAM height) {
    // Heights outside 1 to 255 are refused with LB_ERR, and nothing changes.
    if (height <= 0 || height > kMaxItemHeight) {
        return LB_ERR;
    }
    box.itemHeight = static_cast<int>(height);
    // Taller lines mean fewer fit, so the top line is pulled back before the bars are set from it.
    box.top = std::min(box.top, MaxTop(box));
    PlaceScrollBars(box);
    InvalidateFrom(box, box.top);
    return LB_OKAY;
}

// A header may set the same extent at each of its paints: only a change redraws the lines.
LRESULT SetExtent(ListBoxState& box, WPARAM extent) {
    // Extents are capped at 0x7FFF, so the cast to int stays positive.
    int pixels = static_cast<int>(std::min<WPARAM>(extent, 0x7FFF));
    if (pixels == box.horizontalExtent) {
        return 0;
    }
    box.horizontalExtent = pixels;
    PlaceScrollBars(box);
    InvalidateFrom(box, box.top);
    return 0;
}

}  // namespace

void SetTopLine(ListBoxState& box, int top) {
    top = std::clamp(top, 0, MaxTop(box));
    if (top == box.top) {
        return;
    }
    // The shift is positive when scrolling toward the start. Going from top 5 to top 3 with
    // 16-pixel lines moves the contents down 32 pixels.
    int moved = (box.top - top) * box.itemHeight;
    box.top = top;
    if (box.redraw && IsWindowVisible(box.window)) {
        ScrollWindowEx(box.window, 0, moved, nullptr, nullptr, nullptr, nullptr,
                       SW_INVALIDATE | SW_ERASE);
    }
    // Only a list made with WS_VSCROLL has a vertical bar to move.
    if (box.wantsVertical) {
        SetScrollPos(box.window, SB_VERT, top, box.redraw);
    }
}

void ScrollIntoView(ListBoxState& box, int index) {
    if (!ValidIndex(box, index)) {
        return;
    }
    if (index < box.top) {
        SetTopLine(box, index);
    } else if (index >= box.top + FullyVisibleCount(box)) {
        SetTopLine(box, index - FullyVisibleCount(box) + 1);
    }
}

void PlaceScrollBars(ListBoxState& box) {
    // A call that arrives while the bars are already being placed returns at once, and the outer
    // call finishes the work.
    if (box.placingBars) {
        return;
    }
    box.placingBars = true;
    // With LBS_DISABLENOSCROLL the vertical bar gets SIF_DISABLENOSCROLL, so it stays shown,
    // disabled, when every line fits.
    bool keep = (ListStyle(box) & LBS_DISABLENOSCROLL) != 0;
    // Each bar takes room from the other's direction, so a second pass settles them.
    for (int pass = 0; pass < 2; ++pass) {
        // The top line is clamped again on each pass, because the first pass may change the client
        // and so the number of fully visible lines.
        box.top = std::min(box.top, MaxTop(box));
        if (box.wantsVertical) {
            // The range is 0 to count-1 with a page of the fully visible count, so the thumb
            // position equals the top line. An empty list gives a range of 0 to -1.
            SCROLLINFO v{sizeof(SCROLLINFO),
                         SIF_RANGE | SIF_PAGE | SIF_POS | (keep ? SIF_DISABLENOSCROLL : 0u),
                         0,
                         ItemCount(box) - 1,
                         static_cast<UINT>(FullyVisibleCount(box)),
                         box.top,
                         0};
            SetScrollInfo(box.window, SB_VERT, &v, box.redraw);
        }
        // The horizontal bar follows the extent alone: it shows while the lines are wider
        // than the list, as its position is read as a percentage.
        if (!CanScrollSideways(box)) {
            box.horizontalPos = 0;
        }
        // The range is 0 to 100 only while sideways scrolling is possible; otherwise it is 0 to 0.
        SCROLLINFO h{sizeof(SCROLLINFO),
                     SIF_RANGE | SIF_POS,
                     0,
                     CanScrollSideways(box) ? 100 : 0,
                     0,
                     box.horizontalPos,
                     0};
        SetScrollInfo(box.window, SB_HORZ, &h, box.redraw);
    }
    // The flag is cleared only after both passes, so calls made during either pass return early.
    box.placingBars = false;
}

int LineAt(const ListBoxState& box, POINT p, bool* outside) {
    RECT client;
    GetClientRect(box.window, &client);
    // The row comes from dividing by the line height, taken as at least 1, and any point above the
    // client gives row -1. For example, top 4, height 16 and y 40 give row 2 and index 6.
    int row = p.y >= 0 ? p.y / std::max(1, box.itemHeight) : -1;
    int index = box.top + row;
    *outside = !PtInRect(&client, p) || !ValidIndex(box, index);
    return std::clamp(index, 0, std::max(0, ItemCount(box) - 1));
}

std::optional<LRESULT> ListViewMessage(ListBoxState& box, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
    switch (message) {
        case LB_GETTOPINDEX:
            return box.top;
        case LB_SETTOPINDEX: {
            int index = static_cast<int>(wParam);
            // Index 0 on an empty list is the one index accepted without a line, so resetting the
            // top before anything is added succeeds.
            if (!ValidIndex(box, index) && !(index == 0 && ItemCount(box) == 0)) {
                return LB_ERR;
            }
            SetTopLine(box, index);
            return LB_OKAY;
        }
        case LB_GETITEMRECT: {
            int index = static_cast<int>(wParam);
            // The caller's RECT comes in lParam, and a null pointer is refused.
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (!ValidIndex(box, index) || !r) {
                return LB_ERR;
            }
            *r = ItemClientRect(box, index);
            // Success answers 1, not LB_OKAY.
            return 1;
        }
        case LB_ITEMFROMPOINT:
            return ItemFromPoint(box, lParam);
        case LB_GETITEMHEIGHT:
            return box.itemHeight;
        case LB_SETITEMHEIGHT:
            return SetItemHeight(box, lParam);
        case LB_GETHORIZONTALEXTENT:
            return box.horizontalExtent;
        case LB_SETHORIZONTALEXTENT:
            return SetExtent(box, wParam);
        case WM_VSCROLL:
            // The request is in the low word and the thumb position in the high word.
            return VerticalScroll(box, LOWORD(wParam), HIWORD(wParam));
        case WM_HSCROLL:
            return HorizontalScroll(box, LOWORD(wParam), HIWORD(wParam));
        case WM_MOUSEWHEEL:
            return Wheel(box, wParam);
        default:
            // nullopt leaves the message to the list box's other parts.
            return std::nullopt;
    }
}
