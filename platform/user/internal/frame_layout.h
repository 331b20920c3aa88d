// Where the parts of a window's frame lie: borders, caption with its boxes, menu bar, client
// edge, scroll bars and the client area. One computation serves AdjustWindowRectEx, the
// default WM_NCCALCSIZE, hit-testing and drawing, so what is drawn is where it is hit and
// where the client rectangle says.
#pragma once

#include "platform/win_types.h"

struct FrameLayout {
    int frame = 0;        // the outer border: 1 thin, 3 dialog, 4 sizing
    bool sizing = false;  // the border can be dragged
    int edge = 0;         // the sunken client edge inside (WS_EX_CLIENTEDGE, WS_EX_STATICEDGE)
    // All in window coordinates ((0, 0) is the window's top-left corner); empty when absent.
    RECT caption{0, 0, 0, 0};  // the caption bar, without the line below it
    RECT systemMenuBox{0, 0, 0, 0};
    RECT minimizeBox{0, 0, 0, 0};
    RECT maximizeBox{0, 0, 0, 0};
    RECT closeBox{0, 0, 0, 0};
    bool minimizeEnabled = false;
    bool maximizeEnabled = false;
    RECT menuBar{0, 0, 0, 0};
    RECT verticalScroll{0, 0, 0, 0};
    RECT horizontalScroll{0, 0, 0, 0};
    RECT client{0, 0, 0, 0};
};

// With a decoration (the caption and borders a display draws, on each side) the layer's own
// border and caption give way to it: the menu bar, client edge and scroll bars lie inside.
FrameLayout LayoutFrame(DWORD style, DWORD exStyle, bool hasMenuBar, int width, int height,
                        const RECT* decoration = nullptr);

// How much the frame adds on each side of the client area (scroll bars not counted).
RECT FrameInsets(DWORD style, DWORD exStyle, bool hasMenuBar, const RECT* decoration = nullptr);

// WM_NCHITTEST's answer for a point in window coordinates.
LRESULT HitTestFrame(const FrameLayout& layout, DWORD style, int width, int height, POINT p);
