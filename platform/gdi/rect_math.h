// Rectangle arithmetic for clipping. Internal to GDI; right and bottom are exclusive.
#pragma once

#include <vector>

#include "platform/win_types.h"

inline bool RectIsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}
RECT RectIntersection(const RECT& a, const RECT& b);
RECT RectBounds(const std::vector<RECT>& rects);  // empty for no rectangles
// The same area as rects, as rectangles that do not overlap, with empty ones dropped.
std::vector<RECT> DisjointRects(const std::vector<RECT>& rects);
// Every rectangle of rects intersected with clip, empty ones dropped.
std::vector<RECT> IntersectRects(const std::vector<RECT>& rects, const RECT& clip);
