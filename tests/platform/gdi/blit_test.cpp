/*
 * Exercises BitBlt and StretchBlt through the GdiTest fixture. BlitTest's SetUp builds a 4x3
 * memory bitmap in which every pixel has a different colour. Each test copies part of that bitmap
 * onto the fixture's surface, through dc_ or a window DC made with CreateSurfaceDC, and then reads
 * pixels back with Pixel. Source recomputes the colour SetUp wrote at a point, so expected values
 * follow the same formula as the picture. TearDown undoes SetUp in reverse order: it reselects the
 * old bitmap, then deletes the bitmap, then the DC.
 */
#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

class BlitTest : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        memory_ = CreateCompatibleDC(dc_);
        bitmap_ = CreateCompatibleBitmap(dc_, 4, 3);
        // The bitmap has to stay selected into memory_ so that SetPixel and every BitBlt from
        // memory_ reach it. SelectObject's return is kept so TearDown can put the original back
        // first.
        oldBitmap_ = SelectObject(memory_, bitmap_);
        // A picture whose every pixel differs: 0x0000yx.
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Green is 16 times the row and blue is the column. So (3, 2) gives RGB(0, 32, 3),
                // which is 0x002003 once converted to a surface pixel.
                SetPixel(memory_, x, y, RGB(0, static_cast<BYTE>(y * 16), static_cast<BYTE>(x)));
            }
        }
    }
    void TearDown() override {
        SelectObject(memory_, oldBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
        GdiTest::TearDown();
    }
    static std::uint32_t Source(int x, int y) {
        return PixelFromColorRef(RGB(0, static_cast<BYTE>(y * 16), static_cast<BYTE>(x)));
    }

    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HBITMAP oldBitmap_ = nullptr;
};

TEST_F(BlitTest, SourceCopyPlacesThePictureAndIsClipped) {
    // The window's origin is surface (10, 10), and only the 2-pixel-wide strip at x 10..11 is
    // visible. A 4-wide copy at window x 0 therefore keeps just its first two columns.
    HDC window = CreateSurfaceDC(&surface_, POINT{10, 10}, {RECT{10, 10, 12, 40}});
    ASSERT_TRUE(BitBlt(window, 0, 1, 4, 3, memory_, 0, 0, SRCCOPY));
    EXPECT_EQ(Pixel(10, 11), Source(0, 0));
    // Window (1, 3) is surface (11, 13). Because the copy was placed one row down, it maps back to
    // source (1, 2).
    EXPECT_EQ(Pixel(11, 13), Source(1, 2));
    EXPECT_EQ(Pixel(12, 11), kBackground);  // clipped away
    EXPECT_EQ(Pixel(10, 14), kBackground);  // below the picture
    DeleteSurfaceDC(window);
}

TEST_F(BlitTest, SourceRectangleOffsetAndEdges) {
    // Asking for 10x10 from source (2, 1) of a 4x3 bitmap leaves only a 2x2 block of real pixels.
    // The rest of the destination must stay untouched.
    BitBlt(dc_, 5, 5, 10, 10, memory_, 2, 1, SRCCOPY);
    EXPECT_EQ(Pixel(5, 5), Source(2, 1));
    EXPECT_EQ(Pixel(6, 6), Source(3, 2));
    EXPECT_EQ(Pixel(7, 5), kBackground);  // past the source's right edge: left alone
    EXPECT_EQ(Pixel(5, 7), kBackground);
}

TEST_F(BlitTest, RasterOperationsCombineSourceAndDestination) {
    struct Case {
        const char* name;
        DWORD rop;
        std::uint32_t expected;  // source pixel (3, 2) = 0x002003 on kBackground
    };
    const std::uint32_t s = 0x002003;
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, s},
        {"SRCAND", SRCAND, s & kBackground},
        {"SRCPAINT", SRCPAINT, s | kBackground},
        {"SRCINVERT", SRCINVERT, s ^ kBackground},
        {"NOTSRCCOPY", NOTSRCCOPY, ~s & 0xFFFFFF},
        {"SRCERASE", SRCERASE, s & ~kBackground & 0xFFFFFF},
    };
    // Guards the table above, whose expected values are all written in terms of this literal.
    ASSERT_EQ(Source(3, 2), s);
    for (const Case& c : cases) {
        Clear(kBackground);
        // Copying one pixel onto a freshly cleared surface makes the destination operand
        // kBackground in every case.
        BitBlt(dc_, 0, 0, 1, 1, memory_, 3, 2, c.rop);
        EXPECT_EQ(Pixel(0, 0), c.expected) << c.name;
    }
}

