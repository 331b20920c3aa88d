/*
 * Checks that the platform's GDI text output agrees with the metrics it reports. It covers font
 * metrics for requested heights, weights and face names, text extents against per-character
 * widths, and where TextOutA and ExtTextOutA put ink and background for each alignment, clip and
 * background mode. Each test picks a font through the fixture and draws through dc_. It then reads
 * back the area the drawing changed with ChangedBounds, so painted pixels are compared with what
 * Metrics and Extent claim. Clear(kBackground) comes before a second drawing in the same test, so
 * that drawing's bounds are measured on their own.
 */
#include <gtest/gtest.h>

#include "tests/platform/gdi/text_fixture.h"

namespace {

using TextOutTest = TextTest;

TEST_F(TextOutTest, EightPointSansSerifMetricsMatchTheGlyphsDrawn) {
    UseFont(MakeFont(-11));  // 8 points at 96 dots per inch
    TEXTMETRICA tm = Metrics();
    // A negative height asks for the character height, so the cell is 11 pixels plus the internal
    // leading, which is expected to be 1 to 3 pixels.
    EXPECT_GE(tm.tmHeight, 12);
    EXPECT_LE(tm.tmHeight, 14);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);  // the character height asked for
    EXPECT_GT(tm.tmAveCharWidth, 3);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // set means proportional

    // Transparent mode leaves the cell's background unpainted, so ChangedBounds covers only glyph
    // ink and not the whole cell.
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
    const int x = 5;
    const int y = 10;
    // With the default TA_TOP alignment, y is the top of the cell and the baseline lies tmAscent
    // pixels below it.
    TextOutA(dc_, x, y, "H", 1);
    RECT ink = ChangedBounds();
    // A capital stands on the baseline and reaches about the character height above it.
    EXPECT_EQ(ink.bottom, y + tm.tmAscent);
    EXPECT_NEAR(ink.top, y + tm.tmAscent - 8, 1);  // cap height: about 3/4 of 11 pixels
    EXPECT_GE(ink.left, x);
    EXPECT_LE(ink.right, x + Extent("H").cx);

    Clear(kBackground);
    // Every letter in this string has a descender, so the ink must pass the baseline.
    TextOutA(dc_, x, y, "gjpqy", 5);
    ink = ChangedBounds();
    EXPECT_GT(ink.bottom, y + tm.tmAscent);  // descenders go below the baseline
    EXPECT_LE(ink.bottom, y + tm.tmHeight);  // and stay in the cell
    // The extent's height is the cell height, whatever letters the string holds.
    EXPECT_EQ(Extent("gjpqy").cy, tm.tmHeight);
}

TEST_F(TextOutTest, PositiveHeightIsTheCellHeight) {
    // A positive height names the cell itself, so a request for 16 gives a tmHeight of exactly 16.
    for (LONG height : {10, 13, 16, 24}) {
        UseFont(MakeFont(height));
        EXPECT_EQ(Metrics().tmHeight, height);
        EXPECT_EQ(Extent("x").cy, height);
    }
}

TEST_F(TextOutTest, ExtremeHeightsAreBoundedNotTrusted) {
    // The smallest LONG is written this way because the literal 0x80000000 would be unsigned. Its
    // magnitude cannot be negated within a LONG, yet the test expects a cell between 101 and 399
    // pixels.
    UseFont(MakeFont(-0x7FFFFFFF - 1));
    LONG huge = Metrics().tmHeight;
    EXPECT_GT(huge, 100);
    EXPECT_LT(huge, 400);
    // The largest LONG must also give a cell under 400 pixels.
    UseFont(MakeFont(0x7FFFFFFF));
    EXPECT_LT(Metrics().tmHeight, 400);
    UseFont(MakeFont(0));  // a sensible default size
    EXPECT_GT(Metrics().tmHeight, 8);
    EXPECT_LT(Metrics().tmHeight, 30);
}

