/*
 * Checks the rectangle-filling calls PatBlt, FillRect, FrameRect, DrawFocusRect and InvertRect
 * against the fixture's surface. The tests cover which pixels a fill covers, how brushes combine
 * with the destination under raster operations, and how window clipping and viewport origins move
 * and cut a fill. Each test reads pixels with Pixel and, where it matters, the surface's dirty
 * rectangle from TakeDirty. A test that selects a created brush reselects the previous one before
 * deleting it.
 */
#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using FillTest = GdiTest;

TEST_F(FillTest, PatBltCoversLeftAndTopEdgesButNotRightAndBottom) {
    SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    // The fill covers x 10..13 and y 5..7, because the start is inclusive and start plus extent is
    // not.
    ASSERT_TRUE(PatBlt(dc_, 10, 5, 4, 3, PATCOPY));
    EXPECT_EQ(Pixel(10, 5), 0xFFFFFFu);
    EXPECT_EQ(Pixel(13, 7), 0xFFFFFFu);
    EXPECT_EQ(Pixel(14, 7), kBackground);  // right edge excluded
    EXPECT_EQ(Pixel(13, 8), kBackground);  // bottom edge excluded
    EXPECT_EQ(Pixel(9, 5), kBackground);
    EXPECT_EQ(Pixel(10, 4), kBackground);
    // The dirty rectangle uses the same exclusive right and bottom edges as the fill.
    RECT dirty = surface_.TakeDirty();
    EXPECT_EQ(dirty.left, 10);
    EXPECT_EQ(dirty.top, 5);
    EXPECT_EQ(dirty.right, 14);
    EXPECT_EQ(dirty.bottom, 8);
}

TEST_F(FillTest, PatBltWithNegativeExtentsGrowsLeftAndUp) {
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    // Negative extents span x 15..19 and y 18..19, still excluding the starting column 20 and row
    // 20.
    PatBlt(dc_, 20, 20, -5, -2, PATCOPY);
    EXPECT_EQ(Pixel(15, 18), 0u);
    EXPECT_EQ(Pixel(19, 19), 0u);
    EXPECT_EQ(Pixel(20, 19), kBackground);
    EXPECT_EQ(Pixel(14, 18), kBackground);
}

TEST_F(FillTest, PatBltRasterOperationsMixBrushAndDestination) {
    struct Case {
        const char* name;
        DWORD rop;
        std::uint32_t expected;  // on kBackground with a 0x00FF00 brush
    };
    const Case cases[] = {
        {"PATCOPY", PATCOPY, 0x00FF00},
        {"PATINVERT", PATINVERT, 0x00FF00 ^ kBackground},
        {"DSTINVERT", DSTINVERT, ~kBackground & 0xFFFFFF},
        {"BLACKNESS", BLACKNESS, 0x000000},
        {"WHITENESS", WHITENESS, 0xFFFFFF},
    };
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HBRUSH old = SelectObject(dc_, green);
    for (const Case& c : cases) {
        Clear(kBackground);
        // Filling (0, 0)-(2, 2) leaves (2, 2) outside, which checks that every operation keeps the
        // exclusive edges.
        PatBlt(dc_, 0, 0, 2, 2, c.rop);
        EXPECT_EQ(Pixel(1, 1), c.expected) << c.name;
        EXPECT_EQ(Pixel(2, 2), kBackground) << c.name;
    }
    SelectObject(dc_, old);
    // The brush was reselected out just above, so DeleteObject can succeed.
    EXPECT_TRUE(DeleteObject(green));
}

TEST_F(FillTest, FillRectIsClippedToVisibleRectanglesAndMovedByOrigins) {
    // A window at (8, 4) on the surface, of which two strips are visible.
    HDC window = CreateSurfaceDC(&surface_, POINT{8, 4}, {RECT{8, 4, 20, 10}, RECT{30, 4, 40, 10}});
    SetViewportOrgEx(window, 2, 1, nullptr);
    RECT r{0, 0, 100, 100};  // logical: starts at surface (10, 5)
    // The 100x100 fill reaches far past every strip, so only the visible strips and the origin
    // bound what changes.
    FillRect(window, &r, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(Pixel(9, 5), kBackground);   // left of the viewport origin
    EXPECT_EQ(Pixel(10, 4), kBackground);  // above it
    EXPECT_EQ(Pixel(10, 5), 0xFFFFFFu);
    EXPECT_EQ(Pixel(19, 9), 0xFFFFFFu);
    EXPECT_EQ(Pixel(20, 5), kBackground);  // between the visible strips
    EXPECT_EQ(Pixel(30, 5), 0xFFFFFFu);
    EXPECT_EQ(Pixel(39, 9), 0xFFFFFFu);
    EXPECT_EQ(Pixel(40, 5), kBackground);
    EXPECT_EQ(Pixel(15, 10), kBackground);  // below the visible part
    DeleteSurfaceDC(window);
}

TEST_F(FillTest, FillRectTakesSystemColourIndexPlusOne) {
    RECT r{0, 0, 3, 3};
    // A COLOR_ index plus one, passed as a brush, stands for that system colour. The test expects
    // the highlight colour to be 0x000080.
    FillRect(dc_, &r, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_HIGHLIGHT + 1)));
    EXPECT_EQ(Pixel(2, 2), 0x000080u);
}

