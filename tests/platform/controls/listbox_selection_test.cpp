// Selecting lines as a person does: clicks (with Shift and Ctrl in an extended list), the keys
// that move the caret and the selection and scroll the list, and what the parent is told.
#include "platform/user/virtual_keys.h"
#include "tests/platform/controls/listbox_test_support.h"

namespace {

using headless::kControl;
using headless::kNone;
using headless::kShift;

// Twenty lines against the eight that EightOfTwenty shows leaves room for scrolling: the top line
// can run from 0 to 12.
constexpr int kLines = 20;

class ListBoxSelection : public ListBoxTest {
protected:
    // A list showing eight whole lines of twenty.
    HWND EightOfTwenty(DWORD style) {
        // The 20-pixel height is only a start; the list is resized below once the line height is
        // known.
        HWND list = MakeList(style | WS_VSCROLL | LBS_NOTIFY, RECT{10, 10, 170, 30}, kLines);
        auto h = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
        // Eight line heights plus two pixels for the WS_BORDER frame, top and bottom, so exactly
        // eight whole lines fit and no partial ninth line shows. With 16-pixel lines that is 130
        // pixels.
        SetWindowPos(list, nullptr, 0, 0, 160, 8 * h + 2, SWP_NOMOVE | SWP_NOZORDER);
        return list;
    }

    // The modifier keys go down before the click and come up in reverse order, so the list sees
    // them held during the button press.
    void ClickLine(HWND list, int index, unsigned modifiers) {
        POINT p = LinePoint(list, index);
        if (modifiers & kShift) {
            headless::KeyDown(VK_SHIFT);
        }
        if (modifiers & kControl) {
            headless::KeyDown(VK_CONTROL);
        }
        headless::Click(p);
        if (modifiers & kControl) {
            headless::KeyUp(VK_CONTROL);
        }
        if (modifiers & kShift) {
            headless::KeyUp(VK_SHIFT);
        }
        headless::Pump();
        headless::AdvanceClock(1000);  // never a double-click with the next click
    }
};

// Each case starts from a fresh list and counts every LBN_SELCHANGE the clicks cause. In "Shift
// takes the range", clicking 4 sets the anchor at 4, and Shift-clicking 1 selects 1 to 4 with the
// caret at 1. In "Ctrl+Shift", Ctrl on 5 moves the anchor to 5, so Ctrl+Shift on 7 adds 5 to 7 and
// keeps 1.
TEST_F(ListBoxSelection, ClicksInEachMode) {
    struct Click {
        int line;
        unsigned modifiers;
    };
    struct Case {
        const char* what;
        DWORD style;
        std::vector<Click> clicks;
        std::vector<int> selected;
        int caret;
        int changes;  // LBN_SELCHANGE heard by the parent
    };
    const Case cases[] = {
        {"single: the last click wins", 0, {{2, kNone}, {5, kNone}}, {5}, 5, 2},
        {"single: the same line again changes nothing", 0, {{3, kNone}, {3, kNone}}, {3}, 3, 1},
        {"multiple: each click toggles its line",
         LBS_MULTIPLESEL,
         {{1, kNone}, {4, kNone}, {1, kNone}},
         {4},
         1,
         3},
        {"extended: a click selects one line",
         LBS_EXTENDEDSEL,
         {{1, kNone}, {3, kShift}, {5, kNone}},
         {5},
         5,
         3},
        {"extended: Shift takes the range from the anchor",
         LBS_EXTENDEDSEL,
         {{4, kNone}, {1, kShift}},
         {1, 2, 3, 4},
         1,
         2},
        {"extended: Ctrl adds and removes lines",
         LBS_EXTENDEDSEL,
         {{1, kNone}, {3, kControl}, {6, kControl}, {3, kControl}},
         {1, 6},
         3,
         4},
        {"extended: Ctrl+Shift adds a range to what is kept",
         LBS_EXTENDEDSEL,
         {{1, kNone}, {5, kControl}, {7, kControl | kShift}},
         {1, 5, 6, 7},
         7,
         3},
    };
    // The list must take focus from the click and release its mouse capture when the button comes
    // up, whatever the mode.
    for (const Case& c : cases) {
        HWND list = EightOfTwenty(c.style);
        Settle();
        for (const Click& click : c.clicks) {
            ClickLine(list, click.line, click.modifiers);
        }
        EXPECT_EQ(Selected(list), c.selected) << c.what;
        EXPECT_EQ(Caret(list), c.caret) << c.what;
        EXPECT_EQ(CountOf(list, LBN_SELCHANGE), c.changes) << c.what;
        EXPECT_EQ(GetFocus(), list) << c.what;
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
        DestroyWindow(list);
    }
}

// Each case checks the caret, the selection and the top line after the keys. The scroll position
// must equal the top line. Paging first goes to the bottom visible line (7). A second page goes to
// 14 with top 7. End puts 19 at the bottom, so top is 20 - 8 = 12.
TEST_F(ListBoxSelection, KeysMoveTheCaretTheSelectionAndTheView) {
    struct Case {
        const char* what;
        DWORD style;
        int start;  // the line selected (and the caret) first
        std::vector<std::pair<BYTE, unsigned>> keys;
        int caret;
        std::vector<int> selected;
        int top;
    };
    const Case cases[] = {
        {"down", 0, 0, {{VK_DOWN, kNone}}, 1, {1}, 0},
        {"down past the last whole line scrolls one", 0, 7, {{VK_DOWN, kNone}}, 8, {8}, 1},
        {"up at the first line stays", 0, 0, {{VK_UP, kNone}}, 0, {0}, 0},
        {"page down goes to the bottom line first", 0, 0, {{VK_NEXT, kNone}}, 7, {7}, 0},
        {"then a page further", 0, 0, {{VK_NEXT, kNone}, {VK_NEXT, kNone}}, 14, {14}, 7},
        {"page up from there", 0, 14, {{VK_PRIOR, kNone}}, 7, {7}, 7},
        {"end", 0, 3, {{VK_END, kNone}}, 19, {19}, 12},
        {"home", 0, 19, {{VK_HOME, kNone}}, 0, {0}, 0},
        {"right moves down in a list without a horizontal bar",
         0,
         2,
         {{VK_RIGHT, kNone}},
         3,
         {3},
         0},
        {"extended: Shift+Down grows the selection",
         LBS_EXTENDEDSEL,
         2,
         {{VK_DOWN, kShift}, {VK_DOWN, kShift}, {VK_DOWN, kShift}},
         5,
         {2, 3, 4, 5},
         0},
        {"extended: Ctrl+Down moves only the caret",
         LBS_EXTENDEDSEL,
         2,
         {{VK_DOWN, kControl}, {VK_DOWN, kControl}},
         4,
         {2},
         0},
        {"extended: Ctrl+Space adds the caret's line",
         LBS_EXTENDEDSEL,
         2,
         {{VK_DOWN, kControl}, {VK_DOWN, kControl}, {VK_SPACE, kControl}},
         4,
         {2, 4},
         0},
        {"multiple: arrows move the caret, Space toggles",
         LBS_MULTIPLESEL,
         2,
         {{VK_END, kNone}, {VK_SPACE, kNone}},
         19,
         {2, 19},
         12},
    };
    for (const Case& c : cases) {
        HWND list = EightOfTwenty(c.style);
        // LB_SETCURSEL works only on single-selection lists. Multiple-selection lists get their
        // start from the selection, caret and anchor separately. The anchor is what Shift extends
        // from.
        if (c.style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) {
            SendMessageA(list, LB_SETSEL, TRUE, c.start);
            SendMessageA(list, LB_SETCARETINDEX, static_cast<WPARAM>(c.start), FALSE);
            SendMessageA(list, LB_SETANCHORINDEX, static_cast<WPARAM>(c.start), 0);
        } else {
            SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(c.start), 0);
        }
        SetFocus(list);
        Settle();
        for (auto [key, modifiers] : c.keys) {
            headless::Key(key, modifiers);
        }
        headless::Pump();
        EXPECT_EQ(Caret(list), c.caret) << c.what;
        EXPECT_EQ(Selected(list), c.selected) << c.what;
        EXPECT_EQ(Top(list), c.top) << c.what;
        EXPECT_EQ(GetScrollPos(list, SB_VERT), c.top) << c.what << ": the bar follows";
        DestroyWindow(list);
    }
}

