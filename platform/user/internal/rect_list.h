// An area made of rectangles that never overlap: update regions and the visible parts of a
// window. Drawing through overlapping rectangles would touch some pixels twice, which an XOR
// pen would notice, so the pieces are kept disjoint.
#pragma once

#include <vector>

#include "platform/win_types.h"

class RectList {
public:
    RectList() = default;
    explicit RectList(const RECT& r) { Add(r); }

    bool Empty() const { return rects_.empty(); }
    const std::vector<RECT>& Rects() const { return rects_; }
    RECT Bounds() const;  // empty for an empty area

    void Clear() { rects_.clear(); }
    void Add(const RECT& r);
    void Subtract(const RECT& r);
    void IntersectWith(const RECT& r);
    void IntersectWith(const RectList& other);
    void Offset(int dx, int dy);

private:
    std::vector<RECT> rects_;
};
