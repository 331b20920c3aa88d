/*
 * Implements the edit fixture on top of ControlTest. SetUp makes one dialog font, which MakeEdit
 * gives to every edit and TextWidth selects to measure, so measured widths match what the edits
 * draw. TearDown only drops the handle after the base reset. Selection and FormatWidth read each
 * edit's state back through EM_GETSEL and EM_GETRECT.
 */
#include "tests/platform/controls/edit_test_support.h"

void EditTest::SetUp() {
    ControlTest::SetUp();
    // 8 points at 96 dots per inch, as the program's dialogs ask for.
    font_ = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                        VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    ASSERT_NE(font_, nullptr);
}

void EditTest::TearDown() {
    ControlTest::TearDown();
    font_ = nullptr;  // the reset forgot every GDI object
}

HWND EditTest::MakeEdit(DWORD style, RECT at, const char* text, int id) {
    HWND edit = Make("EDIT", text, style, at, id);
    // TRUE asks the edit to redraw in the new font at once.
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    return edit;
}

void EditTest::TypeInto(HWND edit, const std::string& text) {
    SetFocus(edit);
    headless::Type(text);
    headless::Pump();
}

std::pair<DWORD, DWORD> EditTest::Selection(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

int EditTest::FormatWidth(HWND edit) {
    RECT format{0, 0, 0, 0};
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    return format.right - format.left;
}

int EditTest::TextWidth(const std::string& text) {
    HDC dc = GetDC(nullptr);
    // The previous object is restored and the DC released before returning, so the screen DC is
    // left as it was found.
    HGDIOBJ old = SelectObject(dc, AsGdiObject(font_));
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}
