/*
 * Tests the lifetime and contents of GDI objects as seen through their handles. Stock objects and
 * system-colour brushes outlive DeleteObject. Objects held by a DC, or by a state saved with
 * SaveDC, cannot be deleted until they are released. Other tests cover GetObject results for pens,
 * brushes, fonts and bitmaps, how bitmaps are selected into memory DCs, and the types
 * GetObjectType reports. Each test deselects its objects, or deletes the DC holding them, before
 * calling DeleteObject.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using ObjectsTest = GdiTest;

TEST_F(ObjectsTest, StockObjectsAreDistinctAndSurviveDeleteObject) {
    // Every listed index must give a non-null handle that no earlier index gave.
    const int indexes[] = {WHITE_BRUSH,     LTGRAY_BRUSH,   GRAY_BRUSH,       DKGRAY_BRUSH,
                           BLACK_BRUSH,     NULL_BRUSH,     WHITE_PEN,        BLACK_PEN,
                           NULL_PEN,        SYSTEM_FONT,    DEFAULT_GUI_FONT, ANSI_VAR_FONT,
                           ANSI_FIXED_FONT, DEFAULT_PALETTE};
    std::vector<HGDIOBJ> seen;
    for (int index : indexes) {
        HGDIOBJ object = GetStockObject(index);
        ASSERT_NE(object, nullptr) << index;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), object), 0) << index;
        seen.push_back(object);
        // DeleteObject reports success on a stock object, yet the same handle comes back
        // afterwards and still has a type.
        EXPECT_TRUE(DeleteObject(object)) << index;
        EXPECT_EQ(GetStockObject(index), object) << index;
        EXPECT_NE(GetObjectType(object), 0u) << index;
    }
    // HOLLOW_BRUSH and NULL_BRUSH name the same object.
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(GetStockObject(9), nullptr);  // no stock object has that index
}

TEST_F(ObjectsTest, StockBrushColours) {
    struct Case {
        int index;
        COLORREF colour;
    };
    const Case cases[] = {{WHITE_BRUSH, RGB(255, 255, 255)},
                          {LTGRAY_BRUSH, RGB(192, 192, 192)},
                          {GRAY_BRUSH, RGB(128, 128, 128)},
                          {DKGRAY_BRUSH, RGB(64, 64, 64)},
                          {BLACK_BRUSH, RGB(0, 0, 0)}};
    for (const Case& c : cases) {
        LOGBRUSH brush{};
        // GetObject returns the number of bytes it filled, so a full LOGBRUSH shows the handle is
        // a brush.
        ASSERT_EQ(GetObject(GetStockObject(c.index), sizeof brush, &brush),
                  static_cast<int>(sizeof brush));
        EXPECT_EQ(brush.lbStyle, BS_SOLID) << c.index;
        EXPECT_EQ(brush.lbColor, c.colour) << c.index;
    }
}

TEST_F(ObjectsTest, SelectedObjectCannotBeDeletedUntilDeselected) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HPEN oldPen = SelectObject(dc_, pen);
    HBRUSH oldBrush = SelectObject(dc_, brush);
    // A fresh DC starts with the black stock pen and the white stock brush, and the first
    // SelectObject of each kind hands them back.
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(oldPen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(oldBrush), GetStockObject(WHITE_BRUSH));

    // Deleting an object while it is selected fails, and the object stays usable.
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(AsGdiObject(pen)), OBJ_PEN);  // still alive

    // Selecting the old objects back returns the custom ones, after which they can be deleted.
    EXPECT_EQ(SelectObject(dc_, oldPen), pen);
    EXPECT_EQ(SelectObject(dc_, oldBrush), brush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    // A deleted handle reports type 0.
    EXPECT_EQ(GetObjectType(AsGdiObject(pen)), 0u);
    EXPECT_FALSE(DeleteObject(pen));  // a stale handle names nothing
}

TEST_F(ObjectsTest, ObjectKeptBySaveDcCannotBeDeleted) {
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    SelectObject(dc_, brush);
    // SaveDC keeps the current selection, so the brush stays held even after another brush is
    // selected.
    SaveDC(dc_);
    SelectObject(dc_, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_FALSE(DeleteObject(brush));  // the saved state still holds it
    // RestoreDC(-1) returns to the latest saved state and selects the brush again, so it has to be
    // deselected once more before deletion.
    RestoreDC(dc_, -1);
    SelectObject(dc_, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(ObjectsTest, DeletingTheDcFreesItsSelections) {
    HDC memory = CreateCompatibleDC(dc_);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    SelectObject(memory, pen);
    // Deleting the memory DC releases its pen, so DeleteObject succeeds without selecting anything
    // back.
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(ObjectsTest, GetObjectRoundTrips) {
    HPEN pen = CreatePen(PS_DOT, 1, RGB(10, 20, 30));
    LOGPEN lp{};
    ASSERT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
    EXPECT_EQ(lp.lopnWidth.x, 1);
    EXPECT_EQ(lp.lopnColor, RGB(10, 20, 30));

    // A hatched brush must give back its style, colour and hatch index exactly as given.
    LOGBRUSH lb{BS_HATCHED, RGB(1, 2, 3), HS_CROSS};
    HBRUSH hatch = CreateBrushIndirect(&lb);
    LOGBRUSH back{};
    ASSERT_EQ(GetObject(hatch, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lbStyle, BS_HATCHED);
    EXPECT_EQ(back.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(back.lbHatch, static_cast<ULONG_PTR>(HS_CROSS));

    LOGFONTA lf{};
    lf.lfHeight = -11;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirect(&lf);
    LOGFONTA lfBack{};
    ASSERT_EQ(GetObject(font, sizeof lfBack, &lfBack), static_cast<int>(sizeof lfBack));
    // The whole LOGFONTA must come back byte for byte, including fields the test never set.
    EXPECT_EQ(std::memcmp(&lf, &lfBack, sizeof lf), 0);

    HBITMAP bitmap = CreateCompatibleBitmap(dc_, 17, 5);
    BITMAP bm{};
    ASSERT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 17);
    EXPECT_EQ(bm.bmHeight, 5);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmPlanes, 1);
    // A 32-bit row of 17 pixels takes 17 × 4 = 68 bytes.
    EXPECT_EQ(bm.bmWidthBytes, 68);

    HBITMAP mono = CreateBitmap(17, 5, 1, 1, nullptr);
    ASSERT_EQ(GetObject(mono, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidthBytes, 4);  // 17 bits rounded up to whole WORDs

    // A short buffer gets what fits; no buffer asks for the size.
    LOGPEN partial{};
    // With room for only 4 bytes, GetObject copies 4 and reports 4.
    EXPECT_EQ(GetObject(pen, 4, &partial), 4);
    EXPECT_EQ(GetObject(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
}

TEST_F(ObjectsTest, BitmapGoesIntoOneMemoryDcAtATime) {
    HDC first = CreateCompatibleDC(dc_);
    HDC second = CreateCompatibleDC(dc_);
    HBITMAP bitmap = CreateCompatibleBitmap(dc_, 4, 4);
    // SelectObject returns the memory DC's default bitmap, which must be put back later to release
    // the custom one.
    HBITMAP defaultBitmap = SelectObject(first, bitmap);
    ASSERT_NE(defaultBitmap, nullptr);
    // While the first DC holds the bitmap, selecting it into another memory DC fails with nullptr.
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_EQ(SelectObject(dc_, bitmap), nullptr);  // not a memory DC
    EXPECT_FALSE(DeleteObject(bitmap));
    // Putting the default bitmap back frees the custom one for the second DC.
    SelectObject(first, defaultBitmap);
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    // Deleting the second DC releases the bitmap so it can be deleted. The first DC holds only its
    // default bitmap by then.
    DeleteDC(second);
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(first);
}

TEST_F(ObjectsTest, MemoryDcStartsWithAOnePixelMonochromeBitmap) {
    HDC memory = CreateCompatibleDC(nullptr);
    BITMAP bm{};
    // GetCurrentObject reads the bitmap that the DC made with no reference DC starts with, without
    // selecting anything.
    GetObject(GetCurrentObject(memory, OBJ_BITMAP), sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // A bitmap compatible with it is monochrome too, as on the platform.
    HBITMAP compatible = CreateCompatibleBitmap(memory, 8, 8);
    GetObject(compatible, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // Memory DCs and surface DCs report different object types.
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(memory)), OBJ_MEMDC);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(dc_)), OBJ_DC);
    DeleteDC(memory);
}

TEST_F(ObjectsTest, SysColorBrushesCarryTheClassicScheme) {
    struct Case {
        int index;
        COLORREF colour;
    };
    const Case cases[] = {
        {COLOR_BTNFACE, RGB(192, 192, 192)},       {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},          {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
        {COLOR_BTNSHADOW, RGB(128, 128, 128)},     {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
        {COLOR_3DDKSHADOW, RGB(0, 0, 0)},          {COLOR_3DLIGHT, RGB(192, 192, 192)},
        {COLOR_GRAYTEXT, RGB(128, 128, 128)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetSysColor(c.index), c.colour) << c.index;
        HBRUSH brush = GetSysColorBrush(c.index);
        LOGBRUSH lb{};
        GetObject(brush, sizeof lb, &lb);
        EXPECT_EQ(lb.lbColor, c.colour) << c.index;
        // Like stock objects, system-colour brushes survive DeleteObject: the call reports
        // success, the same handle comes back, and it is still a brush.
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_EQ(GetSysColorBrush(c.index), brush) << "system brushes are not deleted";
        EXPECT_EQ(GetObjectType(AsGdiObject(brush)), OBJ_BRUSH);
    }
}

}  // namespace
