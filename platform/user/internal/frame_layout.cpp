/*
 * Computes where each part of a window's frame lies, in window coordinates, from its style bits
 * and size. LayoutFrame peels layers off the window rectangle from the outside in: outer border,
 * caption, menu bar, client edge, vertical scroll bar and horizontal scroll bar; what remains is
 * the client area. FrameInsets adds up the same metrics without a size. HitTestFrame checks a
 * point against a finished layout in a fixed priority order and falls back to border and sizing
 * zones.
 */
#include "platform/user/internal/frame_layout.h"

#include <algorithm>

#include "platform/user/rect_functions.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_styles.h"

namespace {

// Caption boxes are a little smaller than the caption, with a margin around them.
constexpr int kBoxWidth = 16;
constexpr int kBoxHeight = 14;
constexpr int kBoxMargin = 2;
// The system-menu icon is a square this many pixels wide.
constexpr int kIconSize = 16;

// Only the strongest border counts: a thick frame wins over a dialog frame, which wins over a thin
// border. The result is the width of one side.
int OuterFrame(DWORD style, DWORD exStyle) {
    if (style & WS_THICKFRAME) {
        return GetSystemMetrics(SM_CXFRAME);
    }
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        return GetSystemMetrics(SM_CXDLGFRAME);
    }
    if (style & WS_BORDER) {
        return GetSystemMetrics(SM_CXBORDER);
    }
    return 0;
}

// Both edge styles can be set at once, and their widths then add.
int ClientEdge(DWORD exStyle) {
    return ((exStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0) +
           ((exStyle & WS_EX_STATICEDGE) ? GetSystemMetrics(SM_CXBORDER) : 0);
}

bool HasCaption(DWORD style) {
    // WS_CAPTION is the two bits WS_BORDER and WS_DLGFRAME, and both must be set for a caption.
    return (style & WS_CAPTION) == WS_CAPTION;
}

void PlaceCaptionBoxes(FrameLayout& f, DWORD style) {
    if (!(style & WS_SYSMENU)) {
        return;
    }
    const RECT& c = f.caption;
    // The system-menu box starts kBoxMargin in from the caption's left and one pixel below its
    // top.
    f.systemMenuBox = RECT{c.left + kBoxMargin, c.top + 1, c.left + kBoxMargin + kIconSize,
                           c.top + 1 + kIconSize};
    int top = c.top + kBoxMargin;
    int right = c.right - kBoxMargin;
    // The close box is rightmost, kBoxMargin in from the caption's right. For example, a caption
    // from 4 to 296 puts it at 278 to 294.
    f.closeBox = RECT{right - kBoxWidth, top, right, top + kBoxHeight};
    // The minimize and maximize boxes come as a pair: when a window has only one of them, the
    // other is drawn greyed.
    if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) {
        right = f.closeBox.left - kBoxMargin;
        // The maximize box sits kBoxMargin left of the close box, with the minimize box touching
        // it on the left. Continuing the example, maximize spans 260 to 276 and minimize 244 to
        // 260.
        f.maximizeBox = RECT{right - kBoxWidth, top, right, top + kBoxHeight};
        f.minimizeBox = RECT{right - 2 * kBoxWidth, top, right - kBoxWidth, top + kBoxHeight};
        f.minimizeEnabled = (style & WS_MINIMIZEBOX) != 0;
        f.maximizeEnabled = (style & WS_MAXIMIZEBOX) != 0;
    }
}

}  // namespace

RECT FrameInsets(DWORD style, DWORD exStyle, bool hasMenuBar, const RECT* decoration) {
    int edge = ClientEdge(exStyle);
    int menu = hasMenuBar ? GetSystemMetrics(SM_CYMENU) : 0;
    // With a decoration, the display's insets replace the border and caption; the menu bar and
    // client edge are still added inside them.
    if (decoration) {
        return RECT{decoration->left + edge, decoration->top + menu + edge,
                    decoration->right + edge, decoration->bottom + edge};
    }
    int side = OuterFrame(style, exStyle) + edge;
    int top = side + menu;
    if (HasCaption(style)) {
        // Tool windows use the small caption height.
        top += GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    }
    return RECT{side, top, side, side};
}