TEST_F(FillTest, FrameRectDrawsOnlyTheOnePixelBorder) {
    RECT r{4, 4, 9, 8};
    // r spans x 4..8 and y 4..7, so the frame is made of those edge columns and rows.
    FrameRect(dc_, &r, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(Pixel(4, 4), 0xFFFFFFu);
    EXPECT_EQ(Pixel(8, 7), 0xFFFFFFu);
    EXPECT_EQ(Pixel(8, 5), 0xFFFFFFu);
    EXPECT_EQ(Pixel(6, 7), 0xFFFFFFu);
    EXPECT_EQ(Pixel(5, 5), kBackground);
    EXPECT_EQ(Pixel(7, 6), kBackground);
    EXPECT_EQ(Pixel(9, 4), kBackground);
}

TEST_F(FillTest, FocusRectInvertsEveryOtherFramePixelAndASecondCallRestores) {
    // A patterned background, so a restore that merely repaints a colour would show.
    for (int y = 0; y < surface_.height; ++y) {
        for (int x = 0; x < surface_.width; ++x) {
            // x * 3 + y * 700 gives neighbouring pixels different values, so any changed pixel
            // shows.
            surface_.Row(y)[x] = static_cast<std::uint32_t>(x * 3 + y * 700);
        }
    }
    std::vector<std::uint32_t> before = surface_.pixels;
    RECT r{5, 6, 15, 12};
    DrawFocusRect(dc_, &r);
    int changedOnTop = 0;
    for (int x = 5; x < 15; ++x) {
        // The surface is 64 pixels wide, so row y starts at index y * 64.
        bool changed = Pixel(x, 6) != before[6 * 64 + x];
        // The frame is dotted by the parity of x + y. On row 6 the even columns 6, 8, 10, 12 and
        // 14 are inverted, 5 of the 10.
        EXPECT_EQ(changed, (x + 6) % 2 == 0) << "x=" << x;
        if (changed) {
            EXPECT_EQ(Pixel(x, 6), before[6 * 64 + x] ^ 0xFFFFFF);
        }
        changedOnTop += changed ? 1 : 0;
    }
    EXPECT_EQ(changedOnTop, 5);
    EXPECT_EQ(Pixel(8, 9), before[9 * 64 + 8]);    // inside untouched
    // (14, 8) has an even x + y, and (14, 9) has an odd one.
    EXPECT_NE(Pixel(14, 8), before[8 * 64 + 14]);  // right side, on the checkerboard
    EXPECT_EQ(Pixel(14, 9), before[9 * 64 + 14]);  // right side, off it
    EXPECT_NE(Pixel(5, 7), before[7 * 64 + 5]);    // left side, on it
    DrawFocusRect(dc_, &r);
    // XOR with 0xFFFFFF undoes itself, so a second identical call restores every pixel.
    EXPECT_EQ(surface_.pixels, before);
}

TEST_F(FillTest, InvertRectTwiceRestores) {
    RECT r{1, 1, 7, 5};
    InvertRect(dc_, &r);
    EXPECT_EQ(Pixel(1, 1), ~kBackground & 0xFFFFFF);
    // x 7 is the rectangle's exclusive right edge.
    EXPECT_EQ(Pixel(7, 1), kBackground);
    InvertRect(dc_, &r);
    EXPECT_EQ(Pixel(1, 1), kBackground);
}

TEST_F(FillTest, NullBrushPaintsNothing) {
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    PatBlt(dc_, 0, 0, 10, 10, PATCOPY);
    EXPECT_EQ(Pixel(0, 0), kBackground);
    // A null brush also marks no area dirty, so the dirty rectangle's right edge stays 0.
    EXPECT_EQ(surface_.TakeDirty().right, 0);
}

}  // namespace
