#include "platform/user/internal/rect_list.h"

#include <cstddef>

#include "platform/gdi/rect_math.h"
#include "platform/user/rect_functions.h"

namespace {

// Past this many pieces an update region becomes its bounding box: painting a little more
// than asked is cheaper than tracking a ragged area.
constexpr std::size_t kMaxPieces = 32;

}  // namespace

RECT RectList::Bounds() const {
    return RectBounds(rects_);
}

void RectList::Add(const RECT& r) {
    AddUncovered(rects_, r);
    if (rects_.size() > kMaxPieces) {
        RECT bounds = Bounds();
        rects_.assign(1, bounds);
    }
}

void RectList::Subtract(const RECT& r) {
    if (RectIsEmpty(r)) {
        return;
    }
    std::vector<RECT> rest;
    for (const RECT& existing : rects_) {
        AppendRectMinus(existing, r, rest);
    }
    rects_ = std::move(rest);
}

void RectList::IntersectWith(const RECT& r) {
    rects_ = IntersectRects(rects_, r);
}

void RectList::IntersectWith(const RectList& other) {
    std::vector<RECT> kept;
    for (const RECT& mine : rects_) {
        for (const RECT& theirs : other.rects_) {
            RECT overlap = RectIntersection(mine, theirs);
            if (!RectIsEmpty(overlap)) {
                kept.push_back(overlap);
            }
        }
    }
    rects_ = std::move(kept);
}

void RectList::Offset(int dx, int dy) {
    for (RECT& r : rects_) {
        OffsetRect(&r, dx, dy);
    }
}
