// What typing puts into an edit: the typing limit, single-line edits that refuse what would
// not fit their width, multi-line edits that refuse what would not fit their height, and
// Backspace and Delete.
#include <algorithm>

#include "tests/platform/controls/edit_test_support.h"

namespace {

// The program's edits, in pixels of its 8-point dialogs: the port field (35 x 12 dialog
// units), the host field (157 x 12) and the bug report (176 x 128).
constexpr RECT kPortField{10, 10, 62, 30};
constexpr RECT kHostField{10, 10, 246, 30};
constexpr RECT kReport{10, 10, 274, 218};
constexpr RECT kWide{10, 10, 410, 30};
// The program's single-line style: a border and a tab stop, no automatic scrolling.
constexpr DWORD kFieldStyle = WS_BORDER | WS_TABSTOP;
// The report: multi-line without scroll bars or automatic scrolling.
constexpr DWORD kReportStyle = WS_BORDER | WS_TABSTOP | ES_MULTILINE;

class EditTyping : public EditTest {};

TEST_F(EditTyping, LimitAndSelectionDecideWhatIsTaken) {
    struct Case {
        const char* what;
        DWORD style;
        WPARAM limit;
        const char* initial;  // put in by the program, after the limit
        int selStart;         // EM_SETSEL before typing
        int selEnd;
        const char* typed;
        const char* expected;
        int refusals;  // EN_MAXTEXT
    };
    const Case cases[] = {
        {"a field of 10 takes 9", ES_AUTOHSCROLL, 9, "", 0, 0, "1234567890", "123456789", 1},
        {"a full edit refuses", ES_AUTOHSCROLL, 5, "12345", 5, 5, "6", "12345", 1},
        {"a replaced selection makes room", ES_AUTOHSCROLL, 5, "12345", 0, -1, "9", "9", 0},
        {"program text past the limit stays; only removing works", ES_AUTOHSCROLL, 3, "abcdef", 6,
         6, "x\b", "abcde", 1},
        {"a line break counts two", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 4, "", 0, 0,
         "ab\ncd", "ab\r\n", 2},
        {"scrolling sideways takes text wider than the box", ES_AUTOHSCROLL, 254, "", 0, 0,
         "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "12345678901234567890123456789012345678901234567890123456789012345678901234567890", 0},
        {"a number field refuses letters", ES_NUMBER | ES_AUTOHSCROLL, 9, "", 0, 0, "1a2", "12", 1},
        {"upper case", ES_UPPERCASE | ES_AUTOHSCROLL, 9, "", 0, 0, "abC", "ABC", 0},
        {"lower case", ES_LOWERCASE | ES_AUTOHSCROLL, 9, "", 0, 0, "AbC", "abc", 0},
        {"read-only takes nothing", ES_READONLY | ES_AUTOHSCROLL, 9, "abc", 3, 3, "d\b", "abc", 0},
        {"a single line takes no Enter", ES_AUTOHSCROLL, 9, "", 0, 0, "a\nb", "ab", 0},
    };
    for (const Case& c : cases) {
        HWND edit = MakeEdit(kFieldStyle | c.style, RECT{10, 10, 160, 30});
        SendMessageA(edit, EM_LIMITTEXT, c.limit, 0);
        SetWindowTextA(edit, c.initial);
        SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(c.selStart), c.selEnd);
        Settle();
        TypeInto(edit, c.typed);
        EXPECT_EQ(TextOf(edit), c.expected) << c.what;
        EXPECT_EQ(CountOf(edit, EN_MAXTEXT), c.refusals) << c.what;
        DestroyWindow(edit);
    }
}

// Without ES_AUTOHSCROLL a single-line edit takes characters while the whole line fits its
// width; the program's fields rely on it (the port field holds fewer digits than its 9).
TEST_F(EditTyping, SingleLineWithoutScrollingTakesWhatFitsTheWidth) {
    struct Case {
        const char* what;
        RECT at;
        WPARAM limit;
        std::string typed;
    };
    const Case cases[] = {
        {"port digits", kPortField, 9, "123456789"},
        {"host letters", kHostField, 62, std::string(62, 'W')},
        {"password masks", kHostField, 62, std::string(62, 'i')},
    };
    for (const Case& c : cases) {
        DWORD style = kFieldStyle | (c.typed[0] == 'i' ? ES_PASSWORD : 0);
        HWND edit = MakeEdit(style, c.at);
        SendMessageA(edit, EM_LIMITTEXT, c.limit, 0);
        Settle();
        TypeInto(edit, c.typed);
        std::string taken = TextOf(edit);
        ASSERT_LT(taken.size(), c.typed.size()) << c.what;
        EXPECT_EQ(taken, c.typed.substr(0, taken.size())) << c.what;
        // What is shown (the mask for a password) fits, one more character would not.
        std::string shown = (style & ES_PASSWORD) ? std::string(taken.size(), '*') : taken;
        EXPECT_LE(TextWidth(shown), FormatWidth(edit)) << c.what;
        EXPECT_GT(TextWidth(shown + shown.back()), FormatWidth(edit)) << c.what;
        EXPECT_GT(CountOf(edit, EN_MAXTEXT), 0) << c.what;
        DestroyWindow(edit);
    }
}

TEST_F(EditTyping, SingleLineWithScrollingTakesTheWholeLimit) {
    HWND edit = MakeEdit(kFieldStyle | ES_AUTOHSCROLL, kPortField);
    SendMessageA(edit, EM_LIMITTEXT, 9, 0);
    TypeInto(edit, "1234567890");
    EXPECT_EQ(TextOf(edit), "123456789");
}

// Without ES_AUTOVSCROLL a multi-line edit takes no line that would not fit its height.
TEST_F(EditTyping, MultiLineWithoutScrollingTakesWhatFitsTheHeight) {
    HWND edit = MakeEdit(kReportStyle, kReport);
    SendMessageA(edit, EM_LIMITTEXT, 511, 0);
    std::string typed;
    for (int i = 0; i < 40; ++i) {
        typed += "line\n";
    }
    TypeInto(edit, typed);
    std::string taken = TextOf(edit);
    RECT client;
    GetClientRect(edit, &client);
    TEXTMETRICA metrics{};
    HDC dc = GetDC(edit);
    SelectObject(dc, font_);
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(edit, dc);
    auto fitting = static_cast<LRESULT>(client.bottom / metrics.tmHeight);
    EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), fitting);
    EXPECT_LT(taken.size(), 511u);
    EXPECT_GT(CountOf(edit, EN_MAXTEXT), 0);
    // The lines that fit are there with CR LF between them; the words typed after the last
    // refused break went on to the last line while they fitted its width.
    std::string lines;
    for (LRESULT i = 0; i < fitting - 1; ++i) {
        lines += "line\r\n";
    }
    ASSERT_GT(taken.size(), lines.size());
    EXPECT_EQ(taken.substr(0, lines.size()), lines);
    std::string last = taken.substr(lines.size());
    EXPECT_EQ(last.find('\r'), std::string::npos);
    EXPECT_EQ(last.substr(0, 8), "lineline");
}

