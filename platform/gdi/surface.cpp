/*
 * Keeps a surface's size, its pixels and one bounding rectangle of changed pixels. Resize zeroes
 * everything and marks the whole surface dirty, MarkDirty grows the bounds, and TakeDirty hands
 * them over and empties them.
 */
#include "platform/gdi/surface.h"

#include <algorithm>

void Surface::Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    // Negative sizes clamp to 0, which gives an empty buffer and an empty dirty rectangle.
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    dirty = RECT{0, 0, width, height};
}

void Surface::MarkDirty(const RECT& r) {
    RECT c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, static_cast<LONG>(width)),
           std::min(r.bottom, static_cast<LONG>(height))};
    if (c.left >= c.right || c.top >= c.bottom) {
        return;
    }
    // Empty bounds are replaced rather than merged; otherwise {0,0,0,0} would stretch the bounds
    // out to the origin.
    if (dirty.left >= dirty.right || dirty.top >= dirty.bottom) {
        dirty = c;
        return;
    }
    dirty.left = std::min(dirty.left, c.left);
    dirty.top = std::min(dirty.top, c.top);
    dirty.right = std::max(dirty.right, c.right);
    dirty.bottom = std::max(dirty.bottom, c.bottom);
}

RECT Surface::TakeDirty() {
    RECT r = dirty;
    dirty = RECT{0, 0, 0, 0};
    return r;
}