TEST_F(TextOutTest, ClassicFaceNamesShareOneProportionalFaceAndCourierIsFixedPitch) {
    UseFont(MakeFont(-11, FW_NORMAL, "MS Sans Serif"));
    // The sample mixes wide and narrow letters, so faces whose widths differ would give different
    // totals.
    const char* sample = "Mailbox Wiiii 0123";
    LONG reference = Extent(sample).cx;
    EXPECT_GT(Extent("WWWW").cx, Extent("iiii").cx) << "proportional";
    // Every name here, the empty one too, must measure the sample exactly as the reference face
    // does.
    for (const char* name : {"Helv", "System", "Arial", "MS Shell Dlg", ""}) {
        UseFont(MakeFont(-11, FW_NORMAL, name));
        EXPECT_EQ(Extent(sample).cx, reference) << name;
    }
    UseFont(MakeFont(-11, FW_NORMAL, "Courier"));
    EXPECT_EQ(Extent("iiii").cx, Extent("WWWW").cx);
    // A clear bit here means fixed pitch, the reverse of the proportional check above.
    EXPECT_EQ(Metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    int widths[3] = {};
    // The range 'i' to 'k' fills three slots: i, j and k. Slots 0 and 2 compare 'i' with 'k'.
    ASSERT_TRUE(GetCharWidthA(dc_, 'i', 'k', widths));
    EXPECT_EQ(widths[0], widths[2]);
}

TEST_F(TextOutTest, ExtentsAgreeWithCharacterWidths) {
    UseFont(MakeFont(-11));
    // The text has eight characters: W, i, l, &, l, a space, 1 and 2.
    const char* text = "Wil&l 12";
    int widths[256] = {};
    // The table is indexed by byte value across the whole range 0 to 255.
    ASSERT_TRUE(GetCharWidthA(dc_, 0, 255, widths));
    int dx[8] = {};
    int fit = -1;
    SIZE size{};
    // A 20-pixel limit. fit receives how many leading characters fit within it, and dx receives
    // the running width after each character.
    ASSERT_TRUE(GetTextExtentExPointA(dc_, text, 8, 20, &fit, dx, &size));
    int sum = 0;
    int fitting = 0;
    for (int i = 0; i < 8; ++i) {
        // The cast keeps bytes above 127 from indexing the table with a negative number.
        sum += widths[static_cast<unsigned char>(text[i])];
        EXPECT_EQ(dx[i], sum) << i;
        // This counts the running sums that stay within 20, which is what fit should report.
        fitting += sum <= 20 ? 1 : 0;
    }
    EXPECT_EQ(size.cx, sum);
    EXPECT_EQ(Extent(text).cx, sum);  // '&' is an ordinary character when measuring
    EXPECT_EQ(fit, fitting);
    // Twenty pixels must hold at least the first character but not all eight.
    EXPECT_GT(fit, 0);
    EXPECT_LT(fit, 8);
}

TEST_F(TextOutTest, BoldIsWiderAndDarker) {
    // Draws "Mailbox" in black on white at the given weight, reports its extent width through
    // width, and returns how much the surface darkened.
    auto inkOf = [&](LONG weight, LONG* width) {
        UseFont(MakeFont(-11, weight));
        Clear(0xFFFFFF);
        SetBkMode(dc_, TRANSPARENT);
        TextOutA(dc_, 2, 2, "Mailbox", 7);
        *width = Extent("Mailbox").cx;
        long darkness = 0;
        for (std::uint32_t p : surface_.pixels) {
            // The low byte of each pixel is taken as its brightness. For black text on white,
            // every channel changes alike.
            darkness += 255 - static_cast<long>(p & 0xFF);
        }
        return darkness;
    };
    LONG normalWidth = 0;
    LONG boldWidth = 0;
    long normal = inkOf(FW_NORMAL, &normalWidth);
    long bold = inkOf(FW_BOLD, &boldWidth);
    EXPECT_GT(boldWidth, normalWidth);
    // Bold must darken at least a quarter more. For example, a normal total of 4000 requires bold
    // to exceed 5000.
    EXPECT_GT(bold, normal * 5 / 4);
    // Metrics reads the font selected last, which is the bold one from the second inkOf call.
    EXPECT_EQ(Metrics().tmWeight, FW_BOLD);
}

TEST_F(TextOutTest, OpaqueRectangleIsFilledEvenWithNoCharacters) {
    SetBkColor(dc_, RGB(0, 0, 128));
    RECT r{3, 4, 20, 9};
    // With no characters, ETO_OPAQUE still fills r with the background colour.
    ASSERT_TRUE(ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr));
    EXPECT_EQ(ChangedBounds(), r);
    EXPECT_EQ(Pixel(3, 4), 0x000080u);
    // The right and bottom edges are exclusive, so (19, 8) is the last pixel inside {3, 4, 20, 9}.
    EXPECT_EQ(Pixel(19, 8), 0x000080u);
}

