/*
 * Checks how DrawTextA places, measures, prefixes, clips, word-breaks and tab-expands text, using
 * the TextTest fixture. The fixture's Extent and Metrics give the selected font's string sizes and
 * text metrics. DrawTextTest's SetUp selects a font, black text and an opaque white background, so
 * the box ChangedBounds reports after a Clear matches each drawn line's cell. Expected rectangles
 * and heights are derived from Extent and Metrics rather than fixed pixel values, so they follow
 * whatever font MakeFont yields.
 */
#include <gtest/gtest.h>

#include "tests/platform/gdi/text_fixture.h"

namespace {

class DrawTextTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        UseFont(MakeFont(-11));
        // An opaque background marks each line's cell exactly.
        SetBkMode(dc_, OPAQUE);
        SetBkColor(dc_, RGB(255, 255, 255));
        SetTextColor(dc_, RGB(0, 0, 0));
    }
    // Counts pixels of the exact colour in a row, from left to right (exclusive).
    int CountInRow(int y, int left, int right, std::uint32_t colour) const {
        int n = 0;
        for (int x = left; x < right; ++x) {
            n += Pixel(x, y) == colour ? 1 : 0;
        }
        return n;
    }
};

TEST_F(DrawTextTest, FormatsPlaceTheLineInTheRectangle) {
    const RECT box{10, 5, 60, 35};
    SIZE s = Extent("Abc");
    // Centring halves the spare height with integer division. For example, a 30-high box with a
    // 13-high line gives a top of 5 + 17 / 2 = 13.
    LONG vcenterTop = box.top + (box.bottom - box.top - s.cy) / 2;
    LONG centerLeft = box.left + (box.right - box.left - s.cx) / 2;
    struct Case {
        const char* name;
        UINT format;
        RECT cell;
    };
    // 0x24 is DT_SINGLELINE (0x20) with DT_VCENTER (0x04), so it must match the vcenter case.
    // Without DT_SINGLELINE, DT_VCENTER has no effect and the line stays at the top.
    const Case cases[] = {
        {"top left", DT_SINGLELINE, {10, 5, 10 + s.cx, 5 + s.cy}},
        {"vcenter", DT_SINGLELINE | DT_VCENTER, {10, vcenterTop, 10 + s.cx, vcenterTop + s.cy}},
        {"the grid's 0x24", 0x24, {10, vcenterTop, 10 + s.cx, vcenterTop + s.cy}},
        {"center", DT_SINGLELINE | DT_CENTER, {centerLeft, 5, centerLeft + s.cx, 5 + s.cy}},
        {"right", DT_SINGLELINE | DT_RIGHT, {60 - s.cx, 5, 60, 5 + s.cy}},
        {"bottom", DT_SINGLELINE | DT_BOTTOM, {10, 35 - s.cy, 10 + s.cx, 35}},
        {"right vcenter",
         DT_SINGLELINE | DT_RIGHT | DT_VCENTER,
         {60 - s.cx, vcenterTop, 60, vcenterTop + s.cy}},
        {"vcenter ignored on many lines", DT_VCENTER, {10, 5, 10 + s.cx, 5 + s.cy}},
    };
    for (const Case& c : cases) {
        Clear(kBackground);
        RECT r = box;
        // A count of -1 means the string runs to its terminating null.
        int height = DrawTextA(dc_, "Abc", -1, &r, c.format);
        EXPECT_EQ(ChangedBounds(), c.cell) << c.name;
        // The return value is the text's height measured from the box's top, so a line pushed down
        // by centring or DT_BOTTOM adds its offset. For example, the bottom case returns 35 - 5 =
        // 30.
        EXPECT_EQ(height, c.cell.bottom - box.top) << c.name;
    }
}

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing) {
    SIZE s = Extent("Abc");
    TEXTMETRICA tm = Metrics();
    struct Case {
        const char* name;
        const char* text;
        UINT format;
        LONG width;  // of the box given
        LONG expectedWidth;
        LONG expectedHeight;
    };
    // The word-break box is 2 pixels wider than "Abc Abc", so two words fit on the first line and
    // the third wraps; the resulting width is the widest line. A single word wider than its box is
    // not split, and it widens the rectangle instead.
    const Case cases[] = {
        {"one line", "Abc", DT_CALCRECT | DT_SINGLELINE, 100, s.cx, tm.tmHeight},
        {"centred, as the grid measures its header", "Abc", DT_CALCRECT | DT_CENTER, 100, s.cx,
         tm.tmHeight},
        {"prefix not counted", "&Abc", DT_CALCRECT | DT_SINGLELINE, 100, s.cx, tm.tmHeight},
        {"no prefix: '&' counted", "&Abc", DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX, 100,
         Extent("&Abc").cx, tm.tmHeight},
        {"line breaks", "Abc\nAbc\r\nAbc", DT_CALCRECT, 100, s.cx, 3 * tm.tmHeight},
        {"single line ignores breaks", "Abc\nAbc", DT_CALCRECT | DT_SINGLELINE, 100, 2 * s.cx,
         tm.tmHeight},
        {"word break", "Abc Abc Abc", DT_CALCRECT | DT_WORDBREAK, Extent("Abc Abc").cx + 2,
         Extent("Abc Abc").cx, 2 * tm.tmHeight},
        {"a word wider than the box", "Abcdefghij", DT_CALCRECT | DT_WORDBREAK, 5,
         Extent("Abcdefghij").cx, tm.tmHeight},
    };
    for (const Case& c : cases) {
        // Right and bottom start far from the text's size, so the test shows DT_CALCRECT resetting
        // them while keeping left and top.
        RECT r{3, 4, 3 + c.width, 50};
        int height = DrawTextA(dc_, c.text, -1, &r, c.format);
        EXPECT_EQ(r.left, 3) << c.name;
        EXPECT_EQ(r.top, 4) << c.name;
        EXPECT_EQ(r.right - r.left, c.expectedWidth) << c.name;
        EXPECT_EQ(r.bottom - r.top, c.expectedHeight) << c.name;
        EXPECT_EQ(height, c.expectedHeight) << c.name;
    }
    EXPECT_EQ(ChangedBounds(), (RECT{0, 0, 0, 0})) << "DT_CALCRECT draws nothing";
}

