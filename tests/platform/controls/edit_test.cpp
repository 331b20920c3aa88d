// The EDIT class's messages: text in and out, selection, limit, modified flag, lines, the
// notifications to the parent, what it tells a dialog it wants, and how it looks.
#include <cstring>

#include "tests/platform/controls/edit_test_support.h"

namespace {

// A window rectangle of 240 by 20 pixels, used by the tests that need no particular size.
constexpr RECT kField{10, 10, 250, 30};

class Edit : public EditTest {};

// The limit binds only what the user types: 62 characters set by the program are all kept, and the
// limit stays at 30.
TEST_F(Edit, ProgramTextIsKeptWholeWhateverTheLimit) {
    HWND edit = MakeEdit(WS_BORDER, kField);
    SendMessageA(edit, EM_LIMITTEXT, 30, 0);
    std::string host(62, 'h');
    EXPECT_TRUE(SetWindowTextA(edit, host.c_str()));
    EXPECT_EQ(TextOf(edit), host);
    EXPECT_EQ(GetWindowTextLengthA(edit), 62);
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 30);
    // A short buffer gets the start, always terminated.
    char buffer[8];
    // With an 8-byte buffer, 7 characters fit and the last byte is the terminator; the return
    // value counts characters without it.
    EXPECT_EQ(GetWindowTextA(edit, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "hhhhhhh");
}

TEST_F(Edit, LimitDefaultsAndZero) {
    struct Case {
        DWORD style;
        WPARAM set;  // 0: as created, or EM_LIMITTEXT 0 when reset
        bool reset;
        LRESULT limit;
    };
    // An edit as created reports 32767, single-line or multi-line. EM_LIMITTEXT with 0 resets the
    // limit to 0x7FFFFFFE, and any other value is kept as given. The set field is read only when
    // reset is true.
    const Case cases[] = {
        {0, 0, false, 32767},
        {ES_MULTILINE, 0, false, 32767},
        {0, 0, true, 0x7FFFFFFE},
        {0, 254, true, 254},
    };
    for (const Case& c : cases) {
        HWND edit = MakeEdit(c.style, kField);
        if (c.reset) {
            SendMessageA(edit, EM_LIMITTEXT, c.set, 0);
        }
        EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), c.limit) << c.style << " " << c.set;
        DestroyWindow(edit);
    }
}

TEST_F(Edit, SetSelAndGetSel) {
    HWND edit = MakeEdit(WS_BORDER, kField, "hello world");
    struct Case {
        WPARAM start;
        LPARAM end;
        DWORD gotStart;
        DWORD gotEnd;
    };
    // The cases share one edit and run in order. The last one, with -1, keeps the caret from the
    // case before, whose end was clamped to 11.
    const Case cases[] = {
        {0, -1, 0, 11},                        // everything
        {6, 11, 6, 11},                        // a part
        {11, 6, 6, 11},                        // either order
        {3, 400, 3, 11},                       // clamped to the text
        {static_cast<WPARAM>(-1), 0, 11, 11},  // -1: no selection, caret where it was
    };
    for (const Case& c : cases) {
        SendMessageA(edit, EM_SETSEL, c.start, c.end);
        EXPECT_EQ(Selection(edit), std::make_pair(c.gotStart, c.gotEnd)) << c.start << "," << c.end;
        // EM_GETSEL also returns the selection packed: the start in the low word and the end in
        // the high word.
        EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0),
                  static_cast<LRESULT>(
                      MAKELONG(static_cast<WORD>(c.gotStart), static_cast<WORD>(c.gotEnd))));
    }
}

TEST_F(Edit, ReplaceSelByTheProgram) {
    // The box is only 30 pixels wide, narrower than the text, yet the program's replacement is not
    // held to the width.
    HWND edit = MakeEdit(WS_BORDER, RECT{10, 10, 40, 30}, "hello world");
    SendMessageA(edit, EM_LIMITTEXT, 15, 0);
    SendMessageA(edit, EM_SETSEL, 0, 5);
    Settle();
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("goodbye"));
    EXPECT_EQ(TextOf(edit), "goodbye world") << "wider than the box is fine for the program";
    // A replacement by the program is reported as EN_UPDATE, then EN_CHANGE.
    EXPECT_EQ(Notifications(edit), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
    // After the first replacement the caret is at 7, and the text has 13 of its 15 characters.
    // Only two of the "!" fit, giving 15 characters in all.
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("!!!!"));
    EXPECT_EQ(TextOf(edit), "goodbye!! world") << "held to the limit";
}