// Lines are added unsorted, so the order is alpha, beta, apple, Avocado. Each "a" goes to the next
// line starting with a or A, so Avocado matches, and after the last match it wraps back to 0.
TEST_F(ListBoxSelection, TypingGoesToTheNextLineStartingWithIt) {
    HWND list = MakeList(LBS_NOTIFY, RECT{10, 10, 170, 150}, 0);
    for (const char* text : {"alpha", "beta", "apple", "Avocado"}) {
        SendMessageA(list, LB_ADDSTRING, 0, Text(text));
    }
    SetFocus(list);
    Settle();
    std::vector<LRESULT> visited;
    for (int i = 0; i < 4; ++i) {
        headless::Type("a");
        headless::Pump();
        visited.push_back(SendMessageA(list, LB_GETCURSEL, 0, 0));
    }
    EXPECT_EQ(visited, (std::vector<LRESULT>{0, 2, 3, 0}));
}

// The quiet list is made first and has no LBS_NOTIFY. It is used to check that its parent hears
// nothing from it, and to take focus away from the notifying list.
TEST_F(ListBoxSelection, TheParentHearsOnlyWhatTheUserDid) {
    HWND quiet = MakeList(0, RECT{200, 10, 360, 150}, 5);
    HWND list = MakeList(LBS_NOTIFY, RECT{10, 10, 170, 150}, 5);
    Settle();
    SendMessageA(list, LB_SETCURSEL, 2, 0);
    EXPECT_TRUE(Notifications(list).empty()) << "the program's own changes are not told";

    headless::DoubleClick(LinePoint(list, 3));
    headless::Pump();
    EXPECT_EQ(Notifications(list), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 3);

    // Only the focus loss is expected after this point, so the notifications heard before it must
    // not be counted again. The clock moves on so the two double-clicks are not taken as one
    // gesture.
    Settle();
    headless::AdvanceClock(1000);
    headless::DoubleClick(LinePoint(quiet, 1));
    headless::Pump();
    EXPECT_EQ(Notifications(list), std::vector<WORD>{LBN_KILLFOCUS});
    EXPECT_TRUE(Notifications(quiet).empty()) << "without LBS_NOTIFY";
    EXPECT_EQ(SendMessageA(quiet, LB_GETCURSEL, 0, 0), 1);
}

TEST_F(ListBoxSelection, DraggingCarriesTheSelection) {
    HWND list = EightOfTwenty(LBS_EXTENDEDSEL);
    Settle();
    headless::Drag(LinePoint(list, 2), LinePoint(list, 5), 3);
    headless::Pump();
    EXPECT_EQ(Selected(list), (std::vector<int>{2, 3, 4, 5}));
    // Below the list each move of the drag scrolls on a line: two of these three moves are.
    RECT r;
    GetWindowRect(list, &r);
    headless::Drag(LinePoint(list, 6), POINT{r.left + 20, r.bottom + 20}, 3);
    headless::Pump();
    EXPECT_EQ(Top(list), 2);
    EXPECT_EQ(Selected(list), (std::vector<int>{6, 7, 8, 9}));
}

}  // namespace
