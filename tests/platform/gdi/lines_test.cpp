/*
 * Tests line drawing through a surface DC. Each case draws with MoveToEx and LineTo, or with
 * Rectangle, on the fixture's surface cleared to kBackground, then checks either the set of
 * changed pixels or single pixels. The cases cover leaving out the end point, the current position
 * after LineTo, mix modes, dot patterns across joined lines, the colour of opaque gaps, the null
 * pen, the edges of a rectangle's fill, and clipping under a viewport origin.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using LinesTest = GdiTest;

// The set of pixels that differ from the background.
std::set<std::pair<int, int>> Changed(const Surface& s, std::uint32_t background) {
    std::set<std::pair<int, int>> changed;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            // The raw 32-bit values are compared, so a drawn pixel that happens to equal the
            // background is not counted as changed.
            if (s.Row(y)[x] != background) {
                changed.insert({x, y});
            }
        }
    }
    return changed;
}

TEST_F(LinesTest, LineLeavesOutItsEndPoint) {
    struct Case {
        POINT from, to;
        size_t pixels;
    };
    // Each count is the length of the longer axis, because the end pixel is left out. (2,3) to
    // (9,3) spans 7 in x, so x 2..8 gives 7 pixels. (6,2) to (1,4) spans 5 in x, so 5 pixels. A
    // zero-length line draws nothing.
    const Case cases[] = {
        {{2, 3}, {9, 3}, 7},    // right
        {{9, 3}, {2, 3}, 7},    // left
        {{4, 1}, {4, 11}, 10},  // down
        {{1, 1}, {6, 6}, 5},    // diagonal
        {{6, 2}, {1, 4}, 5},    // shallow, backwards
        {{5, 5}, {5, 5}, 0},    // a point: nothing
    };
    for (const Case& c : cases) {
        // Changed scans the whole surface, so each case must start from a clear one.
        Clear(kBackground);
        MoveToEx(dc_, c.from.x, c.from.y, nullptr);
        LineTo(dc_, c.to.x, c.to.y);
        auto changed = Changed(surface_, kBackground);
        EXPECT_EQ(changed.size(), c.pixels) << c.from.x << "," << c.from.y;
        // The start pixel is checked only when something is expected to be drawn. The single-point
        // case draws nothing.
        if (c.pixels > 0) {
            EXPECT_EQ(changed.count({c.from.x, c.from.y}), 1u);
        }
        EXPECT_EQ(changed.count({c.to.x, c.to.y}), 0u);
        // LineTo must still move the current position onto the end point, even though that pixel
        // is not drawn.
        POINT now{};
        GetCurrentPositionEx(dc_, &now);
        EXPECT_EQ(now.x, c.to.x);
        EXPECT_EQ(now.y, c.to.y);
    }
}

TEST_F(LinesTest, XorDottedLineDrawnTwiceRestoresWhatWasUnder) {
    for (int y = 0; y < surface_.height; ++y) {
        for (int x = 0; x < surface_.width; ++x) {
            // A varied pattern, rather than a flat colour, makes the check that two passes undo
            // each other cover many different pixel values.
            surface_.Row(y)[x] = static_cast<std::uint32_t>((x * 37) ^ (y * 91 << 8));
        }
    }
    std::vector<std::uint32_t> before = surface_.pixels;
    // The column-resize track line: black, dotted, XOR, on the DC's default opaque background.
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HPEN old = SelectObject(dc_, pen);
    // XOR applied twice with the same value cancels. The test expects the second identical pass to
    // undo the first, including the gaps between dots.
    SetROP2(dc_, R2_XORPEN);
    for (int pass = 0; pass < 2; ++pass) {
        MoveToEx(dc_, 20, 0, nullptr);
        LineTo(dc_, 20, 40);
        if (pass == 0) {
            EXPECT_NE(surface_.pixels, before) << "the line must show";
        }
    }
    EXPECT_EQ(surface_.pixels, before);
    SelectObject(dc_, old);
    DeleteObject(pen);
}

TEST_F(LinesTest, DottedPatternRunsOnAcrossJoinedLines) {
    HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 255, 255));
    SelectObject(dc_, pen);
    // With a transparent background only the dots change pixels.
    SetBkMode(dc_, TRANSPARENT);
    MoveToEx(dc_, 0, 0, nullptr);
    // The first segment marks (0,0) and (2,0) and leaves out (3,0). The pattern then runs on into
    // the second segment, so (3,0) falls on a gap and the next dot lands on (3,1).
    LineTo(dc_, 3, 0);
    LineTo(dc_, 3, 3);
    std::set<std::pair<int, int>> expected{{0, 0}, {2, 0}, {3, 1}};
    EXPECT_EQ(Changed(surface_, kBackground), expected);
    // A new figure starts the pattern again.
    Clear(kBackground);
    MoveToEx(dc_, 3, 0, nullptr);
    LineTo(dc_, 3, 3);
    std::set<std::pair<int, int>> fresh{{3, 0}, {3, 2}};
    EXPECT_EQ(Changed(surface_, kBackground), fresh);
    // The pen must be deselected before DeleteObject can remove it.
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST_F(LinesTest, DottedGapsTakeTheBackgroundColourWhenOpaque) {
    HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
    SelectObject(dc_, pen);
    // The background mode is left as the DC set it, which the test expects to be opaque, so the
    // gap at (1,0) is painted blue.
    SetBkColor(dc_, RGB(0, 0, 255));
    MoveToEx(dc_, 0, 0, nullptr);
    LineTo(dc_, 4, 0);
    EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(Pixel(1, 0), 0x0000FFu);
    EXPECT_EQ(Pixel(2, 0), 0xFF0000u);
    // (4,0) is the end point, so it stays background.
    EXPECT_EQ(Pixel(4, 0), kBackground);
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST_F(LinesTest, MixModesApplyPerPixel) {
    struct Case {
        int rop2;
        std::uint32_t expected;  // white pen on kBackground
    };
    // With a white pen over 0x102030, XOR flips every colour bit to give 0xEFDFCF. NOTXORPEN gives
    // back the background, MASKPEN (AND) keeps it, MERGEPEN (OR) gives white, and NOTCOPYPEN gives
    // black.
    const Case cases[] = {
        {R2_COPYPEN, 0xFFFFFF},
        {R2_XORPEN, kBackground ^ 0xFFFFFF},
        {R2_NOT, ~kBackground & 0xFFFFFF},
        {R2_NOTXORPEN, kBackground},
        {R2_NOP, kBackground},
        {R2_BLACK, 0},
        {R2_MASKPEN, kBackground},
        {R2_MERGEPEN, 0xFFFFFF},
        {R2_NOTCOPYPEN, 0},
    };
    SelectObject(dc_, GetStockObject(WHITE_PEN));
    for (const Case& c : cases) {
        Clear(kBackground);
        SetROP2(dc_, c.rop2);
        MoveToEx(dc_, 0, 0, nullptr);
        // The line from x 0 to 2 draws x 0 and 1, and the check reads x 1.
        LineTo(dc_, 2, 0);
        EXPECT_EQ(Pixel(1, 0), c.expected) << "R2 mode " << c.rop2;
    }
}

TEST_F(LinesTest, NullPenDrawsNothingButMoves) {
    SelectObject(dc_, GetStockObject(NULL_PEN));
    MoveToEx(dc_, 1, 1, nullptr);
    // The current position must still move to (10,10), though no pixel changes.
    LineTo(dc_, 10, 10);
    EXPECT_TRUE(Changed(surface_, kBackground).empty());
    POINT now{};
    GetCurrentPositionEx(dc_, &now);
    EXPECT_EQ(now.x, 10);
}

TEST_F(LinesTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(dc_, brush);
    // Right and bottom are exclusive. The black outline runs over x 2..7 and y 2..5, and the brush
    // fills the inside, x 3..6 by y 3..4. So (8,5) and (7,6) stay background.
    Rectangle(dc_, 2, 2, 8, 6);
    EXPECT_EQ(Pixel(2, 2), 0u);  // black pen outline
    EXPECT_EQ(Pixel(7, 5), 0u);
    EXPECT_EQ(Pixel(7, 3), 0u);
    EXPECT_EQ(Pixel(3, 3), 0x00FF00u);
    EXPECT_EQ(Pixel(6, 4), 0x00FF00u);
    EXPECT_EQ(Pixel(8, 5), kBackground);
    EXPECT_EQ(Pixel(7, 6), kBackground);
    // Without a pen the filled area is one pixel smaller each way.
    Clear(kBackground);
    // With no pen the brush fills x 2..6 by y 2..4, one pixel short on the right and bottom, so
    // (7,4) stays background.
    SelectObject(dc_, GetStockObject(NULL_PEN));
    Rectangle(dc_, 2, 2, 8, 6);
    EXPECT_EQ(Pixel(2, 2), 0x00FF00u);
    EXPECT_EQ(Pixel(6, 4), 0x00FF00u);
    EXPECT_EQ(Pixel(7, 4), kBackground);
    // Selecting the stock brush frees the custom brush so it can be deleted.
    SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST_F(LinesTest, LinesAreClippedAndFollowTheViewportOrigin) {
    // A second DC on the same surface, with origin (10,10) and clipped to the 10 by 10 square from
    // (10,10) to (20,20).
    HDC window = CreateSurfaceDC(&surface_, POINT{10, 10}, {RECT{10, 10, 20, 20}});
    // The viewport origin (0,5) maps logical y 0 to surface row 15. The line from logical x -5 to
    // 30 maps to surface x 5..40 and is cut to columns 10..19, which makes 10 pixels.
    SetViewportOrgEx(window, 0, 5, nullptr);
    SelectObject(window, GetStockObject(WHITE_PEN));
    MoveToEx(window, -5, 0, nullptr);
    LineTo(window, 30, 0);
    auto changed = Changed(surface_, kBackground);
    EXPECT_EQ(changed.size(), 10u);
    EXPECT_EQ(changed.count({10, 15}), 1u);
    EXPECT_EQ(changed.count({19, 15}), 1u);
    DeleteSurfaceDC(window);
}

}  // namespace
