// What a window's two scroll bars hold (range, page, position, the thumb while dragged), and
// where their parts lie: the arrows at both ends, the track between them and the thumb on it.
#pragma once

#include "platform/user/internal/window_object.h"

struct ScrollBarValues {
    int min = 0;  // a standard scroll bar starts with the range 0 to 100
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool tracking = false;      // the thumb is being dragged: it is drawn at trackPos
    UINT disabledArrows = 0;    // ESB_DISABLE_LTUP / ESB_DISABLE_RTDN
    bool keepWhenIdle = false;  // SIF_DISABLENOSCROLL: greyed instead of hidden
};

// The bar's values for SB_HORZ or SB_VERT, made with the defaults on first use.
ScrollBarValues& ScrollBarOf(Window* window, int bar);

// The highest position: the range less the page, so the last page ends at max.
int MaxScrollPos(const ScrollBarValues& v);
// Whether there is anything to scroll.
bool CanScroll(const ScrollBarValues& v);

enum class ScrollPart { None, FirstArrow, FirstPage, Thumb, LastPage, LastArrow };

struct ScrollBarGeometry {
    bool vertical = true;
    RECT bar{0, 0, 0, 0};  // window coordinates
    RECT firstArrow{0, 0, 0, 0};
    RECT lastArrow{0, 0, 0, 0};
    RECT track{0, 0, 0, 0};  // between the arrows
    RECT thumb{0, 0, 0, 0};  // empty when there is nothing to scroll or no room for it
};

// Lays out a bar of the given rectangle; the thumb stands at trackPos while tracking.
ScrollBarGeometry LayoutScrollBar(const RECT& bar, bool vertical, const ScrollBarValues& v);
ScrollPart ScrollPartAt(const ScrollBarGeometry& g, POINT p);
// The position that puts the thumb's leading edge at offset pixels into the track.
int ScrollPosForThumbOffset(const ScrollBarGeometry& g, const ScrollBarValues& v, int offset);
