// Pictures of list boxes to look at: a list of texts, and an owner-drawn list of a few hundred
// lines in two columns, wider than its window, with both scroll bars. Checked where a pixel
// tells what the picture should show.
#include <cstdio>

#include "tests/platform/controls/listbox_test_support.h"

namespace {

constexpr int kColumnGap = 160;  // the second column starts here, in line coordinates
constexpr int kTwoColumnWidth = 330;

// Two columns of text, as the program's grid draws its cells.
bool TwoColumnOwner(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_ERASEBKGND) {
        RECT all{0, 0, 4000, 4000};
        FillRect(reinterpret_cast<HDC>(wParam), &all, GetSysColorBrush(COLOR_3DFACE));
        result = 1;
        return true;
    }
    if (message == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 16;
        result = TRUE;
        return true;
    }
    if (message != WM_DRAWITEM) {
        return false;
    }
    const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    bool selected = (d.itemState & ODS_SELECTED) != 0;
    if (d.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        HFONT old = SelectObject(d.hDC, reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        SetBkColor(d.hDC, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetTextColor(d.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        ExtTextOutA(d.hDC, 0, 0, ETO_OPAQUE, &d.rcItem, "", 0, nullptr);
        char host[48];
        char status[48];
        std::snprintf(host, sizeof host, "mail%03u.example.org", d.itemID);
        std::snprintf(status, sizeof status, "%u messages waiting", (d.itemID * 7) % 23);
        RECT first{d.rcItem.left + 4, d.rcItem.top, kColumnGap - 4, d.rcItem.bottom};
        RECT second{kColumnGap, d.rcItem.top, kTwoColumnWidth, d.rcItem.bottom};
        DrawTextA(d.hDC, host, -1, &first, DT_SINGLELINE | DT_VCENTER);
        DrawTextA(d.hDC, status, -1, &second, DT_SINGLELINE | DT_VCENTER);
        SelectObject(d.hDC, old);
    }
    if (d.itemState & ODS_FOCUS) {
        DrawFocusRect(d.hDC, &d.rcItem);
    }
    result = TRUE;
    return true;
}

using ListBoxPictures = ListBoxTest;

TEST_F(ListBoxPictures, ListOfTexts) {
    HWND list = Make("LISTBOX", "", WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP, RECT{20, 20, 200, 150},
                     100, WS_EX_CLIENTEDGE);
    for (const char* fruit : {"Apple", "Apricot", "Banana", "Blackberry", "Cherry", "Damson",
                              "Elderberry", "Fig", "Gooseberry", "Grape", "Kiwi", "Lemon", "Mango",
                              "Nectarine", "Orange", "Pear", "Plum", "Quince"}) {
        SendMessageA(list, LB_ADDSTRING, 0, Text(fruit));
    }
    HWND disabled = Make("LISTBOX", "", WS_VSCROLL, RECT{220, 20, 340, 90}, 101, WS_EX_CLIENTEDGE);
    for (const char* text : {"Greyed", "While disabled"}) {
        SendMessageA(disabled, LB_ADDSTRING, 0, Text(text));
    }
    EnableWindow(disabled, FALSE);
    SetFocus(list);
    SendMessageA(list, LB_SETCURSEL, 9, 0);
    headless::Pump();
    ASSERT_TRUE(headless::ScreenshotWindow(parent_, ScreenshotPath("listbox_texts.png")));

    // The selected line is highlighted across the list; the vertical bar is there, the
    // horizontal one is not; the disabled list's lines are grey.
    RECT line;
    SendMessageA(list, LB_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&line));
    POINT inLine{line.right - 3, (line.top + line.bottom) / 2};
    ClientToScreen(list, &inLine);
    EXPECT_EQ(PixelAt(inLine), GetSysColor(COLOR_HIGHLIGHT));
    LONG style = GetWindowLongA(list, GWL_STYLE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_FALSE(style & WS_HSCROLL);
    EXPECT_FALSE(GetWindowLongA(disabled, GWL_STYLE) & WS_VSCROLL) << "two lines fit";
}

TEST_F(ListBoxPictures, OwnerDrawnTwoColumnsOfManyLines) {
    SetRecordingOverride(TwoColumnOwner);
    HWND list =
        Make("LISTBOX", "",
             WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL,
             RECT{20, 20, 300, 260}, 100, WS_EX_CLIENTEDGE);
    for (int i = 0; i < 300; ++i) {
        SendMessageA(list, LB_ADDSTRING, 0, static_cast<LPARAM>(100 + i));
    }
    SendMessageA(list, LB_SETHORIZONTALEXTENT, kTwoColumnWidth, 0);
    SendMessageA(list, LB_SELITEMRANGEEX, 140, 142);
    SendMessageA(list, LB_SETCARETINDEX, 142, FALSE);
    SendMessageA(list, LB_SETTOPINDEX, 136, 0);
    SetFocus(list);
    headless::Pump();
    ASSERT_TRUE(headless::ScreenshotWindow(parent_, ScreenshotPath("listbox_two_columns.png")));

    LONG style = GetWindowLongA(list, GWL_STYLE);
    EXPECT_TRUE(style & WS_HSCROLL) << "the lines are wider than the list";
    EXPECT_EQ(Top(list), 136);

    // Scrolled right as far as it goes, the lines' right end meets the list's right edge.
    SendMessageA(list, WM_HSCROLL, SB_RIGHT, 0);
    headless::Pump();
    RECT client;
    GetClientRect(list, &client);
    RECT line;
    SendMessageA(list, LB_GETITEMRECT, 137, reinterpret_cast<LPARAM>(&line));
    EXPECT_EQ(line.right, client.right);
    EXPECT_EQ(line.left, client.right - kTwoColumnWidth);
    ASSERT_TRUE(
        headless::ScreenshotWindow(parent_, ScreenshotPath("listbox_two_columns_right.png")));
}

}  // namespace