TEST_F(BlitTest, MonochromeSourceTakesTextAndBackgroundColours) {
    // 0xA0 sets bits 7 and 5, the first and third pixels. The second, zero byte pads the row to
    // the two bytes a monochrome row takes.
    const BYTE bits[] = {0xA0, 0x00};  // one row: white, black, white, black
    HBITMAP mono = CreateBitmap(4, 1, 1, 1, bits);
    HDC monoDc = CreateCompatibleDC(dc_);
    HBITMAP old = SelectObject(monoDc, mono);
    SetTextColor(dc_, RGB(255, 0, 0));
    SetBkColor(dc_, RGB(0, 0, 255));
    // With a monochrome source and a colour destination, set bits take the destination's
    // background colour and clear bits take its text colour, as the expectations below show.
    BitBlt(dc_, 0, 0, 4, 1, monoDc, 0, 0, SRCCOPY);
    EXPECT_EQ(Pixel(0, 0), 0x0000FFu);  // white bit: background colour
    EXPECT_EQ(Pixel(1, 0), 0xFF0000u);  // black bit: text colour
    EXPECT_EQ(Pixel(2, 0), 0x0000FFu);

    // Colour into monochrome: the source's background colour becomes white, the rest black.
    ASSERT_EQ(Source(0, 0), 0u);
    // The colour being matched is the source DC's background colour, so it is set on memory_, not
    // on monoDc.
    SetBkColor(memory_, RGB(0, 0, 0));
    BitBlt(monoDc, 0, 0, 2, 1, memory_, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(monoDc, 0, 0), RGB(255, 255, 255));  // (0, 0) is black = background
    // Source (1, 0) is RGB(0, 0, 1), one step off black. It does not match the background colour,
    // so it becomes black.
    EXPECT_EQ(GetPixel(monoDc, 1, 0), RGB(0, 0, 0));
    SelectObject(monoDc, old);
    DeleteDC(monoDc);
    DeleteObject(mono);
}

TEST_F(BlitTest, OverlappingCopyOnOneSurfaceReadsTheOldPixels) {
    for (int x = 0; x < 8; ++x) {
        surface_.Row(0)[x] = static_cast<std::uint32_t>(x + 1);
    }
    // Source and destination are the same row, shifted two to the right. A front-to-back copy
    // would read pixels it had already overwritten.
    BitBlt(dc_, 2, 0, 6, 1, dc_, 0, 0, SRCCOPY);
    for (int x = 2; x < 8; ++x) {
        // Each x receives the old value from x - 2, which is x - 1 given the fill above. For
        // example, x = 4 must read 3, not the 1 that a forward copy would have spread there.
        EXPECT_EQ(Pixel(x, 0), static_cast<std::uint32_t>(x - 1)) << x;
    }
}

TEST_F(BlitTest, StretchBltScalesByNearestPixel) {
    // Doubling both axes maps destination (dx, dy) to source (dx / 2, dy / 2). So (7, 5) reads (3,
    // 2), and (2, 0) reads (1, 0).
    StretchBlt(dc_, 0, 0, 8, 6, memory_, 0, 0, 4, 3, SRCCOPY);
    EXPECT_EQ(Pixel(0, 0), Source(0, 0));
    EXPECT_EQ(Pixel(1, 1), Source(0, 0));
    EXPECT_EQ(Pixel(7, 5), Source(3, 2));
    EXPECT_EQ(Pixel(2, 0), Source(1, 0));
    // A negative source width mirrors.
    Clear(kBackground);
    // Starting at source x 4 with width -4 walks columns 3, 2, 1, 0, which reverses the row.
    StretchBlt(dc_, 0, 0, 4, 1, memory_, 4, 0, -4, 1, SRCCOPY);
    EXPECT_EQ(Pixel(0, 0), Source(3, 0));
    EXPECT_EQ(Pixel(3, 0), Source(0, 0));
}

}  // namespace
