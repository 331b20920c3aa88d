// Scrolling a list box: its vertical bar follows the lines, LB_SETHORIZONTALEXTENT brings a
// horizontal bar whose position is a percentage, the bars' parts and the wheel move the view,
// and a scroll draws only the lines that come into view.
#include "tests/platform/controls/listbox_test_support.h"

namespace {

// The scroll bar's width and its arrow buttons' length in pixels, which the expected client
// heights and click points assume.
constexpr int kBar = 16;

class ListBoxScroll : public ListBoxTest {
protected:
    // Eight owner-drawn lines of 18 pixels show; the border adds one pixel each side.
    HWND EightLinesHigh(int lines) {
        HWND list = MakeList(LBS_OWNERDRAWFIXED | WS_VSCROLL | LBS_NOTIFY,
                             RECT{10, 10, 170, 10 + 8 * kOwnerLineHeight + 2}, lines);
        // Pumped so the first paint is done before a test counts draws or reads positions.
        headless::Pump();
        return list;
    }
    int ClientHeightOf(HWND list) const {
        RECT r;
        GetClientRect(list, &r);
        return r.bottom;
    }
    int ClientWidthOf(HWND list) const {
        RECT r;
        GetClientRect(list, &r);
        return r.right;
    }
};

// WS_VSCROLL comes when the lines outgrow the eight that fit and goes when they fit again. The
// range runs from 0 to the count less one, with a page of eight, so 30 lines give nMax 29.
TEST_F(ListBoxScroll, TheVerticalBarFollowsTheLines) {
    HWND list = EightLinesHigh(5);
    EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL) << "five lines fit";
    for (int i = 5; i < 30; ++i) {
        SendMessageA(list, LB_ADDSTRING, 0, 100 + i);
    }
    EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(list, SB_VERT, &info);
    EXPECT_EQ(info.nMax, 29);
    EXPECT_EQ(info.nPage, 8u);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL);
    HWND noBar = MakeList(LBS_OWNERDRAWFIXED, RECT{200, 10, 300, 60}, 30);
    // A list made without WS_VSCROLL does not gain the bar, even with 30 lines in a 50-pixel
    // window.
    EXPECT_FALSE(GetWindowLongA(noBar, GWL_STYLE) & WS_VSCROLL) << "only lists made with it";
}

// An extent above the client width adds WS_HSCROLL and takes kBar pixels off the client height. An
// extent at or below the width removes it again, and width + 1 is already enough.
TEST_F(ListBoxScroll, TheExtentBringsAHorizontalBar) {
    HWND list = EightLinesHigh(3);
    int width = ClientWidthOf(list);
    int height = ClientHeightOf(list);
    struct Case {
        int extent;
        bool bar;
    };
    const Case cases[] = {{width, false}, {400, true}, {width - 10, false}, {width + 1, true}};
    for (const Case& c : cases) {
        SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(c.extent), 0);
        EXPECT_EQ((GetWindowLongA(list, GWL_STYLE) & WS_HSCROLL) != 0, c.bar) << c.extent;
        EXPECT_EQ(ClientHeightOf(list), c.bar ? height - kBar : height) << c.extent;
        if (c.bar) {
            int low = -1;
            int high = -1;
            GetScrollRange(list, SB_HORZ, &low, &high);
            EXPECT_EQ(low, 0);
            EXPECT_EQ(high, 100) << "the position is a percentage";
        }
    }
}

// Each position step moves the lines by a hundredth of the extent beyond the client width. With a
// width of 158, the 242 pixels beyond give 2.42 a step, so position 50 shifts the lines left by
// 121. SB_PAGERIGHT moves a client width: 100 * 158 / 242 = 65.
TEST_F(ListBoxScroll, TheHorizontalPositionIsAPercentageOfWhatLiesBeyond) {
    HWND list = EightLinesHigh(3);
    SendMessageA(list, LB_SETHORIZONTALEXTENT, 400, 0);
    int width = ClientWidthOf(list);
    struct Case {
        WPARAM request;
        int pos;
    };
    const Case cases[] = {
        {MAKEWPARAM(SB_THUMBPOSITION, 50), 50},
        {MAKEWPARAM(SB_THUMBTRACK, 33), 33},
        {SB_RIGHT, 100},
        {SB_LEFT, 0},
        {SB_PAGERIGHT, 100 * width / (400 - width)},
    };
    for (const Case& c : cases) {
        SendMessageA(list, WM_HSCROLL, c.request, 0);
        EXPECT_EQ(GetScrollPos(list, SB_HORZ), c.pos);
        RECT r{};
        SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
        // As a header reading the same position computes it: a hundredth of what lies beyond
        // the width in single precision, times the position, truncated.
        auto perCent = static_cast<float>((400 - width) * 0.01);
        int offset = static_cast<int>(static_cast<float>(c.pos) * perCent);
        EXPECT_EQ(r.left, -offset) << c.pos;
        EXPECT_EQ(r.right, 400 - offset) << c.pos;
    }
    // An extent that fits again puts the lines back at their start.
    SendMessageA(list, WM_HSCROLL, SB_RIGHT, 0);
    // An extent of 0 fits, so the bar goes, the position returns to 0 and the lines start at x 0.
    SendMessageA(list, LB_SETHORIZONTALEXTENT, 0, 0);
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(GetScrollPos(list, SB_HORZ), 0);
}

