/*
 * Stores each window's two scroll bars and converts between their values and pixels. ScrollBarOf
 * attaches one shared array of two ScrollBarValues to the window, with the horizontal bar first
 * and the vertical bar second. LayoutScrollBar splits a bar rectangle into two arrows, a track and
 * a thumb. ScrollPartAt tests a point against that layout, and ScrollPosForThumbOffset turns a
 * dragged thumb offset back into a position, so both need a geometry laid out from the same
 * values.
 */
#include "platform/user/internal/scrollbar_state.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/user/rect_functions.h"
#include "platform/user/scrollbar.h"
#include "platform/user/system_metrics.h"

namespace {

// A thumb sized by a page never gets smaller than this, so it can still be taken.
constexpr int kMinThumb = 8;

using WindowScrollBars = std::array<ScrollBarValues, 2>;

// Lengths along the bar and across it.
int Along(const RECT& r, bool vertical) {
    return vertical ? r.bottom - r.top : r.right - r.left;
}

int Start(const RECT& r, bool vertical) {
    return vertical ? r.top : r.left;
}

// A part of the bar from offset a to b along it.
RECT Span(const RECT& bar, bool vertical, int a, int b) {
    return vertical ? RECT{bar.left, a, bar.right, b} : RECT{a, bar.top, b, bar.bottom};
}

int ThumbLength(int track, const ScrollBarValues& v, bool vertical) {
    // A page of 0 means the thumb does not show a proportion, so the system's fixed thumb length
    // is used.
    if (v.page == 0) {
        return GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    }
    // The range is worked out in 64 bits so that max - min + 1 cannot overflow int. For example, a
    // track of 100 pixels, a range of 0 to 99 and a page of 10 give a thumb 100 * 10 / 100 = 10
    // pixels long.
    long long range = static_cast<long long>(v.max) - v.min + 1;
    long long length = static_cast<long long>(track) * v.page / std::max(range, 1LL);
    return static_cast<int>(std::clamp<long long>(length, kMinThumb, track));
}

}  // namespace

ScrollBarValues& ScrollBarOf(Window* w, int bar) {
    if (!w->scrollBars) {
        // The bars are created on first use of either one, both with the default values from
        // ScrollBarValues.
        w->scrollBars = std::make_shared<WindowScrollBars>();
    }
    auto& bars = *static_cast<WindowScrollBars*>(w->scrollBars.get());
    // Only SB_VERT picks the second entry; every other bar value, SB_HORZ included, picks the
    // first.
    return bars[bar == SB_VERT ? 1 : 0];
}

int MaxScrollPos(const ScrollBarValues& v) {
    // The page is capped before it is converted, so a very large UINT does not turn negative. With
    // min 0, max 100 and page 10 this gives 100 - 9 = 91; with page 0 it gives 100; a page larger
    // than the range gives min.
    int page = static_cast<int>(std::min<UINT>(v.page, 0x7FFFFFFF));
    return std::max(v.min, v.max - std::max(page - 1, 0));
}

bool CanScroll(const ScrollBarValues& v) {
    return MaxScrollPos(v) > v.min;
}

ScrollBarGeometry LayoutScrollBar(const RECT& bar, bool vertical, const ScrollBarValues& v) {
    ScrollBarGeometry g;
    g.vertical = vertical;
    g.bar = bar;
    int length = Along(bar, vertical);
    int start = Start(bar, vertical);
    // The arrows are square, and share a bar too short for two squares.
    int arrow = std::min(vertical ? bar.right - bar.left : bar.bottom - bar.top, length / 2);
    g.firstArrow = Span(bar, vertical, start, start + arrow);
    g.lastArrow = Span(bar, vertical, start + length - arrow, start + length);
    g.track = Span(bar, vertical, start + arrow, start + length - arrow);
    int track = length - 2 * arrow;
    int thumb = ThumbLength(track, v, vertical);
    // In these cases the thumb keeps its zero rectangle, which ScrollPartAt and
    // ScrollPosForThumbOffset treat as having no thumb.
    if (!CanScroll(v) || thumb > track || track <= 0) {
        return g;
    }
    int span = MaxScrollPos(v) - v.min;
    int pos = std::clamp(v.tracking ? v.trackPos : v.pos, v.min, MaxScrollPos(v));
    // The multiplication is done in 64 bits. Position min puts the thumb at the track's start, and
    // MaxScrollPos puts it at the track's end. For example, track 68, thumb 10, min 0, highest
    // position 91 and pos 91 give an offset of 58.
    long long offset = static_cast<long long>(pos - v.min) * (track - thumb) / span;
    int from = start + arrow + static_cast<int>(offset);
    g.thumb = Span(bar, vertical, from, from + thumb);
    return g;
}

ScrollPart ScrollPartAt(const ScrollBarGeometry& g, POINT p) {
    if (!PtInRect(&g.bar, p)) {
        return ScrollPart::None;
    }
    if (PtInRect(&g.firstArrow, p)) {
        return ScrollPart::FirstArrow;
    }
    if (PtInRect(&g.lastArrow, p)) {
        return ScrollPart::LastArrow;
    }
    // Without a thumb, a press on the track counts as hitting nothing, not as a page step.
    if (IsRectEmpty(&g.thumb)) {
        return ScrollPart::None;
    }
    if (PtInRect(&g.thumb, p)) {
        return ScrollPart::Thumb;
    }
    // A point between the arrows but outside the thumb is a page step toward the end it lies on.
    int along = g.vertical ? p.y : p.x;
    return along < Start(g.thumb, g.vertical) ? ScrollPart::FirstPage : ScrollPart::LastPage;
}

int ScrollPosForThumbOffset(const ScrollBarGeometry& g, const ScrollBarValues& v, int offset) {
    // This is how many pixels the thumb can travel along the track; it is 0 or less when there is
    // no thumb to drag.
    int room = Along(g.track, g.vertical) - Along(g.thumb, g.vertical);
    if (room <= 0) {
        return v.min;
    }
    offset = std::clamp(offset, 0, room);
    // For example, room 58, span 91 and offset 29 give (29 * 91 + 29) / 58 = 46.
    long long span = MaxScrollPos(v) - v.min;
    // Rounded to the nearest position, so the thumb lands where it was let go.
    return v.min + static_cast<int>((offset * span + room / 2) / room);
}
