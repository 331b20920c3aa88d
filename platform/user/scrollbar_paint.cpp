// Scroll bars in the classic look: raised grey arrow buttons with black arrows (etched grey
// when they cannot scroll), a track dithered white on grey (dark while a page area is held)
// and a raised grey thumb.
#include <array>
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/user/draw_edge.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/scrollbar_paint.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_styles.h"

namespace {

enum class Direction { Up, Down, Left, Right };

// The arrow: a triangle four rows deep, seven pixels at its base.
constexpr int kArrowDepth = 4;

void Fill(HDC dc, const RECT& r, int color) {
    FillRect(dc, &r, GetSysColorBrush(color));
}

void DrawTriangle(HDC dc, Direction d, POINT centre, int color) {
    for (int row = 0; row < kArrowDepth; ++row) {
        // Row 0 is the tip; each row further from it is two pixels wider.
        int half = row;
        int depth = (d == Direction::Up || d == Direction::Left) ? row : kArrowDepth - 1 - row;
        int along = depth - kArrowDepth / 2;
        RECT line =
            (d == Direction::Up || d == Direction::Down)
                ? RECT{centre.x - half, centre.y + along, centre.x + half + 1, centre.y + along + 1}
                : RECT{centre.x + along, centre.y - half, centre.x + along + 1,
                       centre.y + half + 1};
        Fill(dc, line, color);
    }
}

void PaintArrow(HDC dc, RECT r, Direction d, bool enabled, bool pressed) {
    Fill(dc, r, COLOR_3DFACE);
    RECT edge = r;
    if (pressed) {
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT | BF_FLAT);
    } else {
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    }
    int shift = pressed ? 1 : 0;
    POINT centre{(r.left + r.right - 1) / 2 + shift, (r.top + r.bottom) / 2 + shift};
    if (enabled) {
        DrawTriangle(dc, d, centre, COLOR_BTNTEXT);
        return;
    }
    // Greyed: white below and right of a grey arrow, as if etched into the button.
    DrawTriangle(dc, d, POINT{centre.x + 1, centre.y + 1}, COLOR_3DHILIGHT);
    DrawTriangle(dc, d, centre, COLOR_3DSHADOW);
}

// A brush of two colours in a checkerboard, aligned to the surface, so the track looks the
// same however often and wherever it is drawn.
HBRUSH DitherBrush(int first, int second) {
    std::array<std::uint32_t, 64> bits{};
    auto pixel = [](int color) {
        COLORREF c = GetSysColor(color);
        return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
               (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
    };
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            bits[static_cast<size_t>(y * 8 + x)] = pixel(((x + y) % 2 == 0) ? first : second);
        }
    }
    HBITMAP tile = CreateBitmap(8, 8, 1, 32, bits.data());
    HBRUSH brush = CreatePatternBrush(tile);
    DeleteObject(tile);
    return brush;
}

void PaintTrack(HDC dc, const RECT& r, bool pressed) {
    if (IsRectEmpty(&r)) {
        return;
    }
    HBRUSH brush = pressed ? DitherBrush(COLOR_3DDKSHADOW, COLOR_3DSHADOW)
                           : DitherBrush(COLOR_3DHILIGHT, COLOR_3DFACE);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void PaintThumb(HDC dc, RECT r) {
    Fill(dc, r, COLOR_3DFACE);
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
}

void PaintBar(HDC dc, const ScrollBarGeometry& g, const ScrollBarValues& v, bool windowEnabled,
              ScrollPart pressed) {
    bool active = windowEnabled && CanScroll(v) && v.disabledArrows != ESB_DISABLE_BOTH;
    bool firstEnabled = active && !(v.disabledArrows & ESB_DISABLE_LTUP);
    bool lastEnabled = active && !(v.disabledArrows & ESB_DISABLE_RTDN);
    PaintArrow(dc, g.firstArrow, g.vertical ? Direction::Up : Direction::Left, firstEnabled,
               pressed == ScrollPart::FirstArrow);
    PaintArrow(dc, g.lastArrow, g.vertical ? Direction::Down : Direction::Right, lastEnabled,
               pressed == ScrollPart::LastArrow);
    if (!active || IsRectEmpty(&g.thumb)) {
        PaintTrack(dc, g.track, false);
        return;
    }
    RECT before = g.track;
    RECT after = g.track;
    if (g.vertical) {
        before.bottom = g.thumb.top;
        after.top = g.thumb.bottom;
    } else {
        before.right = g.thumb.left;
        after.left = g.thumb.right;
    }
    PaintTrack(dc, before, pressed == ScrollPart::FirstPage);
    PaintTrack(dc, after, pressed == ScrollPart::LastPage);
    PaintThumb(dc, g.thumb);
}

void PaintOne(HWND window, HDC dc, int bar, const RECT& r, ScrollPart pressed) {
    Window* w = FindWindowObject(window);
    if (!w || IsRectEmpty(&r)) {
        return;
    }
    const ScrollBarValues& v = ScrollBarOf(w, bar);
    PaintBar(dc, LayoutScrollBar(r, bar == SB_VERT, v), v, !(w->style & WS_DISABLED), pressed);
}

}  // namespace

RECT ScrollBarRect(Window* w, int bar) {
    FrameLayout f = CurrentFrameLayout(w);
    return bar == SB_VERT ? f.verticalScroll : f.horizontalScroll;
}

void RedrawScrollBar(HWND window, int bar, ScrollPart pressed) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return;
    }
    RECT r = ScrollBarRect(w, bar);
    if (IsRectEmpty(&r)) {
        return;
    }
    HDC dc = GetWindowDC(window);
    if (!dc) {
        return;
    }
    PaintOne(window, dc, bar, r, pressed);
    ReleaseDC(window, dc);
}

void PaintWindowScrollBars(HWND window, HDC dc, const RECT& vertical, const RECT& horizontal) {
    PaintOne(window, dc, SB_VERT, vertical, ScrollPart::None);
    PaintOne(window, dc, SB_HORZ, horizontal, ScrollPart::None);
}