// The cases scroll one list of 30 lines with eight showing, each top following from the one
// before. A line takes 0 to 1, a page less a line takes 1 to 8, the upper arrow takes 8 to 7, and
// a wheel notch takes 7 to 10. Two half notches up take 10 back to 7, and the dragged thumb stops
// at 22 = 30 - 8.
TEST_F(ListBoxScroll, TheBarsPartsAndTheWheelMoveTheView) {
    HWND list = EightLinesHigh(30);
    SetFocus(list);
    RECT w;
    GetWindowRect(list, &w);
    // The middle of the kBar-wide bar, inside the one-pixel right border.
    LONG barX = w.right - 1 - kBar / 2;
    struct Case {
        const char* what;
        void (*act)(RECT list, LONG barX);
        int top;
    };
    const Case cases[] = {
        {"the lower arrow: a line",
         [](RECT r, LONG x) {
             headless::Click(POINT{x, r.bottom - 1 - kBar / 2});
         },
         1},
        {"below the thumb: a page less a line",
         [](RECT r, LONG x) {
             // The point lies just above the lower arrow and below the thumb, which sits near the
             // top, so the click pages down.
             headless::Click(POINT{x, r.bottom - 1 - kBar - 3});
         },
         8},
        {"the upper arrow: a line back",
         [](RECT r, LONG x) {
             headless::Click(POINT{x, r.top + 1 + kBar / 2});
         },
         7},
        {"the wheel, a notch down: three lines",
         [](RECT r, LONG) {
             headless::Wheel(POINT{r.left + 20, r.top + 20}, -WHEEL_DELTA);
         },
         10},
        {"half a notch does nothing yet",
         [](RECT r, LONG) {
             headless::Wheel(POINT{r.left + 20, r.top + 20}, WHEEL_DELTA / 2);
         },
         10},
        {"the other half does",
         [](RECT r, LONG) {
             headless::Wheel(POINT{r.left + 20, r.top + 20}, WHEEL_DELTA / 2);
         },
         7},
        {"the thumb dragged to the bottom: the last page",
         [](RECT r, LONG x) {
             // The thumb is as long as a page is of the lines, and stands for line 7 of 22.
             LONG track = r.bottom - r.top - 2 - 2 * kBar;
             // The thumb's length is its track's share for a page of 8 out of 30 lines. Top 7 out
             // of 22 puts its upper end (track - thumb) * 7 / 22 below the upper arrow, and half
             // its length more finds its middle.
             LONG thumb = track * 8 / 30;
             LONG at = r.top + 1 + kBar + (track - thumb) * 7 / 22 + thumb / 2;
             headless::Drag(POINT{x, at}, POINT{x, r.bottom + 40}, 4);
         },
         22},
    };
    for (const Case& c : cases) {
        c.act(w, barX);
        headless::Pump();
        headless::AdvanceClock(1000);
        EXPECT_EQ(Top(list), c.top) << c.what;
        EXPECT_EQ(GetScrollPos(list, SB_VERT), c.top) << c.what;
    }
    EXPECT_EQ(Caret(list), 0) << "scrolling leaves the caret and the selection alone";
    EXPECT_TRUE(Selected(list).empty());
}

TEST_F(ListBoxScroll, OnlyTheLinesComingIntoViewAreDrawn) {
    HWND list = EightLinesHigh(30);
    struct Case {
        WPARAM request;
        std::vector<UINT> drawn;
    };
    const Case cases[] = {
        {SB_LINEDOWN, {8}},
        {SB_LINEUP, {0}},
        {SB_PAGEDOWN, {8, 9, 10, 11, 12, 13, 14}},
        {MAKEWPARAM(SB_THUMBTRACK, 22), {22, 23, 24, 25, 26, 27, 28, 29}},
    };
    for (const Case& c : cases) {
        Draws().clear();
        SendMessageA(list, WM_VSCROLL, c.request, 0);
        headless::Pump();
        std::vector<UINT> drawn;
        for (const DrawCall& d : Draws()) {
            // Lines that scroll into view are drawn whole, never as selection or focus updates.
            EXPECT_EQ(d.action, ODA_DRAWENTIRE);
            drawn.push_back(d.item);
        }
        EXPECT_EQ(drawn, c.drawn) << c.request;
    }
}

}  // namespace
