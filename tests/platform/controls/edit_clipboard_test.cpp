// Copy, cut and paste through the display's clipboard, by keys and by messages, with the
// typing limit and the width of the edit holding what a paste may put in.
#include "tests/platform/controls/edit_test_support.h"

namespace {

using headless::kControl;
using headless::kShift;

// The fixture adds nothing to EditTest; each test builds its own edits on the shared parent.
class EditClipboard : public EditTest {};

TEST_F(EditClipboard, CopyAndCutRoundTrips) {
    struct Case {
        const char* what;
        BYTE key;
        unsigned modifiers;
        const char* clipboard;  // afterwards
        const char* text;
    };
    // Each case selects "world", positions 6 to 11, in "hello world". The copy keys leave the text
    // whole, while the cut keys leave "hello " with its space, since the space at 5 lies outside
    // the selection. Every case expects "world" on the clipboard.
    const Case cases[] = {
        {"Ctrl+C", 'C', kControl, "world", "hello world"},
        {"Ctrl+Insert", VK_INSERT, kControl, "world", "hello world"},
        {"Ctrl+X", 'X', kControl, "world", "hello "},
        {"Shift+Delete", VK_DELETE, kShift, "world", "hello "},
    };
    for (const Case& c : cases) {
        // The clipboard is reset for each case, so a key that copied nothing would leave "before"
        // rather than the previous case's "world".
        headless::SetClipboardText("before");
        // A fresh edit per case, destroyed at its end, so no case inherits another's selection or
        // undo state.
        HWND edit = MakeEdit(WS_BORDER | ES_AUTOHSCROLL, RECT{10, 10, 300, 30}, "hello world");
        SetFocus(edit);
        SendMessageA(edit, EM_SETSEL, 6, 11);
        // Key only queues the press; nothing reaches the edit until Pump.
        headless::Key(c.key, c.modifiers);
        headless::Pump();
        EXPECT_EQ(headless::ClipboardText(), c.clipboard) << c.what;
        EXPECT_EQ(TextOf(edit), c.text) << c.what;
        DestroyWindow(edit);
    }
}

TEST_F(EditClipboard, PasteInsertsWhatTheEditCanTake) {
    struct Case {
        const char* what;
        DWORD style;
        RECT at;
        WPARAM limit;
        const char* initial;
        const char* clipboard;
        const char* expected;
        int refusals;
    };
    // Worked limits: "ab" with a limit of 5 has room for 3, so "123456" gives "ab123" and one
    // EN_MAXTEXT. With a limit of 2, "ab" is full and "X" is refused whole. The last case has no
    // ES_AUTOHSCROLL and a box 52 pixels wide, so its expected text is null and the width decides
    // instead.
    const Case cases[] = {
        {"at the caret", ES_AUTOHSCROLL, {10, 10, 300, 30}, 100, "ab", "XY", "abXY", 0},
        {"held to the limit", ES_AUTOHSCROLL, {10, 10, 300, 30}, 5, "ab", "123456", "ab123", 1},
        {"a single line takes the first line",
         ES_AUTOHSCROLL,
         {10, 10, 300, 30},
         100,
         "",
         "first\r\nsecond",
         "first",
         0},
        {"line ends become CR LF",
         ES_MULTILINE | ES_AUTOVSCROLL,
         {10, 10, 300, 90},
         100,
         "",
         "a\nb\rc",
         "a\r\nb\r\nc",
         0},
        {"no room: nothing", ES_AUTOHSCROLL, {10, 10, 300, 30}, 2, "ab", "X", "ab", 1},
        {"held to the width", 0, {10, 10, 62, 30}, 100, "", "1234567890123", nullptr, 1},
    };
    for (const Case& c : cases) {
        HWND edit = MakeEdit(WS_BORDER | c.style, c.at, c.initial);
        SendMessageA(edit, EM_LIMITTEXT, c.limit, 0);
        // An offset past the text is clamped to its end, so the paste goes after whatever the case
        // started with.
        SendMessageA(edit, EM_SETSEL, 100, 100);
        headless::SetClipboardText(c.clipboard);
        // Settle comes after the setup, so the EN_MAXTEXT count at the end holds only what the
        // paste caused.
        Settle();
        SetFocus(edit);
        headless::Key('V', kControl);
        headless::Pump();
        std::string text = TextOf(edit);
        if (c.expected) {
            EXPECT_EQ(text, c.expected) << c.what;
        } else {
            // As many digits as fit the width, and no more.
            ASSERT_FALSE(text.empty()) << c.what;
            // The part taken must be a prefix of the clipboard: nothing is skipped or reordered.
            EXPECT_EQ(text, std::string(c.clipboard).substr(0, text.size())) << c.what;
            EXPECT_LE(TextWidth(text), FormatWidth(edit)) << c.what;
            // The text fits the formatting rectangle, and one more digit would not, so the paste
            // stopped at the width and not earlier.
            EXPECT_GT(TextWidth(text + "0"), FormatWidth(edit)) << c.what;
        }
        EXPECT_EQ(CountOf(edit, EN_MAXTEXT), c.refusals) << c.what;
        DestroyWindow(edit);
    }
}

// Pasting "goodbye" over "hello" (0 to 5) leaves the caret after the seven pasted characters, with
// no selection.
TEST_F(EditClipboard, ShiftInsertPastesOverTheSelection) {
    HWND edit = MakeEdit(WS_BORDER | ES_AUTOHSCROLL, RECT{10, 10, 300, 30}, "hello world");
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, 5);
    headless::SetClipboardText("goodbye");
    headless::Key(VK_INSERT, kShift);
    headless::Pump();
    EXPECT_EQ(TextOf(edit), "goodbye world");
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{7}, DWORD{7}));
}