TEST_F(Edit, NotificationsTellTheParentWhatHappened) {
    HWND edit = MakeEdit(WS_BORDER | ES_AUTOHSCROLL, kField);
    HWND report = MakeEdit(WS_BORDER | ES_MULTILINE, RECT{10, 40, 250, 100}, "", 2);
    Settle();
    SetFocus(edit);
    headless::Type("a");
    headless::Pump();
    SetWindowTextA(edit, "set");
    SetWindowTextA(report, "set");
    SetFocus(report);
    // Typing "a" and setting the text each report EN_UPDATE and EN_CHANGE, between the focus gain
    // and the focus loss.
    EXPECT_EQ(Notifications(edit), (std::vector<WORD>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE,
                                                      EN_CHANGE, EN_KILLFOCUS}));
    EXPECT_EQ(Notifications(report), std::vector<WORD>{EN_SETFOCUS})
        << "a multi-line edit does not report the program's text";
}

TEST_F(Edit, ModifiedFlag) {
    HWND edit = MakeEdit(WS_BORDER | ES_AUTOHSCROLL, kField, "start");
    EXPECT_EQ(SendMessageA(edit, EM_GETMODIFY, 0, 0), FALSE);
    TypeInto(edit, "x");
    EXPECT_EQ(SendMessageA(edit, EM_GETMODIFY, 0, 0), TRUE);
    // Setting the text from the program clears the flag that typing set.
    SetWindowTextA(edit, "again");
    EXPECT_EQ(SendMessageA(edit, EM_GETMODIFY, 0, 0), FALSE);
    SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
    EXPECT_EQ(SendMessageA(edit, EM_GETMODIFY, 0, 0), TRUE);
}

TEST_F(Edit, LinesOfAMultiLineEdit) {
    HWND edit = MakeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, RECT{10, 10, 250, 100},
                         "first\r\nsecond line\r\n");
    EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(edit, EM_LINEINDEX, 1, 0), 7);
    EXPECT_EQ(SendMessageA(edit, EM_LINELENGTH, 8, 0), 11);
    EXPECT_EQ(SendMessageA(edit, EM_LINEFROMCHAR, 9, 0), 1);
    EXPECT_EQ(SendMessageA(edit, EM_LINEINDEX, 2, 0), 20);
    EXPECT_EQ(SendMessageA(edit, EM_LINEINDEX, 3, 0), -1);
    char line[16] = {};
    WORD size = sizeof line;
    // EM_GETLINE reads the buffer's size from its first WORD. The line it copies is not
    // terminated, so only 11 characters are compared.
    std::memcpy(line, &size, sizeof size);
    EXPECT_EQ(SendMessageA(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line)), 11);
    EXPECT_EQ(std::string(line, 11), "second line");
}

TEST_F(Edit, LongLinesBreakBetweenWordsUnlessItScrollsSideways) {
    const char* text = "the quick brown fox jumps over the lazy dog";
    HWND wrapping = MakeEdit(WS_BORDER | ES_MULTILINE, RECT{10, 10, 110, 200}, text, 1);
    HWND scrolling =
        MakeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL, RECT{120, 10, 220, 200}, text, 2);
    // The 100-pixel box wraps the sentence onto more than two lines, while the sideways-scrolling
    // edit keeps it as one.
    LRESULT lines = SendMessageA(wrapping, EM_GETLINECOUNT, 0, 0);
    EXPECT_GT(lines, 2);
    EXPECT_EQ(SendMessageA(scrolling, EM_GETLINECOUNT, 0, 0), 1);
    // Each wrapped line starts with a word.
    for (LRESULT i = 1; i < lines; ++i) {
        auto start = static_cast<size_t>(SendMessageA(wrapping, EM_LINEINDEX, i, 0));
        EXPECT_EQ(text[start - 1], ' ') << "line " << i;
        EXPECT_NE(text[start], ' ') << "line " << i;
    }
    EXPECT_EQ(TextOf(wrapping), text) << "wrapping adds no characters";
}

TEST_F(Edit, DialogCodeLeavesEnterToTheDialogUnlessAskedFor) {
    struct Case {
        const char* what;
        DWORD style;
        bool control;  // Ctrl held with Enter
        LRESULT code;
    };
    const LRESULT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const Case cases[] = {
        {"single line", 0, false, base},
        {"single line ignores ES_WANTRETURN", ES_WANTRETURN | ES_PASSWORD, false, base},
        {"multi-line leaves Enter to the default button", ES_MULTILINE, false, base},
        {"multi-line takes Ctrl+Enter", ES_MULTILINE, true, base | DLGC_WANTALLKEYS},
        {"ES_WANTRETURN takes Enter", ES_MULTILINE | ES_WANTRETURN, false, base | DLGC_WANTALLKEYS},
    };
    for (const Case& c : cases) {
        HWND edit = MakeEdit(WS_BORDER | c.style, kField);
        BYTE keys[256] = {};
        // Only the high bit matters for a key's state; 0x80 makes Ctrl count as held while the
        // edit answers.
        keys[VK_CONTROL] = c.control ? 0x80 : 0;
        SetKeyboardState(keys);
        // The pending message goes in lParam, so the edit can tell whether it is being asked about
        // Enter.
        MSG enter{edit, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
        EXPECT_EQ(SendMessageA(edit, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)),
                  c.code)
            << c.what;
        // Without a message, every style answers with the base code alone.
        EXPECT_EQ(SendMessageA(edit, WM_GETDLGCODE, 0, 0), base) << c.what;
        DestroyWindow(edit);
    }
    BYTE none[256] = {};
    // Clears the keyboard state, so Ctrl does not stay held for the tests that follow.
    SetKeyboardState(none);
}

