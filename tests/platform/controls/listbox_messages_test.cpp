// The list box's LB_ messages: what each answers, errors included, in the order a program
// sends them, and what the lines hold afterwards.
#include <cstring>

#include "tests/platform/controls/listbox_test_support.h"

namespace {

constexpr RECT kListRect{10, 10, 170, 150};
// The most lines a list box holds, as on the platform whose 16-bit indexes it keeps.
constexpr int kMostLines = 32767;

// One message with its two parameters and the exact LRESULT it must answer; what names the step
// when a check fails.
struct Step {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT expected;
};

// Sends the steps in order to the same list, so each expectation rests on the state the steps
// before it left. A mismatch is reported but does not stop the later steps.
void Expect(HWND list, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        EXPECT_EQ(SendMessageA(list, s.message, s.wParam, s.lParam), s.expected) << s.what;
    }
}

// Reads every line back with LB_GETCOUNT, LB_GETTEXTLEN and LB_GETTEXT, and checks that LB_GETTEXT
// answers the same length LB_GETTEXTLEN reported.
std::vector<std::string> Texts(HWND list) {
    std::vector<std::string> texts;
    auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Sized from LB_GETTEXTLEN, a length that excludes the terminator, so the copied text
        // exactly fills the string.
        std::string text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)), '\0');
        EXPECT_EQ(SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data())),
                  static_cast<LRESULT>(text.size()));
        texts.push_back(text);
    }
    return texts;
}

using ListBoxMessages = ListBoxTest;

// With LBS_SORT, LB_ADDSTRING places each line by case-insensitive order and answers the index it
// chose. LB_INSERTSTRING puts the line exactly where asked, and -1 means the end.
TEST_F(ListBoxMessages, SortedStringListAnswersEveryMessage) {
    HWND list = MakeList(LBS_SORT | WS_VSCROLL, kListRect, 0);
    Expect(list,
           {
               {"first line", LB_ADDSTRING, 0, Text("pear"), 0},
               {"sorted before, case ignored", LB_ADDSTRING, 0, Text("Apple"), 0},
               {"sorted between", LB_ADDSTRING, 0, Text("fig"), 1},
               {"count", LB_GETCOUNT, 0, 0, 3},
               {"insert is not sorted", LB_INSERTSTRING, 1, Text("zzz"), 1},
               {"insert past the end", LB_INSERTSTRING, 9, Text("x"), LB_ERR},
               {"insert at -1 appends", LB_INSERTSTRING, static_cast<WPARAM>(-1), Text("end"), 4},
               {"text length", LB_GETTEXTLEN, 1, 0, 3},
               {"text length of no line", LB_GETTEXTLEN, 7, 0, LB_ERR},
               {"prefix from the start", LB_FINDSTRING, static_cast<WPARAM>(-1), Text("f"), 2},
               {"prefix search wraps round", LB_FINDSTRING, 2, Text("F"), 2},
               {"exact, case ignored", LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Text("FIG"), 2},
               {"exact needs the whole text", LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                Text("fi"), LB_ERR},
               {"item data", LB_SETITEMDATA, 0, 77, TRUE},
               {"item data back", LB_GETITEMDATA, 0, 0, 77},
               {"item data of no line", LB_GETITEMDATA, 5, 0, LB_ERR},
               {"delete answers the lines left", LB_DELETESTRING, 1, 0, 4},
               {"delete no line", LB_DELETESTRING, 4, 0, LB_ERR},
               {"nothing selected", LB_GETCURSEL, 0, 0, LB_ERR},
               {"select", LB_SETCURSEL, 2, 0, 2},
               {"selected", LB_GETCURSEL, 0, 0, 2},
               {"selection state", LB_GETSEL, 2, 0, 1},
               {"select no line", LB_SETCURSEL, 9, 0, LB_ERR},
               {"still selected", LB_GETCURSEL, 0, 0, 2},
               {"-1 clears and says so", LB_SETCURSEL, static_cast<WPARAM>(-1), 0, LB_ERR},
               {"cleared", LB_GETCURSEL, 0, 0, LB_ERR},
               {"no count in a single-selection list", LB_GETSELCOUNT, 0, 0, LB_ERR},
               {"no LB_SETSEL in a single-selection list", LB_SETSEL, TRUE, 1, LB_ERR},
               {"top line", LB_GETTOPINDEX, 0, 0, 0},
               {"top beyond the lines", LB_SETTOPINDEX, 99, 0, LB_ERR},
               {"line height too tall", LB_SETITEMHEIGHT, 0, 300, LB_ERR},
               {"line height", LB_SETITEMHEIGHT, 0, 20, LB_OKAY},
               {"line height back", LB_GETITEMHEIGHT, 0, 0, 20},
               {"extent", LB_SETHORIZONTALEXTENT, 500, 0, 0},
               {"extent back", LB_GETHORIZONTALEXTENT, 0, 0, 500},
           });
    // The word end stays last even though it sorts before pear, because LB_INSERTSTRING never
    // sorts.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Apple", "fig", "pear", "end"}));
    char text[16] = "";
    // Index 9 is past the four lines left, so LB_GETTEXT answers LB_ERR.
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 9, reinterpret_cast<LPARAM>(text)), LB_ERR);
    // After LB_RESETCONTENT even index 0 is no line, so its length is LB_ERR.
    Expect(list, {
                     {"reset", LB_RESETCONTENT, 0, 0, LB_OKAY},
                     {"empty", LB_GETCOUNT, 0, 0, 0},
                     {"no lines left", LB_GETTEXTLEN, 0, 0, LB_ERR},
                 });
}

