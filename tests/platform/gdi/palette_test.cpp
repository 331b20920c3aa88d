#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using PaletteTest = GdiTest;

// A LOGPALETTE with room for its entries, as programs build one.
struct Palette4 {
    WORD version = 0x300;
    WORD count = 4;
    PALETTEENTRY entries[4] = {{10, 20, 30, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}};
    const LOGPALETTE* Log() const { return reinterpret_cast<const LOGPALETTE*>(this); }
};

TEST_F(PaletteTest, EntriesRoundTrip) {
    Palette4 logical;
    HPALETTE palette = CreatePalette(logical.Log());
    ASSERT_NE(palette, nullptr);
    WORD count = 0;
    EXPECT_EQ(GetObject(palette, sizeof count, &count), static_cast<int>(sizeof count));
    EXPECT_EQ(count, 4);
    PALETTEENTRY back[4] = {};
    EXPECT_EQ(GetPaletteEntries(palette, 1, 10, back), 3u);  // only three from index 1
    EXPECT_EQ(back[0].peRed, 255);
    EXPECT_EQ(back[2].peBlue, 255);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(250, 10, 10)), 1u);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(0, 0, 200)), 3u);
    EXPECT_TRUE(DeleteObject(palette));
}

TEST_F(PaletteTest, SelectingAndRealizingLeavesTrueColourDrawingAlone) {
    Palette4 logical;
    HPALETTE palette = CreatePalette(logical.Log());
    HPALETTE previous = SelectPalette(dc_, palette, FALSE);
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(previous), GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(RealizePalette(dc_), 0u);  // nothing in a system palette had to change
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    RECT r{0, 0, 2, 2};
    FillRect(dc_, &r, brush);
    EXPECT_EQ(Pixel(1, 1), 0x010203u);
    DeleteObject(brush);

    // A palette index draws the entry of the selected palette.
    EXPECT_EQ(SetPixel(dc_, 5, 5, PALETTEINDEX(2)), RGB(0, 255, 0));
    EXPECT_EQ(SetPixel(dc_, 6, 5, PALETTERGB(7, 8, 9)), RGB(7, 8, 9));

    EXPECT_EQ(SelectPalette(dc_, previous, FALSE), palette);
    EXPECT_EQ(GetPaletteEntries(previous, 0, 0, nullptr), 20u);  // the default palette
    EXPECT_TRUE(DeleteObject(palette));
}

}  // namespace
