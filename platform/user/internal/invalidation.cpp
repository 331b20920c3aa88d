/*
 * Keeps each window's update region and frame flag. Areas are clipped to the client area, which is
 * taken from w->client in the parent's coordinates. When a window draws under its children,
 * invalidation passes down to the children it covers.
 */
#include "platform/user/internal/invalidation.h"

#include "platform/user/rect_functions.h"
#include "platform/user/window_styles.h"

namespace {

RECT ClientBounds(const Window* w) {
    // Client area in its own coordinates: origin at 0,0, size taken from client.
    return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

void InvalidateChildrenUnder(Window* w, const RECT& area, bool erase) {
    for (Window* child : w->children) {
        if (!(child->style & WS_VISIBLE)) {
            continue;
        }
        RECT covered;
        // The whole window rect is tested, not just the client, so a frame hit counts as well.
        if (!IntersectRect(&covered, &area, &child->rect)) {
            continue;
        }
        // The child's frame is drawn over too.
        if (!EqualRect(&child->rect, &child->client)) {
            child->frameNeedsPaint = true;
        }
        // Into the child's client coordinates: with its client at (10,20), the overlap
        // (15,25,30,40) becomes (5,5,20,20); InvalidateClient then clips it to the client.
        OffsetRect(&covered, -child->client.left, -child->client.top);
        InvalidateClient(child, covered, erase);
    }
}

}  // namespace

void InvalidateClient(Window* w, const RECT& r, bool erase) {
    RECT bounds = ClientBounds(w);
    RECT area;
    if (!IntersectRect(&area, &r, &bounds)) {
        return;
    }
    w->update.Add(area);
    // Erasing, once asked for, stays until the region is validated.
    w->eraseOnPaint = w->eraseOnPaint || erase;
    if (!(w->style & WS_CLIPCHILDREN)) {
        InvalidateChildrenUnder(w, area, erase);
    }
}

void InvalidateWholeClient(Window* w, bool erase) {
    InvalidateClient(w, ClientBounds(w), erase);
}

void InvalidateEverything(Window* w) {
    w->frameNeedsPaint = !EqualRect(&w->rect, &w->client);
    // Cleared first so the region is exactly one rectangle; frameNeedsPaint becomes false for a
    // window without a frame.
    w->update.Clear();
    w->update.Add(ClientBounds(w));
    w->eraseOnPaint = true;
    for (Window* child : w->children) {
        InvalidateEverything(child);
    }
}

void InvalidateUncovered(Window* parent, const RECT& r) {
    if (parent->IsDesktop()) {
        return;  // each top-level window has its own surface: nothing shows through
    }
    InvalidateClient(parent, r, true);
    // InvalidateClient skips children under WS_CLIPCHILDREN, so the siblings the moved window
    // covered are reached here.
    if (parent->style & WS_CLIPCHILDREN) {
        InvalidateChildrenUnder(parent, r, true);  // siblings the window covered
    }
}

void ValidateClient(Window* w, const RECT* r) {
    if (!r) {
        w->update.Clear();
        w->eraseOnPaint = false;
        return;
    }
    w->update.Subtract(*r);
    // A partial validation keeps the pending erase until nothing is left.
    if (w->update.Empty()) {
        w->eraseOnPaint = false;
    }
}

bool NeedsPaint(const Window* w) {
    return !w->update.Empty() || w->frameNeedsPaint;
}