// Each message acts at once through SendMessage, with no focus and no Pump. WM_UNDO takes back
// only the second paste, so "abcabc" returns to "abc". Cutting 1 to 2 removes the "b".
TEST_F(EditClipboard, MessagesWorkWithoutTheFocus) {
    HWND edit = MakeEdit(WS_BORDER | ES_AUTOHSCROLL, RECT{10, 10, 300, 30}, "abc");
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, WM_COPY, 0, 0);
    EXPECT_EQ(headless::ClipboardText(), "abc");
    SendMessageA(edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(TextOf(edit), "");
    SendMessageA(edit, WM_PASTE, 0, 0);
    SendMessageA(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), "abcabc");
    SendMessageA(edit, WM_UNDO, 0, 0);
    EXPECT_EQ(TextOf(edit), "abc");
    SendMessageA(edit, EM_SETSEL, 1, 2);
    SendMessageA(edit, WM_CUT, 0, 0);
    EXPECT_EQ(TextOf(edit), "ac");
    EXPECT_EQ(headless::ClipboardText(), "b");
}

// Ctrl+A selects the mask, but neither copy nor cut may put the password on the clipboard, and the
// cut must not remove it either.
TEST_F(EditClipboard, PasswordIsNeverCopiedOut) {
    HWND edit = MakeEdit(WS_BORDER | ES_PASSWORD, RECT{10, 10, 300, 30}, "secret");
    headless::SetClipboardText("before");
    SetFocus(edit);
    headless::Key('A', kControl);
    headless::Key('C', kControl);
    headless::Key('X', kControl);
    headless::Pump();
    EXPECT_EQ(headless::ClipboardText(), "before");
    EXPECT_EQ(TextOf(edit), "secret");
}

// Copy still works from a read-only edit, but paste, cut and Delete each leave its text unchanged.
TEST_F(EditClipboard, ReadOnlyCopiesButTakesNothing) {
    HWND edit = MakeEdit(WS_BORDER | ES_READONLY, RECT{10, 10, 300, 30}, "fixed");
    SetFocus(edit);
    headless::Key('A', kControl);
    headless::Key('C', kControl);
    headless::Key('V', kControl);
    headless::Key('X', kControl);
    headless::Key(VK_DELETE);
    headless::Pump();
    EXPECT_EQ(headless::ClipboardText(), "fixed");
    EXPECT_EQ(TextOf(edit), "fixed");
}

}  // namespace
