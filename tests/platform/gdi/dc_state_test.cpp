/*
 * Checks the per-DC state kept by the GDI layer: the defaults on a fresh DC, the SaveDC/RestoreDC
 * stack, clipping in logical coordinates through viewport origins and visible rectangles, and
 * rejection of out-of-range modes. Tests drive either the fixture's dc_ or a window DC from
 * CreateSurfaceDC, which takes a surface origin and a list of visible rectangles in surface
 * coordinates. Painting with InvertRect then shows which pixels a clip lets through.
 */
#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using DcStateTest = GdiTest;

TEST_F(DcStateTest, FreshDcHasTheDefaultState) {
    EXPECT_EQ(GetTextColor(dc_), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc_), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc_), OPAQUE);
    EXPECT_EQ(GetROP2(dc_), R2_COPYPEN);
    EXPECT_EQ(GetTextAlign(dc_), TA_LEFT | TA_TOP);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_PAL), GetStockObject(DEFAULT_PALETTE));
    // The point is seeded with 7s, so reading back 0 proves GetViewportOrgEx actually wrote the
    // origin.
    POINT origin{7, 7};
    GetViewportOrgEx(dc_, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

TEST_F(DcStateTest, RestoreDcBringsBackEverythingSaveDcKept) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    // SaveDC returns the new stack depth, which starts at 1 on a DC that has saved nothing.
    ASSERT_EQ(SaveDC(dc_), 1);
    SelectObject(dc_, brush);
    SetTextColor(dc_, RGB(200, 0, 0));
    SetBkColor(dc_, RGB(0, 0, 200));
    SetBkMode(dc_, TRANSPARENT);
    SetROP2(dc_, R2_XORPEN);
    SetViewportOrgEx(dc_, 5, 6, nullptr);
    IntersectClipRect(dc_, 0, 0, 2, 2);
    ASSERT_EQ(SaveDC(dc_), 2);
    SetTextColor(dc_, RGB(0, 200, 0));
    SetViewportOrgEx(dc_, 50, 60, nullptr);

    // -1 restores the most recent save, which is the state captured at level 2.
    ASSERT_TRUE(RestoreDC(dc_, -1));  // back to level 2's state
    EXPECT_EQ(GetTextColor(dc_), RGB(200, 0, 0));
    POINT origin{};
    GetViewportOrgEx(dc_, &origin);
    EXPECT_EQ(origin.x, 5);
    EXPECT_EQ(origin.y, 6);
    RECT box{};
    EXPECT_EQ(GetClipBox(dc_, &box), SIMPLEREGION);
    // The IntersectClipRect made before the second save is part of what was kept, so the clip is
    // still 2 wide.
    EXPECT_EQ(box.right - box.left, 2);

    // Restoring level 1 brings back the state from before any change, including the stock brush
    // and the full 64x48 clip.
    ASSERT_TRUE(RestoreDC(dc_, 1));
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetTextColor(dc_), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc_), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc_), OPAQUE);
    EXPECT_EQ(GetROP2(dc_), R2_COPYPEN);
    GetViewportOrgEx(dc_, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(GetClipBox(dc_, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 64);
    EXPECT_EQ(box.bottom, 48);

    // Both levels were consumed by the restores above, so both the absolute and the relative
    // restore now fail.
    EXPECT_FALSE(RestoreDC(dc_, 1));  // that level is gone
    EXPECT_FALSE(RestoreDC(dc_, -1));
    // This succeeds because restoring level 1 reselected the stock white brush, so the created
    // brush is no longer selected anywhere.
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(DcStateTest, ClipBoxIsInLogicalCoordinates) {
    // In window coordinates the visible area is (0, 0)-(20, 8).
    HDC window = CreateSurfaceDC(&surface_, POINT{10, 20}, {RECT{10, 20, 30, 28}});
    SetViewportOrgEx(window, 3, 4, nullptr);
    RECT box{};
    EXPECT_EQ(GetClipBox(window, &box), SIMPLEREGION);
    // Logical = window - viewport origin, so (0, 0)-(20, 8) minus (3, 4) gives (-3, -4)-(17, 4).
    EXPECT_EQ(box.left, -3);
    EXPECT_EQ(box.top, -4);
    EXPECT_EQ(box.right, 17);
    EXPECT_EQ(box.bottom, 4);
    EXPECT_EQ(IntersectClipRect(window, 0, 0, 5, 5), SIMPLEREGION);
    GetClipBox(window, &box);
    EXPECT_EQ(box.left, 0);
    // Intersecting with (0, 0, 5, 5) keeps the old bottom of 4, the smaller of the two.
    EXPECT_EQ(box.bottom, 4);
    EXPECT_EQ(IntersectClipRect(window, 100, 100, 105, 105), NULLREGION);
    DeleteSurfaceDC(window);
}

TEST_F(DcStateTest, ExcludedRectangleIsLeftAlone) {
    // With the viewport shifted 2 right, logical (10..20, 10..20) excludes surface x 12..21 and y
    // 10..19.
    SetViewportOrgEx(dc_, 2, 0, nullptr);
    // A rectangle cut out of the full clip leaves a region that is not a single rectangle.
    EXPECT_EQ(ExcludeClipRect(dc_, 10, 10, 20, 20), COMPLEXREGION);
    RECT all{-2, 0, 62, 48};
    // After the shift, logical -2..62 covers the whole 64-pixel surface width.
    InvertRect(dc_, &all);
    EXPECT_EQ(Pixel(12, 12), kBackground);  // logical (10, 10): excluded
    EXPECT_EQ(Pixel(21, 19), kBackground);
    // Surface (11, 12) and (22, 12) lie just outside the excluded columns, and (15, 20) lies just
    // below its rows.
    EXPECT_EQ(Pixel(11, 12), ~kBackground & 0xFFFFFF);
    EXPECT_EQ(Pixel(22, 12), ~kBackground & 0xFFFFFF);
    EXPECT_EQ(Pixel(15, 20), ~kBackground & 0xFFFFFF);
    // PtVisible and RectVisible take logical coordinates, the same as the excluded rectangle.
    EXPECT_FALSE(PtVisible(dc_, 15, 15));
    EXPECT_TRUE(PtVisible(dc_, 25, 15));
    RECT inside{11, 11, 19, 19};
    EXPECT_FALSE(RectVisible(dc_, &inside));
}

TEST_F(DcStateTest, OverlappingVisibleRectanglesAreDrawnOnce) {
    // The two visible rectangles overlap in (5, 5)-(10, 10).
    HDC window = CreateSurfaceDC(&surface_, POINT{0, 0}, {RECT{0, 0, 10, 10}, RECT{5, 5, 15, 15}});
    // XOR shows a pixel painted twice: it would come back to the background.
    RECT r{0, 0, 20, 20};
    InvertRect(window, &r);
    EXPECT_EQ(Pixel(7, 7), ~kBackground & 0xFFFFFF);
    EXPECT_EQ(Pixel(14, 14), ~kBackground & 0xFFFFFF);
    EXPECT_EQ(Pixel(12, 2), kBackground);
    RECT box{};
    // The union is not one rectangle, and its bounding box spans 0..15.
    EXPECT_EQ(GetClipBox(window, &box), COMPLEXREGION);
    EXPECT_EQ(box.right, 15);
    DeleteSurfaceDC(window);
}

TEST_F(DcStateTest, RejectsModesOutOfRange) {
    // ROP2 modes run 1..16 and background modes 1..2. A rejected value returns 0 and leaves the
    // mode as it was.
    EXPECT_EQ(SetROP2(dc_, 0), 0);
    EXPECT_EQ(SetROP2(dc_, 17), 0);
    EXPECT_EQ(SetBkMode(dc_, 3), 0);
    EXPECT_EQ(GetROP2(dc_), R2_COPYPEN);
    // On success, SetROP2 returns the previous mode.
    EXPECT_EQ(SetROP2(dc_, R2_NOT), R2_COPYPEN);
    EXPECT_EQ(GetROP2(dc_), R2_NOT);
}

}  // namespace