TEST_F(DrawTextTest, AmpersandUnderlinesTheNextCharacterOnly) {
    SetBkMode(dc_, TRANSPARENT);
    TEXTMETRICA tm = Metrics();
    int widthA = Extent("A").cx;
    RECT r{0, 0, 60, 20};
    DrawTextA(dc_, "&Abc", -1, &r, DT_SINGLELINE);
    // The underline is a full row of text colour under 'A', below the baseline, and nowhere
    // under "bc".
    int underlineRow = -1;
    // The underline sits below the baseline, so the search runs from tmAscent to the bottom of the
    // cell. It takes the first row that is black across the whole width of 'A'.
    for (int y = tm.tmAscent; y < tm.tmHeight; ++y) {
        if (CountInRow(y, 0, widthA, 0) == widthA) {
            underlineRow = y;
            break;
        }
    }
    ASSERT_GE(underlineRow, tm.tmAscent) << "no underline under the A";
    // On that same row, nothing under "bc" may be black.
    EXPECT_EQ(CountInRow(underlineRow, widthA, Extent("Abc").cx, 0), 0);

    // "&&" is one '&', drawn, and underlines nothing.
    Clear(kBackground);
    // Measuring "A&&b" must give the width of "A&b", because the doubled ampersand is one
    // character.
    DrawTextA(dc_, "A&&b", -1, &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r.right, Extent("A&b").cx);
    r = RECT{0, 0, 60, 20};
    DrawTextA(dc_, "A&&b", -1, &r, DT_SINGLELINE);
    // Keeps a copy of the surface so the next draw can be compared pixel by pixel.
    Surface withPrefix = surface_;
    Clear(kBackground);
    // Drawing the same text literally must produce identical pixels, which shows the escaped '&'
    // added no underline.
    DrawTextA(dc_, "A&b", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(withPrefix.pixels, surface_.pixels);

    // With DT_NOPREFIX the '&' is an ordinary character and nothing is underlined.
    Clear(kBackground);
    DrawTextA(dc_, "&Abc", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    // underlineRow from the first case is where an underline would appear.
    EXPECT_EQ(CountInRow(underlineRow, 0, Extent("&").cx, 0), 0);
}

TEST_F(DrawTextTest, TextIsClippedToTheRectangleUnlessNoClip) {
    const char* text = "A long cell text that cannot fit";
    RECT r{10, 10, 30, 20};
    // The 20x10 box holds far less than the text, so every changed pixel must fall inside it.
    DrawTextA(dc_, text, -1, &r, DT_SINGLELINE | DT_VCENTER);
    RECT changed = ChangedBounds();
    EXPECT_EQ(changed.left, 10);
    EXPECT_EQ(changed.right, 30);  // cut at the inner edge, no ellipsis
    EXPECT_GE(changed.top, 10);
    EXPECT_LE(changed.bottom, 20);

    Clear(kBackground);
    DrawTextA(dc_, text, -1, &r, DT_SINGLELINE | DT_NOCLIP);
    // Confirms the text really would run past the surface, so reaching the surface's right edge
    // means nothing cut it short.
    ASSERT_GT(10 + Extent(text).cx, surface_.width);
    EXPECT_EQ(ChangedBounds().right, surface_.width);  // runs on to the surface's edge
}

TEST_F(DrawTextTest, WordBreakDrawsLineUnderLine) {
    TEXTMETRICA tm = Metrics();
    LONG width = Extent("Abc Abc").cx + 2;
    RECT r{0, 0, width, 60};
    int height = DrawTextA(dc_, "Abc Abc Abc", -1, &r, DT_WORDBREAK);
    EXPECT_EQ(height, 2 * tm.tmHeight);
    // First line "Abc Abc", second "Abc": opaque cells show each line's extent.
    EXPECT_EQ(Pixel(Extent("Abc Abc").cx - 1, 1), 0xFFFFFFu);
    // Just past "Abc" on the second line nothing was painted, because that line holds only one
    // word.
    EXPECT_EQ(Pixel(Extent("Abc").cx + 1, tm.tmHeight + 1), kBackground);
    EXPECT_EQ(ChangedBounds().bottom, 2 * tm.tmHeight);
}

TEST_F(DrawTextTest, ExpandTabsMovesToTheNextStop) {
    TEXTMETRICA tm = Metrics();
    RECT r{0, 0, 200, 20};
    DrawTextA(dc_, "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    // Tab stops fall every 8 average character widths, and "a" is narrower than one stop, so 'b'
    // starts at 8 * tmAveCharWidth.
    EXPECT_EQ(r.right, 8 * tm.tmAveCharWidth + Extent("b").cx);
}

}  // namespace
