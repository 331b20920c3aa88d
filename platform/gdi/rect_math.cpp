#include "platform/gdi/rect_math.h"

#include <algorithm>

namespace {

// Appends the parts of r outside cut (up to four bands).
void AppendDifference(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
    RECT overlap = RectIntersection(r, cut);
    if (RectIsEmpty(overlap)) {
        out.push_back(r);
        return;
    }
    if (r.top < overlap.top) {
        out.push_back(RECT{r.left, r.top, r.right, overlap.top});
    }
    if (overlap.bottom < r.bottom) {
        out.push_back(RECT{r.left, overlap.bottom, r.right, r.bottom});
    }
    if (r.left < overlap.left) {
        out.push_back(RECT{r.left, overlap.top, overlap.left, overlap.bottom});
    }
    if (overlap.right < r.right) {
        out.push_back(RECT{overlap.right, overlap.top, r.right, overlap.bottom});
    }
}

}  // namespace

RECT RectIntersection(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectIsEmpty(r)) {
        return RECT{0, 0, 0, 0};
    }
    return r;
}

RECT RectBounds(const std::vector<RECT>& rects) {
    RECT bounds{0, 0, 0, 0};
    bool any = false;
    for (const RECT& r : rects) {
        if (RectIsEmpty(r)) {
            continue;
        }
        if (!any) {
            bounds = r;
            any = true;
            continue;
        }
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    return bounds;
}

std::vector<RECT> DisjointRects(const std::vector<RECT>& rects) {
    std::vector<RECT> result;
    for (const RECT& r : rects) {
        if (RectIsEmpty(r)) {
            continue;
        }
        // Cut away what earlier rectangles already cover.
        std::vector<RECT> pieces{r};
        for (const RECT& kept : result) {
            std::vector<RECT> next;
            for (const RECT& piece : pieces) {
                AppendDifference(piece, kept, next);
            }
            pieces.swap(next);
            if (pieces.empty()) {
                break;
            }
        }
        result.insert(result.end(), pieces.begin(), pieces.end());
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
