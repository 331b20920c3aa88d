/*
 * Shared fixture for the list box tests, with the fixture's parent acting as the owner of
 * owner-drawn lists. A single static OwnerLog collects every measure request, draw and delete.
 * SetUp empties the log and installs OwnerParent as the recording override, so these messages are
 * answered before any test makes a list. MakeList fills lines either with texts or with item data
 * 100 + i. The query helpers turn LB_ messages into plain values for comparison.
 */
#include "tests/platform/controls/listbox_test_support.h"

#include <ostream>

namespace {

// One log for the process: it is reset in SetUp, so it holds only the current test's calls.
struct OwnerLog {
    std::vector<DrawCall> draws;
    std::vector<DeleteCall> deletes;
    int measures = 0;
};

OwnerLog& Log() {
    static OwnerLog log;
    return log;
}

// Draws a line as the program's grid does: filled in the selection colours, and the focus
// rectangle (by XOR) whenever the state has the focus.
void DrawLine(const DRAWITEMSTRUCT& d) {
    // Only a full draw or a selection change repaints the fill. A pure ODA_FOCUS call leaves the
    // fill alone. Because the focus rectangle is drawn by XOR, a second drawing of it erases it
    // again.
    if (d.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        bool selected = (d.itemState & ODS_SELECTED) != 0;
        FillRect(d.hDC, &d.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    }
    if (d.itemState & ODS_FOCUS) {
        DrawFocusRect(d.hDC, &d.rcItem);
    }
}

bool OwnerParent(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_ERASEBKGND: {
            // The oversized rectangle covers the whole client area of any window here, because the
            // DC clips the fill. A result of 1 reports the background as erased.
            RECT all{0, 0, 4000, 4000};
            FillRect(reinterpret_cast<HDC>(wParam), &all, GetSysColorBrush(COLOR_3DFACE));
            result = 1;
            return true;
        }
        case WM_MEASUREITEM: {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            EXPECT_EQ(m->CtlType, ODT_LISTBOX);
            // Every owner-drawn line is given the same height, and each request is counted. This
            // lets tests see how often the list asks.
            m->itemHeight = kOwnerLineHeight;
            ++Log().measures;
            result = TRUE;
            return true;
        }
        case WM_DRAWITEM: {
            const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            EXPECT_EQ(d.CtlType, ODT_LISTBOX);
            // Lines of a list without strings carry 100 + index as item data, as MakeList adds
            // them.
            EXPECT_EQ(d.itemData, 100 + d.itemID);
            Log().draws.push_back(DrawCall{d.itemID, d.itemAction, d.itemState});
            DrawLine(d);
            result = TRUE;
            return true;
        }
        case WM_DELETEITEM: {
            const auto& d = *reinterpret_cast<const DELETEITEMSTRUCT*>(lParam);
            EXPECT_EQ(d.CtlType, ODT_LISTBOX);
            Log().deletes.push_back(DeleteCall{d.itemID, d.itemData});
            result = TRUE;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const DrawCall& call) {
    // The state is printed in hex, and the stream is switched back to decimal so later output is
    // not affected.
    return out << "{line " << call.item << ", action " << call.action << ", state 0x" << std::hex
               << call.state << std::dec << "}";
}

std::ostream& operator<<(std::ostream& out, const DeleteCall& call) {
    return out << "{line " << call.item << ", data " << call.data << "}";
}

void ListBoxTest::SetUp() {
    // The log is cleared first. The override is installed after ControlTest::SetUp, so it is in
    // place before any list is created and asks for its line height.
    Log() = OwnerLog{};
    ControlTest::SetUp();
    SetRecordingOverride(OwnerParent);
}

HWND ListBoxTest::MakeList(DWORD style, RECT at, int lines) {
    HWND list = Make("LISTBOX", "", WS_BORDER | style, at);
    // Plain lists always keep strings. Owner-drawn lists keep them only with LBS_HASSTRINGS;
    // otherwise LB_ADDSTRING stores the lParam as item data.
    bool strings =
        !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
    for (int i = 0; i < lines; ++i) {
        std::string text = "Line " + std::to_string(i);
        LPARAM item = strings ? Text(text.c_str()) : static_cast<LPARAM>(100 + i);
        // Each add is expected to land at the end, index i.
        EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, item), i);
    }
    return list;
}

POINT ListBoxTest::LinePoint(HWND list, int index) const {
    RECT r{};
    EXPECT_NE(SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                           reinterpret_cast<LPARAM>(&r)),
              LB_ERR);
    // Ten pixels in from the left, clamped at 0 in case the line's rect starts left of the client
    // area. Vertically it is the middle row: a line from 48 to 64 gives y 56. The point is then
    // converted to screen coordinates for the mouse.
    POINT p{std::max<LONG>(r.left, 0) + 10, (r.top + r.bottom) / 2};
    ClientToScreen(list, &p);
    return p;
}

std::vector<int> ListBoxTest::Selected(HWND list) const {
    std::vector<int> selected;
    auto count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETSEL returns a positive value for a selected line, 0 for an unselected one and
        // LB_ERR (-1) on error, so only positive values count.
        if (SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) {
            selected.push_back(i);
        }
    }
    return selected;
}

int ListBoxTest::Top(HWND list) const {
    return static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
}

int ListBoxTest::Caret(HWND list) const {
    return static_cast<int>(SendMessageA(list, LB_GETCARETINDEX, 0, 0));
}

std::vector<DrawCall>& ListBoxTest::Draws() {
    return Log().draws;
}

std::vector<DeleteCall>& ListBoxTest::Deletes() {
    return Log().deletes;
}

int ListBoxTest::MeasureRequests() const {
    return Log().measures;
}
