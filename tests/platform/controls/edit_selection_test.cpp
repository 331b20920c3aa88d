// Moving the caret and selecting in an edit: the movement keys with Shift and Ctrl, select
// all, and the mouse (click, Shift+click, drag, double-click).
#include "tests/platform/controls/edit_test_support.h"

namespace {

using headless::kControl;
using headless::kShift;

// The modifiers default to none, so a case can list a plain key as {VK_HOME}.
struct KeyPress {
    BYTE key;
    unsigned modifiers = headless::kNone;
};

class EditSelection : public EditTest {};

TEST_F(EditSelection, KeysMoveTheCaretAndShiftSelects) {
    struct Case {
        const char* what;
        DWORD style;
        const char* text;
        DWORD caret;  // before the keys
        std::vector<KeyPress> keys;
        DWORD start;  // the selection afterwards
        DWORD end;
    };
    // Every case also gets ES_AUTOHSCROLL, and its box is tall enough for the two-line texts.
    const DWORD multi = ES_MULTILINE | ES_AUTOVSCROLL;
    // Worked positions in "hello big world": "big" starts at 6 and "world" at 10. Ctrl+Shift+Right
    // from 6 takes "big " with its space, giving 6 to 10. In "abc\r\nxyz" the second line starts
    // at 5, after the CR LF, so Down from column 1 lands on 6, and End on that line is 8.
    const Case cases[] = {
        {"Home", 0, "hello world", 5, {{VK_HOME}}, 0, 0},
        {"End", 0, "hello world", 5, {{VK_END}}, 11, 11},
        {"Shift+Home selects back", 0, "hello world", 5, {{VK_HOME, kShift}}, 0, 5},
        {"Shift+End selects on", 0, "hello world", 5, {{VK_END, kShift}}, 5, 11},
        {"Shift+Left twice", 0, "hello", 5, {{VK_LEFT, kShift}, {VK_LEFT, kShift}}, 3, 5},
        {"Left collapses a selection to its start",
         0,
         "hello",
         5,
         {{VK_LEFT, kShift}, {VK_LEFT, kShift}, {VK_LEFT}},
         3,
         3},
        {"Ctrl+Left goes to the word's start",
         0,
         "hello big world",
         12,
         {{VK_LEFT, kControl}},
         10,
         10},
        {"Ctrl+Right goes to the next word", 0, "hello big world", 1, {{VK_RIGHT, kControl}}, 6, 6},
        {"Ctrl+Shift+Right selects a word",
         0,
         "hello big world",
         6,
         {{VK_RIGHT, kControl | kShift}},
         6,
         10},
        {"Right steps over a line break", multi, "ab\r\ncd", 2, {{VK_RIGHT}}, 4, 4},
        {"Down keeps the column", multi, "abc\r\nxyz", 1, {{VK_DOWN}}, 6, 6},
        {"Up from the first line stays there", multi, "abc\r\nxyz", 1, {{VK_UP}}, 1, 1},
        {"Shift+Down selects to the next line", multi, "abc\r\nxyz", 1, {{VK_DOWN, kShift}}, 1, 6},
        {"Home and End keep to the line",
         multi,
         "abc\r\nxyz",
         6,
         {{VK_HOME}, {VK_END, kShift}},
         5,
         8},
        {"Ctrl+Home goes to the start of the text",
         multi,
         "abc\r\nxyz",
         6,
         {{VK_HOME, kControl}},
         0,
         0},
        {"Ctrl+End goes to the end of the text",
         multi,
         "abc\r\nxyz",
         1,
         {{VK_END, kControl}},
         8,
         8},
        {"Down on a single line goes right", 0, "abc", 1, {{VK_DOWN}}, 2, 2},
        {"Ctrl+A selects all", 0, "hello", 2, {{'A', kControl}}, 0, 5},
    };
    for (const Case& c : cases) {
        HWND edit = MakeEdit(WS_BORDER | ES_AUTOHSCROLL | c.style, RECT{10, 10, 300, 80}, c.text);
        SetFocus(edit);
        // Equal ends place a caret with no selection: the starting point of the keys.
        SendMessageA(edit, EM_SETSEL, c.caret, static_cast<LPARAM>(c.caret));
        for (const KeyPress& k : c.keys) {
            headless::Key(k.key, k.modifiers);
        }
        headless::Pump();
        EXPECT_EQ(Selection(edit), std::make_pair(c.start, c.end)) << c.what;
        // Only the selection may change; a case whose keys altered the text would fail here.
        EXPECT_EQ(TextOf(edit), c.text) << c.what << ": moving changes nothing";
        DestroyWindow(edit);
    }
}

TEST_F(EditSelection, TypingReplacesTheSelection) {
    HWND edit = MakeEdit(WS_BORDER | ES_AUTOHSCROLL, RECT{10, 10, 300, 30}, "pop.example.com");
    SetFocus(edit);
    headless::Key('A', kControl);
    headless::Type("mail.example.org");
    headless::Pump();
    EXPECT_EQ(TextOf(edit), "mail.example.org");
}

TEST_F(EditSelection, MouseClickPlacesTheCaretAndTakesTheFocus) {
    // The other edit holds the focus first, so the click must move it, and each edit reports its
    // side of that change.
    HWND other = MakeEdit(WS_BORDER, RECT{10, 50, 300, 70}, "", 2);
    HWND edit = MakeEdit(WS_BORDER, RECT{10, 10, 300, 30}, "hello world", 1);
    SetFocus(other);
    RECT format{};
    // The formatting rectangle is in the edit's client coordinates; origin turns those into screen
    // coordinates for the clicks.
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    POINT origin{0, 0};
    ClientToScreen(edit, &origin);
    int y = origin.y + (format.top + format.bottom) / 2;
    // The screen x of the boundary between "hello" and the space. Clicking one pixel to its right
    // is expected to land on that boundary, position 5.
    int afterHello = origin.x + format.left + TextWidth("hello");
    // Settle clears the notifications from the setup, so only the click's remain to be compared.
    Settle();
    headless::Click(POINT{afterHello + 1, y});
    headless::Pump();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{5}, DWORD{5}));
    EXPECT_EQ(Notifications(other), std::vector<WORD>{EN_KILLFOCUS});
    EXPECT_EQ(Notifications(edit), std::vector<WORD>{EN_SETFOCUS});

    // Shift+click extends from the caret.
    headless::KeyDown(VK_SHIFT);
    // A point 20 pixels past the end of the text maps to position 11; with Shift held, the
    // selection runs from the caret at 5.
    headless::Click(POINT{origin.x + format.left + TextWidth("hello world") + 20, y});
    headless::KeyUp(VK_SHIFT);
    headless::Pump();
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{5}, DWORD{11}));

    // Dragging selects from the press to the release, also past the edge.
    headless::Drag(POINT{origin.x + format.left, y}, POINT{afterHello - 1, y + 40});
    headless::Pump();
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{5}));
    EXPECT_EQ(GetCapture(), nullptr);

    // A point inside "world" selects the whole word, 6 to 11, without the space before it.
    headless::DoubleClick(POINT{origin.x + format.left + TextWidth("hello wo"), y});
    headless::Pump();
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{11})) << "the word";
}

}  // namespace