FrameLayout LayoutFrame(DWORD style, DWORD exStyle, bool hasMenuBar, int width, int height,
                        const RECT* decoration) {
    FrameLayout f;
    f.edge = ClientEdge(exStyle);
    RECT inner{0, 0, width, height};
    if (decoration) {
        // The display's window manager draws the border and caption, and sizes the window.
        inner = RECT{decoration->left, decoration->top, width - decoration->right,
                     height - decoration->bottom};
    } else {
        f.frame = OuterFrame(style, exStyle);
        // A maximized window keeps its thick border but cannot be sized by dragging it.
        f.sizing = (style & WS_THICKFRAME) && !(style & WS_MAXIMIZE);
        InflateRect(&inner, -f.frame, -f.frame);
    }
    if (HasCaption(style) && !decoration) {
        int captionHeight =
            GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
        // The caption rectangle stops one row short of captionHeight, leaving a row for the
        // dividing line, while what follows starts below the full height. With inner.top 4 and a
        // height of 19, the caption covers rows 4 to 21, the line is row 22, and the menu or
        // client starts at 23.
        f.caption = RECT{inner.left, inner.top, inner.right, inner.top + captionHeight - 1};
        inner.top += captionHeight;
        PlaceCaptionBoxes(f, style);
    }
    if (hasMenuBar) {
        int menuHeight = GetSystemMetrics(SM_CYMENU);
        f.menuBar = RECT{inner.left, inner.top, inner.right, inner.top + menuHeight};
        inner.top += menuHeight;
    }
    // The client edge lies inside the menu bar but outside the scroll bars.
    InflateRect(&inner, -f.edge, -f.edge);
    if (style & WS_VSCROLL) {
        int w = GetSystemMetrics(SM_CXVSCROLL);
        f.verticalScroll = RECT{inner.right - w, inner.top, inner.right, inner.bottom};
        inner.right -= w;
    }
    if (style & WS_HSCROLL) {
        int h = GetSystemMetrics(SM_CYHSCROLL);
        f.horizontalScroll = RECT{inner.left, inner.bottom - h, inner.right, inner.bottom};
        inner.bottom -= h;
        if (style & WS_VSCROLL) {
            // With both bars, the vertical one stops above the horizontal one, leaving a corner
            // square that neither covers.
            f.verticalScroll.bottom -= h;
        }
    }
    // A window smaller than its frame has an empty client area at the frame's inner corner.
    inner.right = std::max(inner.left, inner.right);
    inner.bottom = std::max(inner.top, inner.bottom);
    f.client = inner;
    return f;
}

LRESULT HitTestFrame(const FrameLayout& f, DWORD style, int width, int height, POINT p) {
    RECT window{0, 0, width, height};
    // Points outside the window answer HTNOWHERE.
    if (!PtInRect(&window, p)) {
        return HTNOWHERE;
    }
    if (PtInRect(&f.client, p)) {
        return HTCLIENT;
    }
    if (PtInRect(&f.verticalScroll, p)) {
        return HTVSCROLL;
    }
    if (PtInRect(&f.horizontalScroll, p)) {
        return HTHSCROLL;
    }
    // The corner square left between the two scroll bars is the size box.
    if ((style & WS_VSCROLL) && (style & WS_HSCROLL) && p.x >= f.verticalScroll.left &&
        p.y >= f.horizontalScroll.top && p.x < f.verticalScroll.right &&
        p.y < f.horizontalScroll.bottom) {
        return HTSIZE;
    }
    if (PtInRect(&f.menuBar, p)) {
        return HTMENU;
    }
    // The boxes are tested before the caption because they lie inside it.
    if (PtInRect(&f.systemMenuBox, p)) {
        return HTSYSMENU;
    }
    if (PtInRect(&f.closeBox, p)) {
        return HTCLOSE;
    }
    if (PtInRect(&f.maximizeBox, p)) {
        return HTMAXBUTTON;
    }
    if (PtInRect(&f.minimizeBox, p)) {
        return HTMINBUTTON;
    }
    if (PtInRect(&f.caption, p)) {
        return HTCAPTION;
    }
    bool onFrame =
        p.x < f.frame || p.y < f.frame || p.x >= width - f.frame || p.y >= height - f.frame;
    // Any other frame point is plain border unless the window can be sized and the point lies in
    // the outer frame band. This covers the client edge, the caption's dividing line and the gaps
    // between parts.
    if (!f.sizing || !onFrame) {
        return HTBORDER;
    }
    // The corners reach along the edges as far as a caption is high, so they are easy to hit.
    int corner = GetSystemMetrics(SM_CYCAPTION) + f.frame;
    bool left = p.x < corner;
    bool right = p.x >= width - corner;
    bool top = p.y < corner;
    bool bottom = p.y >= height - corner;
    // The top and bottom bands pick a corner by x, the side bands by y. With frame 4 and a caption
    // metric of 18, corner is 22, so (10, 2) is HTTOPLEFT, and (2, 100) in a 300-high window is
    // HTLEFT.
    if (p.y < f.frame) {
        return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    }
    if (p.y >= height - f.frame) {
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    }
    if (p.x < f.frame) {
        return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    }
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
}