// Both multiple-selection styles must answer alike. Each pass makes a fresh list of six lines, 0
// to 5, and destroys it so the second pass starts clean.
TEST_F(ListBoxMessages, MultipleSelectionMessages) {
    for (DWORD mode : {LBS_MULTIPLESEL, LBS_EXTENDEDSEL}) {
        HWND list = MakeList(mode, kListRect, 6);
        // LB_SETSEL takes the select flag in wParam and the line index in lParam, the reverse of
        // most LB_ messages here.
        Expect(list, {
                         {"select 2", LB_SETSEL, TRUE, 2, LB_OKAY},
                         {"select 4", LB_SETSEL, TRUE, 4, LB_OKAY},
                         {"select no line", LB_SETSEL, TRUE, 9, LB_ERR},
                         {"two selected", LB_GETSELCOUNT, 0, 0, 2},
                         {"4 is", LB_GETSEL, 4, 0, 1},
                         {"3 is not", LB_GETSEL, 3, 0, 0},
                         {"no such line", LB_GETSEL, 99, 0, LB_ERR},
                     });
        int items[8] = {};
        EXPECT_EQ(SendMessageA(list, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(items)), 1)
            << "bounded by the caller's room";
        // With room for eight it answers both, in ascending order.
        EXPECT_EQ(SendMessageA(list, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)), 2);
        EXPECT_EQ(items[0], 2);
        EXPECT_EQ(items[1], 4);
        // The selection goes from 2 and 4, to none, to 1 to 3. LB_SELITEMRANGEEX with the first
        // end above the last then deselects 2 and 3, leaving 1. LB_SELITEMRANGE, with its ends
        // packed as low and high words, adds 4 and 5.
        Expect(list, {
                         // A -1 cut to 16 bits on its way, as the program's grid sends it.
                         {"deselect every line", LB_SETSEL, FALSE, 0xFFFF, LB_OKAY},
                         {"none left", LB_GETSELCOUNT, 0, 0, 0},
                         {"range 1 to 3", LB_SELITEMRANGEEX, 1, 3, LB_OKAY},
                         {"three", LB_GETSELCOUNT, 0, 0, 3},
                         {"backwards range deselects", LB_SELITEMRANGEEX, 3, 2, LB_OKAY},
                         {"one left", LB_GETSELCOUNT, 0, 0, 1},
                         {"range by words", LB_SELITEMRANGE, TRUE, MAKELPARAM(4, 5), LB_OKAY},
                         {"three again", LB_GETSELCOUNT, 0, 0, 3},
                         {"no LB_SETCURSEL here", LB_SETCURSEL, 1, 0, LB_ERR},
                         {"caret", LB_SETCARETINDEX, 5, FALSE, LB_OKAY},
                         {"caret back", LB_GETCARETINDEX, 0, 0, 5},
                         {"caret on no line", LB_SETCARETINDEX, 6, FALSE, LB_ERR},
                     });
        EXPECT_EQ(Selected(list), (std::vector<int>{1, 4, 5}));
        DestroyWindow(list);
    }
}