TEST_F(EditTyping, MultiLineWithScrollingTakesEveryLine) {
    HWND edit = MakeEdit(kReportStyle | ES_AUTOVSCROLL, RECT{10, 10, 274, 60});
    std::string typed;
    for (int i = 0; i < 20; ++i) {
        typed += "line\n";
    }
    TypeInto(edit, typed);
    EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 21);
    EXPECT_GT(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "scrolled to the caret";
}

// The bug report takes 511 characters of prose and refuses the 512th.
TEST_F(EditTyping, ReportTakesItsWholeLimitOfProse) {
    HWND edit = MakeEdit(kReportStyle, kReport);
    SendMessageA(edit, EM_LIMITTEXT, 511, 0);
    std::string prose;
    while (prose.size() < 520) {
        prose += "The mailbox at port 110 says it has no new mail. ";
    }
    TypeInto(edit, prose);
    EXPECT_EQ(TextOf(edit), prose.substr(0, 511));
    EXPECT_EQ(CountOf(edit, EN_MAXTEXT), static_cast<int>(prose.size()) - 511);
}

TEST_F(EditTyping, BackspaceAndDeleteRemoveOneCharacterOrTheSelection) {
    struct Case {
        const char* what;
        DWORD style;
        const char* initial;
        int selStart;
        int selEnd;
        BYTE key;  // VK_BACK or VK_DELETE
        const char* expected;
        DWORD caret;
    };
    const Case cases[] = {
        {"Backspace at the end", 0, "abc", 3, 3, VK_BACK, "ab", 2},
        {"Backspace at the start", 0, "abc", 0, 0, VK_BACK, "abc", 0},
        {"Delete at the start", 0, "abc", 0, 0, VK_DELETE, "bc", 0},
        {"Delete at the end", 0, "abc", 3, 3, VK_DELETE, "abc", 3},
        {"Backspace on a selection", 0, "abcd", 1, 3, VK_BACK, "ad", 1},
        {"Delete on a selection", 0, "abcd", 3, 1, VK_DELETE, "ad", 1},
        {"Delete before a line break", ES_MULTILINE, "ab\r\ncd", 2, 2, VK_DELETE, "abcd", 2},
        {"Backspace after a line break", ES_MULTILINE, "ab\r\ncd", 4, 4, VK_BACK, "abcd", 2},
    };
    for (const Case& c : cases) {
        HWND edit =
            MakeEdit(kFieldStyle | ES_AUTOHSCROLL | c.style, RECT{10, 10, 160, 60}, c.initial);
        SetFocus(edit);
        SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(c.selStart), c.selEnd);
        headless::Key(c.key);
        headless::Pump();
        EXPECT_EQ(TextOf(edit), c.expected) << c.what;
        EXPECT_EQ(Selection(edit), std::make_pair(c.caret, c.caret)) << c.what;
        DestroyWindow(edit);
    }
}

TEST_F(EditTyping, CtrlEnterBreaksTheLineOfAMultiLineEdit) {
    HWND edit = MakeEdit(kReportStyle, kReport);
    TypeInto(edit, "one");
    headless::Key(VK_RETURN, headless::kControl);
    headless::Type("two");
    headless::Pump();
    EXPECT_EQ(TextOf(edit), "one\r\ntwo");
    EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(EditTyping, OvertypeReplacesTheNextCharacterButNoLineBreak) {
    HWND edit = MakeEdit(kFieldStyle | ES_MULTILINE | ES_AUTOVSCROLL, kReport, "ab\r\ncd");
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 1, 1);
    headless::Key(VK_INSERT);  // overtype on
    headless::Type("XYZ");
    headless::Key(VK_INSERT);  // and off again
    headless::Type("!");
    headless::Pump();
    EXPECT_EQ(TextOf(edit), "aXYZ!\r\ncd");
}

}  // namespace
