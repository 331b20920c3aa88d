// Rectangle arithmetic: overlap, bounds, difference and disjoint areas, checked against the
// pixels each rectangle covers.
#include "platform/gdi/rect_math.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Right and bottom are exclusive. An empty or inverted rectangle adds no pixels, because its loops
// never run.
Pixels PixelsOf(const std::vector<RECT>& rects) {
    Pixels pixels;
    for (const RECT& r : rects) {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

// Overlapping pieces are counted twice, so a sum larger than the pixel count shows overlap.
long Area(const std::vector<RECT>& rects) {
    long area = 0;
    for (const RECT& r : rects) {
        // Empty rectangles count as 0. Without that check, the inverted {7,7,2,9} would add
        // (2-7)×(9-7) = -10.
        area += RectIsEmpty(r) ? 0 : long{r.right - r.left} * (r.bottom - r.top);
    }
    return area;
}

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct Case {
    const char* name;
    RECT a;
    RECT b;
    RECT overlap;
    RECT bounds;
};

// Same compares all four fields. So RectIntersection must return exactly {0,0,0,0} when nothing
// overlaps, and an empty rectangle must not widen the bounds.
const Case kCases[] = {
    {"apart", {0, 0, 4, 4}, {6, 6, 9, 9}, {0, 0, 0, 0}, {0, 0, 9, 9}},
    {"edges touching", {0, 0, 4, 4}, {4, 0, 8, 4}, {0, 0, 0, 0}, {0, 0, 8, 4}},
    {"corner overlap", {0, 0, 5, 5}, {3, 2, 8, 9}, {3, 2, 5, 5}, {0, 0, 8, 9}},
    {"b inside a", {0, 0, 10, 10}, {2, 3, 5, 7}, {2, 3, 5, 7}, {0, 0, 10, 10}},
    {"a inside b", {2, 3, 5, 7}, {0, 0, 10, 10}, {2, 3, 5, 7}, {0, 0, 10, 10}},
    {"b cuts through a", {0, 0, 10, 4}, {3, -2, 6, 8}, {3, 0, 6, 4}, {0, -2, 10, 8}},
    {"empty b adds nothing", {1, 1, 4, 4}, {5, 5, 5, 9}, {0, 0, 0, 0}, {1, 1, 4, 4}},
    {"empty a adds nothing", {7, 7, 2, 9}, {1, 1, 4, 4}, {0, 0, 0, 0}, {1, 1, 4, 4}},
};

TEST(RectMath, OverlapAndBounds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Same(RectIntersection(c.a, c.b), c.overlap));
        EXPECT_TRUE(Same(RectUnion(c.a, c.b), c.bounds));
        // RectBounds over the pair must agree with RectUnion.
        EXPECT_TRUE(Same(RectBounds({c.a, c.b}), c.bounds));
    }
}

TEST(RectMath, DifferenceCoversWhatIsLeftExactlyOnce) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<RECT> rest;
        AppendRectMinus(c.a, c.b, rest);
        // Removing b from a may leave a frame around a hole, which takes at most four pieces.
        EXPECT_LE(rest.size(), 4u);
        Pixels expected;
        for (const auto& p : PixelsOf({c.a})) {
            // The expected pixels are those of a that b does not cover.
            if (!PixelsOf({c.b}).count(p)) {
                expected.insert(p);
            }
        }
        EXPECT_EQ(PixelsOf(rest), expected);
        EXPECT_EQ(Area(rest), static_cast<long>(expected.size())) << "pieces overlap";
    }
}

TEST(RectMath, AddingKeepsTheAreaDisjoint) {
    // The additions include an overlap, one rectangle inside another, a strip crossing earlier
    // ones, an empty rectangle and an exact duplicate of the first.
    const std::vector<RECT> added{{0, 0, 6, 6},   {3, 3, 9, 9}, {1, 1, 2, 2},
                                  {5, -1, 7, 10}, {4, 4, 4, 8}, {0, 0, 6, 6}};
    std::vector<RECT> area;
    std::vector<RECT> soFar;
    for (const RECT& r : added) {
        AddUncovered(area, r);
        soFar.push_back(r);
        // After every addition the stored pieces must cover exactly the union so far, with no
        // pixel covered twice.
        EXPECT_EQ(PixelsOf(area), PixelsOf(soFar));
        EXPECT_EQ(Area(area), static_cast<long>(PixelsOf(soFar).size())) << "pieces overlap";
    }
    EXPECT_EQ(PixelsOf(DisjointRects(added)), PixelsOf(added));
    // DisjointRects over the whole list must give the same area as adding the rectangles one at a
    // time.
    EXPECT_EQ(Area(DisjointRects(added)), Area(area));
}

}  // namespace
