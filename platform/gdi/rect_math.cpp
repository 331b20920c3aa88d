/*
 * Rectangle arithmetic with exclusive right and bottom edges, where an empty result is normalised
 * to {0,0,0,0}. RectIntersection and AppendRectMinus are the building blocks. AddUncovered
 * subtracts each rectangle already kept from the new one in turn, and DisjointRects repeats that
 * over a list, so the output covers the same area with no overlap.
 */
#include "platform/gdi/rect_math.h"

#include <algorithm>

RECT RectIntersection(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectIsEmpty(r)) {
        // Normalising means an inverted intersection never leaks stray coordinates into later
        // unions or bounds.
        return RECT{0, 0, 0, 0};
    }
    return r;
}

RECT RectUnion(const RECT& a, const RECT& b) {
    if (RectIsEmpty(a)) {
        return RectIsEmpty(b) ? RECT{0, 0, 0, 0} : b;
    }
    if (RectIsEmpty(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// The bounds start empty, so the first non-empty rectangle replaces them; empty inputs add
// nothing.
RECT RectBounds(const std::vector<RECT>& rects) {
    RECT bounds{0, 0, 0, 0};
    for (const RECT& r : rects) {
        bounds = RectUnion(bounds, r);
    }
    return bounds;
}

void AppendRectMinus(const RECT& a, const RECT& b, std::vector<RECT>& out) {
    if (RectIsEmpty(a)) {
        return;
    }
    RECT overlap = RectIntersection(a, b);
    if (RectIsEmpty(overlap)) {
        out.push_back(a);
        return;
    }
    // The top and bottom bands span a's full width, while the side bands span only the overlap's
    // height, so no two bands overlap. Example: {0,0,10,10} minus {3,3,6,6} gives {0,0,10,3},
    // {0,6,10,10}, {0,3,3,6} and {6,3,10,6}.
    if (a.top < overlap.top) {
        out.push_back(RECT{a.left, a.top, a.right, overlap.top});
    }
    if (overlap.bottom < a.bottom) {
        out.push_back(RECT{a.left, overlap.bottom, a.right, a.bottom});
    }
    if (a.left < overlap.left) {
        out.push_back(RECT{a.left, overlap.top, overlap.left, overlap.bottom});
    }
    if (overlap.right < a.right) {
        out.push_back(RECT{overlap.right, overlap.top, a.right, overlap.bottom});
    }
}

void AddUncovered(std::vector<RECT>& disjoint, const RECT& r) {
    if (RectIsEmpty(r)) {
        return;
    }
    // Cut away what the rectangles already there cover.
    std::vector<RECT> pieces{r};
    for (const RECT& kept : disjoint) {
        std::vector<RECT> rest;
        for (const RECT& piece : pieces) {
            AppendRectMinus(piece, kept, rest);
        }
        pieces.swap(rest);
        // Once every piece is covered, nothing is left to add, so the remaining kept rectangles
        // are skipped.
        if (pieces.empty()) {
            return;
        }
    }
    disjoint.insert(disjoint.end(), pieces.begin(), pieces.end());
}

std::vector<RECT> DisjointRects(const std::vector<RECT>& rects) {
    std::vector<RECT> result;
    for (const RECT& r : rects) {
        AddUncovered(result, r);
    }
    return result;
}

std::vector<RECT> IntersectRects(const std::vector<RECT>& rects, const RECT& clip) {
    std::vector<RECT> result;
    for (const RECT& r : rects) {
        RECT c = RectIntersection(r, clip);
        if (!RectIsEmpty(c)) {
            result.push_back(c);
        }
    }
    return result;
}