TEST_F(TextOutTest, OpaqueBackgroundFillsExactlyTheTextCell) {
    UseFont(MakeFont(-11));
    SetBkColor(dc_, RGB(255, 255, 0));
    SetBkMode(dc_, OPAQUE);
    TextOutA(dc_, 7, 9, "Abc", 3);
    SIZE size = Extent("Abc");
    // Opaque mode paints the whole cell, from the origin across the extent.
    EXPECT_EQ(ChangedBounds(), (RECT{7, 9, 7 + size.cx, 9 + size.cy}));
    EXPECT_EQ(Pixel(7, 9), 0xFFFF00u);  // the cell's corner is background colour

    Clear(kBackground);
    SetBkMode(dc_, TRANSPARENT);
    TextOutA(dc_, 7, 9, "Abc", 3);
    // Without the background fill, the cell's corner keeps the surface colour because the glyph
    // puts no ink there.
    EXPECT_EQ(Pixel(7, 9), kBackground);
}

TEST_F(TextOutTest, ClippedTextStaysInsideItsRectangle) {
    UseFont(MakeFont(-11));
    SetBkMode(dc_, TRANSPARENT);
    RECT r{10, 10, 20, 30};
    // The origin at x 5 lies left of the rectangle, so ink from 5 to 10 and beyond 20 must be cut
    // off.
    ExtTextOutA(dc_, 5, 12, ETO_CLIPPED, &r, "WWWWWW", 6, nullptr);
    RECT ink = ChangedBounds();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 20);
    // Some ink must still fall inside, so that an empty result cannot pass.
    EXPECT_GT(ink.right, ink.left);
}

TEST_F(TextOutTest, AlignmentMovesTheCell) {
    UseFont(MakeFont(-11));
    // Opaque mode makes ChangedBounds the full cell, so the cell's position can be compared
    // directly.
    SetBkMode(dc_, OPAQUE);
    SIZE size = Extent("Abc");
    TEXTMETRICA tm = Metrics();
    struct Case {
        UINT align;
        RECT expected;  // the cell for text at (40, 30)
    };
    // For example, with cx 21, TA_CENTER gives a left edge of 40 - 10 = 30 and a right edge of 51.
    // TA_BASELINE places y on the baseline, so the cell spans tmAscent above it and tmDescent
    // below it.
    const Case cases[] = {
        {TA_LEFT | TA_TOP, {40, 30, 40 + size.cx, 30 + size.cy}},
        {TA_RIGHT | TA_TOP, {40 - size.cx, 30, 40, 30 + size.cy}},
        {TA_CENTER | TA_TOP, {40 - size.cx / 2, 30, 40 - size.cx / 2 + size.cx, 30 + size.cy}},
        {TA_LEFT | TA_BOTTOM, {40, 30 - size.cy, 40 + size.cx, 30}},
        {TA_LEFT | TA_BASELINE, {40, 30 - tm.tmAscent, 40 + size.cx, 30 + tm.tmDescent}},
    };
    for (const Case& c : cases) {
        Clear(kBackground);
        SetTextAlign(dc_, c.align);
        TextOutA(dc_, 40, 30, "Abc", 3);
        EXPECT_EQ(ChangedBounds(), c.expected) << "align " << c.align;
    }
}

TEST_F(TextOutTest, UpdateCurrentPositionRunsTextOn) {
    UseFont(MakeFont(-11));
    // With TA_UPDATECP, drawing starts at the current position and advances it by the text's
    // width. The x and y arguments are ignored.
    SetTextAlign(dc_, TA_UPDATECP);
    MoveToEx(dc_, 4, 5, nullptr);
    TextOutA(dc_, 0, 0, "Ab", 2);
    TextOutA(dc_, 0, 0, "c", 1);
    POINT now{};
    GetCurrentPositionEx(dc_, &now);
    EXPECT_EQ(now.x, 4 + Extent("Abc").cx);
    // The two runs join into one cell starting at (4, 5). The default opaque mode paints the whole
    // cell.
    EXPECT_EQ(ChangedBounds(), (RECT{4, 5, 4 + Extent("Abc").cx, 5 + Metrics().tmHeight}));
}

TEST_F(TextOutTest, UnderlinedFontDrawsALineBelowTheBaseline) {
    // The trailing 1 produces the tmUnderlined value checked below.
    UseFont(MakeFont(-11, FW_NORMAL, "MS Sans Serif", 0, 1));
    SetBkMode(dc_, TRANSPARENT);
    TextOutA(dc_, 0, 0, "  ", 2);  // spaces have no ink: only the underline shows
    RECT ink = ChangedBounds();
    TEXTMETRICA tm = Metrics();
    EXPECT_EQ(tm.tmUnderlined, 1);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.right, Extent("  ").cx);
    // The underline lies at or below the baseline and stays within the cell.
    EXPECT_GE(ink.top, tm.tmAscent);
    EXPECT_LT(ink.bottom, tm.tmHeight + 1);
}

}  // namespace
