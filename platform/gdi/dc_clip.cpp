// Clipping: every DC is clipped to its visible rectangles; programs may narrow that further.
#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/rect_math.h"

namespace {

// Each change to the clip reports its result as a region kind: no rectangles is NULLREGION, one is
// SIMPLEREGION, and two or more is COMPLEXREGION.
int Complexity(const std::vector<RECT>& clip) {
    if (clip.empty()) {
        return NULLREGION;
    }
    return clip.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The rectangle is converted to device coordinates first and its edges are then put in order, so a
// reversed rectangle still names the area between them: with no offsets, (10, 5, 0, 0) becomes (0,
// 0, 10, 5).
RECT NormalizedDeviceRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
    RECT r = dc.ToDevice(RECT{left, top, right, bottom});
    if (r.left > r.right) {
        std::swap(r.left, r.right);
    }
    if (r.top > r.bottom) {
        std::swap(r.top, r.bottom);
    }
    return r;
}

}  // namespace

int GetClipBox(HDC dc, RECT* box) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr || box == nullptr) {
        return RGN_ERROR;
    }
    // The bounds are taken in device coordinates and converted back to logical coordinates only
    // for the caller.
    RECT bounds = RectBounds(context->state.clip);
    // An empty clip reports an all-zero box instead of converting empty bounds.
    if (RectIsEmpty(bounds)) {
        *box = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    *box = RECT{context->LogicalX(bounds.left), context->LogicalY(bounds.top),
                context->LogicalX(bounds.right), context->LogicalY(bounds.bottom)};
    return Complexity(context->state.clip);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return RGN_ERROR;
    }
    RECT r = NormalizedDeviceRect(*context, left, top, right, bottom);
    // Narrowing can only shrink the clip. A rectangle lying wholly outside it leaves nothing, and
    // the call then reports NULLREGION.
    context->state.clip = IntersectRects(context->state.clip, r);
    return Complexity(context->state.clip);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return RGN_ERROR;
    }
    RECT cut = NormalizedDeviceRect(*context, left, top, right, bottom);
    // What is left of each rectangle outside cut: the clip minus cut, still disjoint.
    std::vector<RECT> kept;
    for (const RECT& r : context->state.clip) {
        // A cut through the middle of one rectangle leaves several pieces, so a SIMPLEREGION clip
        // may come back as COMPLEXREGION.
        AppendRectMinus(r, cut, kept);
    }
    context->state.clip = std::move(kept);
    return Complexity(context->state.clip);
}

BOOL PtVisible(HDC dc, int x, int y) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    LONG dx = context->DeviceX(x);
    LONG dy = context->DeviceY(y);
    for (const RECT& r : context->state.clip) {
        // Edges are half-open: with a clip of {0, 0, 10, 10}, the point (9, 9) is visible and (10,
        // 5) is not.
        if (dx >= r.left && dx < r.right && dy >= r.top && dy < r.bottom) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL RectVisible(HDC dc, const RECT* rect) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr || rect == nullptr) {
        return FALSE;
    }
    RECT r = NormalizedDeviceRect(*context, rect->left, rect->top, rect->right, rect->bottom);
    // This is TRUE when any part of the rectangle overlaps any clip rectangle, not only when all
    // of it does.
    return IntersectRects(context->state.clip, r).empty() ? FALSE : TRUE;
}
