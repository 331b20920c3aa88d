// Rectangle arithmetic, in one place for GDI's clipping, the window layer's update regions and
// the rectangle functions of the API. Right and bottom are exclusive.
#pragma once

#include <vector>

#include "platform/win_types.h"

inline bool RectIsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}
// The overlap of a and b; {0, 0, 0, 0} when they do not meet.
RECT RectIntersection(const RECT& a, const RECT& b);
// The smallest rectangle holding both; an empty one adds nothing, and two give {0, 0, 0, 0}.
RECT RectUnion(const RECT& a, const RECT& b);
RECT RectBounds(const std::vector<RECT>& rects);  // empty for no rectangles
// Appends the parts of a that b does not cover: at most four bands, none for an empty a.
void AppendRectMinus(const RECT& a, const RECT& b, std::vector<RECT>& out);
// Appends to disjoint, rectangles that do not overlap, the parts of r none of them covers yet.
void AddUncovered(std::vector<RECT>& disjoint, const RECT& r);
// The same area as rects, as rectangles that do not overlap, with empty ones dropped.
std::vector<RECT> DisjointRects(const std::vector<RECT>& rects);
// Every rectangle of rects intersected with clip, empty ones dropped.
std::vector<RECT> IntersectRects(const std::vector<RECT>& rects, const RECT& clip);
