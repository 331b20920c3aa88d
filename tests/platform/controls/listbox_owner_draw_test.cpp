// Owner-drawn lists, as the program's grid uses them: the owner measures the lines once, draws
// each line when asked with the action and state, toggles the focus rectangle by XOR, and
// hears of every line that goes.
#include "platform/user/virtual_keys.h"
#include "tests/platform/controls/listbox_test_support.h"

namespace {

// The grid's list uses fixed-height owner-drawn lines, a height not rounded to whole lines,
// notifications to the parent, a vertical bar and a tab stop.
constexpr DWORD kGridList =
    LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP;
constexpr RECT kListRect{10, 10, 170, 150};

using ListBoxOwnerDraw = ListBoxTest;

TEST_F(ListBoxOwnerDraw, TheOwnerMeasuresOnce) {
    HWND list = MakeList(kGridList, kListRect, 5);
    EXPECT_EQ(MeasureRequests(), 1);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), kOwnerLineHeight);
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.top, 2 * kOwnerLineHeight);
    HWND texts = MakeList(0, RECT{200, 10, 300, 150}, 3);
    EXPECT_EQ(MeasureRequests(), 1) << "lists that draw themselves ask nothing";
    EXPECT_NE(SendMessageA(texts, LB_GETITEMHEIGHT, 0, 0), kOwnerLineHeight);
}

TEST_F(ListBoxOwnerDraw, ActionsAndStatesInOrder) {
    HWND list = MakeList(kGridList, kListRect, 5);
    headless::Pump();
    SetFocus(list);
    // Pumping and focusing before clearing keeps the creation paints out of the record, so only
    // the draws each case causes are compared.
    Draws().clear();
    struct Case {
        const char* what;
        void (*act)(HWND box, POINT line3);
        std::vector<DrawCall> draws;
    };
    const Case cases[] = {
        {"a click selects line 3: focus off line 0, line 3 selected, focus on it",
         [](HWND, POINT line3) { headless::Click(line3); },
         {{0, ODA_FOCUS, ODS_FOCUS},
          {3, ODA_SELECT, ODS_SELECTED},
          {3, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}}},
        {"down: the selection and the focus move on",
         [](HWND, POINT) { headless::Key(VK_DOWN); },
         {{3, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS},
          {3, ODA_SELECT, 0},
          {4, ODA_SELECT, ODS_SELECTED},
          {4, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}}},
        {"losing the focus takes the rectangle off",
         [](HWND box, POINT) { SetFocus(GetParent(box)); },
         {{4, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}}},
        {"a repaint draws every line whole, none with the focus",
         [](HWND box, POINT) { InvalidateRect(box, nullptr, TRUE); },
         {{0, ODA_DRAWENTIRE, 0},
          {1, ODA_DRAWENTIRE, 0},
          {2, ODA_DRAWENTIRE, 0},
          {3, ODA_DRAWENTIRE, 0},
          {4, ODA_DRAWENTIRE, ODS_SELECTED}}},
        {"disabled lines say so",
         [](HWND box, POINT) { EnableWindow(box, FALSE); },
         {{0, ODA_DRAWENTIRE, ODS_DISABLED},
          {1, ODA_DRAWENTIRE, ODS_DISABLED},
          {2, ODA_DRAWENTIRE, ODS_DISABLED},
          {3, ODA_DRAWENTIRE, ODS_DISABLED},
          {4, ODA_DRAWENTIRE, ODS_SELECTED | ODS_DISABLED}}},
    };
    // A pump after each act lets the posted paints happen. The draws are then compared in exact
    // order and cleared for the next case.
    for (const Case& c : cases) {
        c.act(list, LinePoint(list, 3));
        headless::Pump();
        EXPECT_EQ(Draws(), c.draws) << c.what;
        Draws().clear();
    }
}

TEST_F(ListBoxOwnerDraw, TheFocusRectangleDrawnTwiceRestoresTheLine) {
    HWND list = MakeList(kGridList, kListRect, 5);
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    headless::Pump();
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    auto edge = [&] {
        std::vector<COLORREF> row;
        for (LONG x = r.left; x < r.right; ++x) {
            POINT p{x, r.top};
            ClientToScreen(list, &p);
            row.push_back(PixelAt(p));
        }
        return row;
    };
    std::vector<COLORREF> before = edge();
    SetFocus(list);
    headless::Pump();
    std::vector<COLORREF> focused = edge();
    EXPECT_NE(focused, before) << "the rectangle shows";
    SetFocus(parent_);
    headless::Pump();
    EXPECT_EQ(edge(), before) << "and is gone without a trace";
    SetFocus(list);
    headless::Pump();
    EXPECT_EQ(edge(), focused);
}

TEST_F(ListBoxOwnerDraw, NothingIsDrawnWhileRedrawingIsOff) {
    HWND list = MakeList(kGridList, kListRect, 2);
    headless::Pump();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    Draws().clear();
    for (int i = 2; i < 4; ++i) {
        SendMessageA(list, LB_ADDSTRING, 0, 100 + i);
    }
    SendMessageA(list, LB_SETCURSEL, 3, 0);
    headless::Pump();
    EXPECT_TRUE(Draws().empty());
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    headless::Pump();
    EXPECT_EQ(Draws(), (std::vector<DrawCall>{{0, ODA_DRAWENTIRE, 0},
                                              {1, ODA_DRAWENTIRE, 0},
                                              {2, ODA_DRAWENTIRE, 0},
                                              {3, ODA_DRAWENTIRE, ODS_SELECTED}}));
}

// Each case makes a fresh list of four lines holding 100 to 103 and checks the deletion notices by
// index and data. LB_RESETCONTENT and destroying the list both report from the last line to the
// first.
TEST_F(ListBoxOwnerDraw, TheOwnerHearsOfEveryLineThatGoes) {
    struct Case {
        const char* what;
        void (*act)(HWND box);
        std::vector<DeleteCall> deletes;
    };
    const Case cases[] = {
        {"one deleted", [](HWND list) { SendMessageA(list, LB_DELETESTRING, 1, 0); }, {{1, 101}}},
        {"all reset, the last first",
         [](HWND box) { SendMessageA(box, LB_RESETCONTENT, 0, 0); },
         {{3, 103}, {2, 102}, {1, 101}, {0, 100}}},
        {"the list destroyed",
         [](HWND box) { DestroyWindow(box); },
         {{3, 103}, {2, 102}, {1, 101}, {0, 100}}},
    };
    for (const Case& c : cases) {
        HWND list = MakeList(kGridList, kListRect, 4);
        Deletes().clear();
        c.act(list);
        EXPECT_EQ(Deletes(), c.deletes) << c.what;
        DestroyWindow(list);
    }
}

}  // namespace