// Without LBS_HASSTRINGS the owner-drawn list keeps each lParam as the line itself. So LBS_SORT
// does not order the lines, LB_FINDSTRING compares data, and LB_GETTEXT copies the data.
TEST_F(ListBoxMessages, OwnerDrawnLinesWithoutStringsKeepTheirData) {
    HWND list = MakeList(LBS_OWNERDRAWFIXED | LBS_SORT, kListRect, 3);
    // The three lines made with the list hold 100, 101 and 102. Data 7 would sort first, but it
    // lands at index 3, the end.
    Expect(list, {
                     {"not sorted without texts", LB_ADDSTRING, 0, 7, 3},
                     {"the data is the line", LB_GETITEMDATA, 3, 0, 7},
                     {"found by its data", LB_FINDSTRING, static_cast<WPARAM>(-1), 101, 1},
                     {"data not there", LB_FINDSTRING, static_cast<WPARAM>(-1), 55, LB_ERR},
                     {"the length of the data", LB_GETTEXTLEN, 0, 0,
                      static_cast<LRESULT>(sizeof(ULONG_PTR))},
                 });
    // LB_GETTEXT writes the line's data into the buffer, sizeof(ULONG_PTR) bytes, the same length
    // LB_GETTEXTLEN answered.
    ULONG_PTR data = 0;
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(&data)),
              static_cast<LRESULT>(sizeof data));
    EXPECT_EQ(data, 102u);
}

// Without LBS_SORT each line is appended, so line i lands at index i until the limit. After that,
// both ways of adding answer LB_ERRSPACE and the count does not change.
TEST_F(ListBoxMessages, FullListAnswersErrSpace) {
    HWND list = MakeList(LBS_OWNERDRAWFIXED, kListRect, 0);
    // With redraw off, the 32767 additions do not each repaint the list.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < kMostLines; ++i) {
        // ASSERT ends the test at the first line that misses its index, because every later index
        // would be off as well.
        ASSERT_EQ(SendMessageA(list, LB_ADDSTRING, 0, 100 + i), i);
    }
    // A 32768th line would take the count past the signed 16-bit range.
    EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, 1), LB_ERRSPACE);
    EXPECT_EQ(SendMessageA(list, LB_INSERTSTRING, 0, 1), LB_ERRSPACE);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), kMostLines);
}

// LB_ITEMFROMPOINT answers the nearest line in the low word. The high word is 1 when the point
// lies outside the lines.
TEST_F(ListBoxMessages, LinesByPointAndRectangle) {
    HWND list = MakeList(0, kListRect, 5);
    // The line height is read from the list, not assumed, so every point below falls inside the
    // line it names.
    auto h = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    struct Case {
        const char* what;
        POINT at;
        LRESULT expected;
    };
    const Case cases[] = {
        {"first line", {5, 1}, MAKELONG(0, 0)},
        {"third line", {5, 2 * h + 1}, MAKELONG(2, 0)},
        {"below the last line: the last, outside", {5, 5 * h + 2}, MAKELONG(4, 1)},
        {"left of the list", {-3, h + 1}, MAKELONG(1, 1)},
    };
    for (const Case& c : cases) {
        // The casts to WORD happen before packing, so x = -3 travels as 0xFFFD in the low word, as
        // a mouse message carries it.
        EXPECT_EQ(SendMessageA(list, LB_ITEMFROMPOINT, 0,
                               MAKELPARAM(static_cast<WORD>(c.at.x), static_cast<WORD>(c.at.y))),
                  c.expected)
            << c.what;
    }
    RECT r{};
    EXPECT_NE(SendMessageA(list, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r)), LB_ERR);
    EXPECT_EQ(r.top, 3 * h);
    EXPECT_EQ(r.bottom, 4 * h);
    EXPECT_EQ(r.right - r.left, client.right);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&r)), LB_ERR);
}

TEST_F(ListBoxMessages, DialogCodeAsksForArrowsAndCharacters) {
    HWND list = MakeList(0, kListRect, 1);
    // A list box asks its dialog for arrow keys and typed characters, so that moving between lines
    // and typing reach the list.
    EXPECT_EQ(SendMessageA(list, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
    // The class is there from the start, whatever case its name is given in.
    WNDCLASSA c{};
    EXPECT_TRUE(GetClassInfoA(nullptr, "listbox", &c));
}

}  // namespace
