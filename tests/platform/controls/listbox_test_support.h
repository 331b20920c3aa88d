// What the list box tests share: lists made on the grey parent, the parent as the owner of
// owner-drawn lists (answering WM_MEASUREITEM, drawing as the program's grid does and noting
// every WM_DRAWITEM and WM_DELETEITEM), and where lines are on the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/user/controls/listbox_styles.h"
#include "platform/user/owner_draw.h"
#include "platform/user/scrollbar.h"
#include "tests/platform/controls/control_test_support.h"

// What the owner was asked to draw, in order.
struct DrawCall {
    UINT item;
    UINT action;
    UINT state;
    bool operator==(const DrawCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DrawCall& call);

struct DeleteCall {
    UINT item;
    ULONG_PTR data;
    bool operator==(const DeleteCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DeleteCall& call);

// The height the owner gives owner-drawn lines.
constexpr int kOwnerLineHeight = 18;

class ListBoxTest : public ControlTest {
protected:
    void SetUp() override;

    // A list with WS_BORDER on the parent, filled with lines (texts, or item data 100 + i for
    // an owner-drawn list without strings).
    HWND MakeList(DWORD style, RECT at, int lines);
    // The screen point in the middle of a line as the list shows it now.
    POINT LinePoint(HWND list, int index) const;
    // The selected lines, in order.
    std::vector<int> Selected(HWND list) const;
    int Top(HWND list) const;
    int Caret(HWND list) const;

    std::vector<DrawCall>& Draws();
    std::vector<DeleteCall>& Deletes();
    int MeasureRequests() const;
};

// Messages with a string in lParam.
inline LPARAM Text(const char* s) {
    return reinterpret_cast<LPARAM>(s);
}
