/*
 * Starts from the window's whole or client rectangle on screen, cuts it down at each level of
 * ancestors, and finally shifts it into the top-level surface's coordinates.
 */
#include "platform/user/internal/visible_region.h"

#include "platform/user/internal/window_geometry.h"
#include "platform/user/window_styles.h"

RectList VisibleRegion(Window* w, bool wholeWindow) {
    if (w->IsDesktop() || !w->Visible()) {
        return RectList{};
    }
    RectList region(wholeWindow ? WindowRectOnScreen(w) : ClientRectOnScreen(w));
    // At each level, the area is kept inside the parent's client area. With WS_CLIPSIBLINGS,
    // visible siblings stacked above (earlier in children) are also cut away.
    for (Window* a = w; !a->IsTopLevel(); a = a->parent) {
        Window* parent = a->parent;
        region.IntersectWith(ClientRectOnScreen(parent));
        if (!(a->style & WS_CLIPSIBLINGS)) {
            continue;
        }
        for (Window* sibling : parent->children) {
            if (sibling == a) {
                break;
            }
            if (sibling->style & WS_VISIBLE) {
                region.Subtract(WindowRectOnScreen(sibling));
            }
        }
    }
    Window* top = w->TopLevel();
    // A top-level window's rect is already in screen coordinates, the same coordinates the region
    // uses here.
    region.IntersectWith(top->rect);
    if (w->style & WS_CLIPCHILDREN) {
        for (Window* child : w->children) {
            if (child->style & WS_VISIBLE) {
                region.Subtract(WindowRectOnScreen(child));
            }
        }
    }
    POINT surfaceOrigin = SurfaceOriginOnScreen(top);
    // Subtracting the surface origin turns screen coordinates into surface coordinates, inside any
    // decoration drawn by the display.
    region.Offset(-surfaceOrigin.x, -surfaceOrigin.y);
    return region;
}
