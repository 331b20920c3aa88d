#include "platform/user/internal/rect_list.h"

#include <algorithm>

#include "platform/user/rect_functions.h"

namespace {

// Past this many pieces an update region becomes its bounding box: painting a little more
// than asked is cheaper than tracking a ragged area.
constexpr size_t kMaxPieces = 32;

}  // namespace

std::vector<RECT> RectMinus(const RECT& a, const RECT& b) {
    RECT overlap;
    if (!IntersectRect(&overlap, &a, &b)) {
        return IsRectEmpty(&a) ? std::vector<RECT>{} : std::vector<RECT>{a};
    }
    std::vector<RECT> pieces;
    if (a.top < overlap.top) {
        pieces.push_back(RECT{a.left, a.top, a.right, overlap.top});
    }
    if (overlap.bottom < a.bottom) {
        pieces.push_back(RECT{a.left, overlap.bottom, a.right, a.bottom});
    }
    if (a.left < overlap.left) {
        pieces.push_back(RECT{a.left, overlap.top, overlap.left, overlap.bottom});
    }
    if (overlap.right < a.right) {
        pieces.push_back(RECT{overlap.right, overlap.top, a.right, overlap.bottom});
    }
    return pieces;
}

RECT RectList::Bounds() const {
    RECT bounds{0, 0, 0, 0};
    for (const RECT& r : rects_) {
        UnionRect(&bounds, &bounds, &r);
    }
    return bounds;
}

void RectList::Add(const RECT& r) {
    if (IsRectEmpty(&r)) {
        return;
    }
    std::vector<RECT> pieces{r};
    for (const RECT& existing : rects_) {
        std::vector<RECT> rest;
        for (const RECT& piece : pieces) {
            auto cut = RectMinus(piece, existing);
            rest.insert(rest.end(), cut.begin(), cut.end());
        }
        pieces = std::move(rest);
        if (pieces.empty()) {
            return;
        }
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
    if (rects_.size() > kMaxPieces) {
        RECT bounds = Bounds();
        rects_.assign(1, bounds);
    }
}

void RectList::Subtract(const RECT& r) {
    if (IsRectEmpty(&r)) {
        return;
    }
    std::vector<RECT> rest;
    for (const RECT& existing : rects_) {
        auto cut = RectMinus(existing, r);
        rest.insert(rest.end(), cut.begin(), cut.end());
    }
    rects_ = std::move(rest);
}

void RectList::IntersectWith(const RECT& r) {
    std::vector<RECT> kept;
    for (const RECT& existing : rects_) {
        RECT overlap;
        if (IntersectRect(&overlap, &existing, &r)) {
            kept.push_back(overlap);
        }
    }
    rects_ = std::move(kept);
}

void RectList::IntersectWith(const RectList& other) {
    std::vector<RECT> kept;
    for (const RECT& mine : rects_) {
        for (const RECT& theirs : other.rects_) {
            RECT overlap;
            if (IntersectRect(&overlap, &mine, &theirs)) {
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