TEST_F(Edit, DisabledEditTakesNoInput) {
    HWND edit = MakeEdit(WS_BORDER | WS_DISABLED, kField, "fixed");
    Settle();
    headless::Click(CentreOf(edit));
    headless::Type("abc");
    headless::Pump();
    EXPECT_NE(GetFocus(), edit);
    EXPECT_EQ(TextOf(edit), "fixed");
    // No focus, no typing, and so no notification of any kind.
    EXPECT_EQ(Notifications(edit), std::vector<WORD>{});
}

TEST_F(Edit, PasswordShowsOnlyTheMask) {
    RECT narrowAt{10, 10, 250, 30};
    RECT wideAt{10, 40, 250, 60};
    HWND narrow = MakeEdit(WS_BORDER | ES_PASSWORD, narrowAt, "iiiiii", 1);
    HWND wide = MakeEdit(WS_BORDER | ES_PASSWORD, wideAt, "WWWWWW", 2);
    headless::Pump();
    std::vector<COLORREF> a = PixelsIn(narrowAt);
    std::vector<COLORREF> b = PixelsIn(wideAt);
    // "iiiiii" and "WWWWWW" differ in width, but both boxes are the same size and show the same
    // mask, so their pixels match exactly.
    EXPECT_EQ(a, b) << "the same mask for any text of the same length";
    // The mask is drawn at all: some pixels differ from the window colour.
    EXPECT_GT(InkIn(narrowAt, GetSysColor(COLOR_WINDOW)).count, 0);
    EXPECT_EQ(TextOf(narrow), "iiiiii") << "the program reads the plain text";
    EXPECT_EQ(SendMessageA(wide, EM_GETPASSWORDCHAR, 0, 0), '*');
}

TEST_F(Edit, BorderIsTheSunkenEdge) {
    HWND edit = MakeEdit(WS_BORDER, kField);
    headless::Pump();
    RECT client;
    GetClientRect(edit, &client);
    // The sunken edge takes 2 pixels from each side, so the 240 by 20 window has a 236 by 16
    // client area.
    EXPECT_EQ(client.right, kField.right - kField.left - 4);
    EXPECT_EQ(client.bottom, kField.bottom - kField.top - 4);
    struct Probe {
        POINT at;
        int color;
    };
    // Going in from each side: shadow, then dark shadow on the left, and highlight, then light on
    // the right. The third column from the left is already the client's window colour.
    const Probe probes[] = {
        {{kField.left, kField.top + 5}, COLOR_3DSHADOW},
        {{kField.left + 1, kField.top + 5}, COLOR_3DDKSHADOW},
        {{kField.right - 1, kField.top + 5}, COLOR_3DHILIGHT},
        {{kField.right - 2, kField.top + 5}, COLOR_3DLIGHT},
        {{kField.left + 2, kField.top + 5}, COLOR_WINDOW},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(PixelAt(p.at), GetSysColor(p.color)) << p.at.x << "," << p.at.y;
    }
}

TEST_F(Edit, SelectionShowsInHighlightColoursWhileFocused) {
    HWND edit = MakeEdit(WS_BORDER, kField, "hello world");
    SendMessageA(edit, EM_SETSEL, 0, -1);
    headless::Pump();
    EXPECT_EQ(CountColor(kField, GetSysColor(COLOR_HIGHLIGHT)), 0) << "hidden without focus";
    SetFocus(edit);
    headless::Pump();
    // With the focus, the whole selection fills with the highlight, and its letters show in the
    // highlight text colour. The thresholds only check that both colours appear in quantity.
    EXPECT_GT(CountColor(kField, GetSysColor(COLOR_HIGHLIGHT)), 50);
    EXPECT_GT(CountColor(kField, GetSysColor(COLOR_HIGHLIGHTTEXT)), 5);
}

TEST_F(Edit, ReadOnlyAndDisabledSitOnTheFace) {
    struct Case {
        DWORD style;
        int background;
    };
    const Case cases[] = {
        {0, COLOR_WINDOW}, {ES_READONLY, COLOR_3DFACE}, {WS_DISABLED, COLOR_3DFACE}};
    for (const Case& c : cases) {
        HWND edit = MakeEdit(WS_BORDER | c.style, kField, "text");
        headless::Pump();
        // A point 4 pixels in from the bottom-right corner is inside the 2-pixel edge and away
        // from the short text, so it shows the background.
        EXPECT_EQ(PixelAt(POINT{kField.right - 4, kField.bottom - 4}), GetSysColor(c.background))
            << c.style;
        DestroyWindow(edit);
        // Pumping after the destroy handles what it left waiting before the next case's edit is
        // drawn in the same place.
        headless::Pump();
    }
}

}  // namespace
