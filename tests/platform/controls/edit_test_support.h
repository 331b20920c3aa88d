// What the edit tests share: making edits in the program's dialog font, typing into them,
// and reading their text and selection.
#pragma once

#include <string>

#include "platform/user/controls/edit_styles.h"
#include "tests/platform/controls/control_test_support.h"

class EditTest : public ControlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A visible edit in the 8-point dialog font; at is its window rectangle.
    HWND MakeEdit(DWORD style, RECT at, const char* text = "", int id = 100);
    // Gives the edit the focus and types the text as key presses.
    void TypeInto(HWND edit, const std::string& text);
    // The selection as [start, end).
    std::pair<DWORD, DWORD> Selection(HWND edit);
    // The formatting rectangle's width: where typed text must fit.
    int FormatWidth(HWND edit);
    // The width of text in the edit's font.
    int TextWidth(const std::string& text);

    HFONT font_ = nullptr;
};
