#include "platform/user/scroll_window.h"

#include "platform/gdi/gdi.h"
#include "platform/user/internal/invalidation.h"
#include "platform/user/internal/rect_list.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/visible_region.h"
#include "platform/user/internal/window_dc.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"

namespace {

// What of the client area can be seen, in client coordinates.
RectList VisibleClient(Window* w) {
    RectList visible = VisibleRegion(w, false);
    POINT client = ClientOriginOnScreen(w);
    POINT surface = SurfaceOriginOnScreen(w);
    visible.Offset(surface.x - client.x, surface.y - client.y);
    return visible;
}

// Paint that was waiting inside the area moves with the pixels (and falls off its edge).
void MovePendingPaint(Window* w, const RECT& area, int dx, int dy) {
    RectList moving = w->update;
    moving.IntersectWith(area);
    if (moving.Empty()) {
        return;
    }
    w->update.Subtract(area);
    moving.Offset(dx, dy);
    moving.IntersectWith(area);
    for (const RECT& r : moving.Rects()) {
        w->update.Add(r);
    }
}

}  // namespace

int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN,
                   RECT* update, UINT flags) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return RGN_ERROR;
    }
    RECT area{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    if ((scroll && !IntersectRect(&area, &area, scroll)) ||
        (clip && !IntersectRect(&area, &area, clip))) {
        SetRectEmpty(&area);
    }
    // A pixel can be copied where it lands inside the area, came from inside it, and both
    // places can be seen; everything else in the area must be drawn again.
    RECT source = area;
    OffsetRect(&source, dx, dy);
    RectList copied(area);
    copied.IntersectWith(source);
    RectList visible = VisibleClient(w);
    copied.IntersectWith(visible);
    visible.Offset(dx, dy);
    copied.IntersectWith(visible);
    if (!copied.Empty()) {
        if (HDC dc = MakeWindowDC(w, false, &copied)) {
            BitBlt(dc, area.left + dx, area.top + dy, area.right - area.left,
                   area.bottom - area.top, dc, area.left, area.top, SRCCOPY);
            ReleaseDC(window, dc);
        }
    }
    MovePendingPaint(w, area, dx, dy);
    RectList exposed(area);
    for (const RECT& r : copied.Rects()) {
        exposed.Subtract(r);
    }
    if (flags & SW_INVALIDATE) {
        for (const RECT& r : exposed.Rects()) {
            InvalidateClient(w, r, (flags & SW_ERASE) != 0);
        }
    }
    if (update) {
        *update = exposed.Bounds();
    }
    if (exposed.Empty()) {
        return NULLREGION;
    }
    return exposed.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip) {
    return ScrollWindowEx(window, dx, dy, scroll, clip, nullptr, nullptr,
                          SW_INVALIDATE | SW_ERASE) != RGN_ERROR;
}
