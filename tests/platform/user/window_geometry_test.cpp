// Window and client rectangles, coordinates, moving, sizing, stacking and show commands.
#include "tests/platform/user/window_test_support.h"

namespace {

// A non-null menu handle only makes the window keep a menu bar row; the tests only measure the
// room it takes.
const auto kFakeMenu = reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(0x1234));

class Geometry : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass();
    }

    // Keeps only WM_MOVE and WM_SIZE to w, in order; the test compares it with a wider filter to
    // show nothing else was sent.
    std::vector<std::string> MoveAndSize(HWND w) {
        std::vector<std::string> names;
        for (const Received& r : MessageLog()) {
            if (r.window == w && (r.message == WM_MOVE || r.message == WM_SIZE)) {
                names.push_back(MessageName(r.message));
            }
        }
        return names;
    }
};

TEST_F(Geometry, AdjustWindowRectAgreesWithTheWindowsMade) {
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
        bool menu;
        RECT insets;  // left, top, right, bottom, in the classic metrics
    };
    // Worked insets: frame 4 plus caption 19 gives 23 at the top, and a menu of 19 more gives 42;
    // a caption without a sizing frame uses the dialog frame of 3, so 3 + 19 = 22; a client edge
    // adds SM_CXEDGE 2 to the border of 1, giving 3.
    const Case cases[] = {
        {"overlapped window", WS_OVERLAPPEDWINDOW, 0, false, {4, 23, 4, 4}},
        {"with a menu bar", WS_OVERLAPPEDWINDOW, 0, true, {4, 42, 4, 4}},
        {"captioned pop-up", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, false, {3, 22, 3, 3}},
        {"thin border", WS_POPUP | WS_BORDER, 0, false, {1, 1, 1, 1}},
        {"no frame", WS_POPUP, 0, false, {0, 0, 0, 0}},
        {"modal frame", WS_POPUP, WS_EX_DLGMODALFRAME, false, {3, 3, 3, 3}},
        {"client edge", WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, false, {3, 3, 3, 3}},
        {"sizing border only", WS_POPUP | WS_THICKFRAME, 0, false, {4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        RECT r{100, 100, 300, 200};
        ASSERT_TRUE(AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle));
        EXPECT_EQ(r.left, 100 - c.insets.left) << c.name;
        EXPECT_EQ(r.top, 100 - c.insets.top) << c.name;
        EXPECT_EQ(r.right, 300 + c.insets.right) << c.name;
        EXPECT_EQ(r.bottom, 200 + c.insets.bottom) << c.name;

        // Made with the adjusted rectangle, each window should come back to a 200 by 100 client
        // area starting at screen (100, 100).
        HWND w = CreateWindowExA(c.exStyle, kRecordingClass, c.name, c.style, r.left, r.top,
                                 r.right - r.left, r.bottom - r.top, nullptr,
                                 c.menu ? kFakeMenu : nullptr, nullptr, nullptr);
        RECT window;
        RECT client;
        GetWindowRect(w, &window);
        GetClientRect(w, &client);
        EXPECT_TRUE(EqualRect(&window, &r)) << c.name;
        EXPECT_EQ(client.right, 200) << c.name;
        EXPECT_EQ(client.bottom, 100) << c.name;
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        EXPECT_EQ(origin.x, 100) << c.name;
        EXPECT_EQ(origin.y, 100) << c.name;
        DestroyWindow(w);
    }
}

TEST_F(Geometry, ScrollBarsComeOutOfTheClientArea) {
    HWND w = CreateWindowExA(0, kRecordingClass, "", WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 0, 100,
                             100, nullptr, nullptr, nullptr, nullptr);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 100 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(client.bottom, 100 - GetSystemMetrics(SM_CYHSCROLL));
}

TEST_F(Geometry, PointsMapBetweenNestedWindows) {
    HWND top = MakeTopLevel("Top", RECT{100, 50, 400, 350});  // frame 4, caption 19
    HWND child = MakeChild(top, RECT{10, 20, 110, 120}, 1, WS_BORDER);
    HWND inner = MakeChild(child, RECT{5, 5, 50, 50}, 2);
    POINT p{0, 0};
    ClientToScreen(inner, &p);
    // Worked: the top window's left 100, its frame 4, the child's x 10, the child's border 1 and
    // the inner window's x 5 add to 120; vertically 50 + 23 + 20 + 1 + 5 = 99.
    EXPECT_EQ(p.x, 100 + 4 + 10 + 1 + 5);
    EXPECT_EQ(p.y, 50 + 23 + 20 + 1 + 5);
    ScreenToClient(top, &p);
    EXPECT_EQ(p.x, 16);
    EXPECT_EQ(p.y, 26);
    POINT points[2] = {{0, 0}, {3, 4}};
    // Besides moving the points, the return packs the offset added to them as signed words: dx 16
    // in the low word, dy 26 in the high one.
    int offset = MapWindowPoints(inner, top, points, 2);
    EXPECT_EQ(points[1].x, 19);
    EXPECT_EQ(points[1].y, 30);
    EXPECT_EQ(static_cast<SHORT>(LOWORD(static_cast<DWORD>(offset))), 16);
    EXPECT_EQ(static_cast<SHORT>(HIWORD(static_cast<DWORD>(offset))), 26);
    // Treats points[0], now (16, 26), as screen coordinates; the inner client origin is at x 120,
    // so x becomes 16 - 120.
    MapWindowPoints(nullptr, inner, points, 1);  // from the screen
    EXPECT_EQ(points[0].x, 16 - (100 + 20));
    RECT r;
    GetWindowRect(child, &r);
    // The top window's client area starts at x 104, so the child at 10 sits at 114.
    EXPECT_EQ(r.left, 114);
    EXPECT_EQ(r.right, 214);
}

TEST_F(Geometry, SetWindowPosSendsMoveAndSizeForWhatChanged) {
    HWND top = MakeTopLevel("Top", RECT{0, 0, 300, 300});
    HWND child = MakeChild(top, RECT{10, 10, 60, 60}, 1);
    struct Case {
        RECT to;
        UINT flags;
        std::vector<std::string> expected;
    };
    // Cases run in order, each starting where the previous left the child; a message is only sent
    // when its part really changed, so resizing at the same place sends only WM_SIZE and a call
    // with both SWP_NOMOVE and SWP_NOSIZE sends neither.
    const Case cases[] = {
        {{20, 20, 70, 70}, SWP_NOZORDER, {"WM_MOVE"}},
        {{20, 20, 90, 70}, SWP_NOZORDER, {"WM_SIZE"}},
        {{0, 0, 0, 0}, SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE, {}},
        {{5, 5, 10, 10}, SWP_NOZORDER | SWP_NOSIZE, {"WM_MOVE"}},
        {{5, 5, 30, 40}, SWP_NOZORDER, {"WM_SIZE"}},
        {{1, 1, 2, 2}, SWP_NOZORDER, {"WM_MOVE", "WM_SIZE"}},
    };
    for (const Case& c : cases) {
        MessageLog().clear();
        SetWindowPos(child, nullptr, c.to.left, c.to.top, c.to.right - c.to.left,
                     c.to.bottom - c.to.top, c.flags);
        EXPECT_EQ(MessagesOf(child, {WM_NCCALCSIZE, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}),
                  c.expected);
        EXPECT_EQ(MoveAndSize(child), c.expected);
    }
}

TEST_F(Geometry, PositionChangingMayChangeThePosition) {
    // Returning false lets the default handling go on with the WINDOWPOS as rewritten here, so the
    // window lands at x 77 instead of 10.
    SetRecordingOverride([](HWND, UINT m, WPARAM, LPARAM l, LRESULT& r) {
        if (m == WM_WINDOWPOSCHANGING) {
            reinterpret_cast<WINDOWPOS*>(l)->x = 77;
        }
        r = 0;
        return false;
    });
    HWND w = MakeTopLevel("w", RECT{0, 0, 100, 100});
    MoveWindow(w, 10, 10, 100, 100, TRUE);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 77);
}

TEST_F(Geometry, StackingWithTopmostAndNoActivate) {
    HWND a = MakeTopLevel("a", RECT{0, 0, 10, 10});
    HWND b = MakeTopLevel("b", RECT{0, 0, 10, 10});
    HWND c = MakeTopLevel("c", RECT{0, 0, 10, 10});
    EXPECT_EQ(GetTopWindow(nullptr), c);
    // The topmost window goes above c without taking activation from it.
    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetTopWindow(nullptr), a);
    EXPECT_EQ(GetActiveWindow(), c) << "SWP_NOACTIVATE";
    EXPECT_TRUE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Activating b puts it first among the windows that are not topmost, just below a.
    SetActiveWindow(b);
    EXPECT_EQ(GetTopWindow(nullptr), a) << "the topmost one stays above the active one";
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(GetTopWindow(nullptr), GW_HWNDLAST), b);
    SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_FALSE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    MoveWindow(c, 5, 5, 20, 20, TRUE);
    EXPECT_EQ(GetTopWindow(nullptr), a) << "MoveWindow keeps the order";
}

TEST_F(Geometry, ShowCommands) {
    struct Case {
        int command;
        bool visible;
        bool iconic;
        bool zoomed;
        bool active;
    };
    const Case cases[] = {
        {SW_HIDE, false, false, false, false},
        {SW_SHOWNORMAL, true, false, false, true},
        {SW_SHOWMINIMIZED, true, true, false, true},
        {SW_SHOWMAXIMIZED, true, false, true, true},
        {SW_SHOWNOACTIVATE, true, false, false, false},
        {SW_SHOW, true, false, false, true},
        {SW_MINIMIZE, true, true, false, false},
        {SW_SHOWMINNOACTIVE, true, true, false, false},
        {SW_SHOWNA, true, false, false, false},
        {SW_RESTORE, true, false, false, true},
        {SW_SHOWDEFAULT, true, false, false, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh platform, so the class is registered again and w starts hidden
        // with other active.
        headless::ResetPlatform();
        RegisterRecordingClass();
        HWND other = MakeTopLevel("other", RECT{0, 0, 50, 50});
        HWND w = CreateWindowExA(0, kRecordingClass, "w", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
        // ShowWindow answers whether the window was visible before, which is always false here.
        EXPECT_FALSE(ShowWindow(w, c.command)) << c.command << ": it was hidden";
        EXPECT_EQ(IsWindowVisible(w) != FALSE, c.visible) << c.command;
        EXPECT_EQ(IsIconic(w) != FALSE, c.iconic) << c.command;
        EXPECT_EQ(IsZoomed(w) != FALSE, c.zoomed) << c.command;
        EXPECT_EQ(GetActiveWindow() == w, c.active) << c.command;
        if (!c.active) {
            EXPECT_EQ(GetActiveWindow(), other) << c.command;
        }
    }
}

TEST_F(Geometry, MaximizeFillsTheScreenAndRestoreComesBack) {
    HWND w = MakeTopLevel("w", RECT{10, 20, 210, 120});
    MessageLog().clear();
    ShowWindow(w, SW_SHOWMAXIMIZED);
    RECT r;
    GetWindowRect(w, &r);
    // Maximizing pushes the 4-pixel sizing border just past each screen edge, so the client area
    // is exactly 1024 wide.
    EXPECT_EQ(r.left, -4) << "the sizing border just off the screen";
    EXPECT_EQ(r.right, 1024 + 4);
    EXPECT_EQ(r.bottom, 768 + 4);
    const Received* size = nullptr;
    for (const Received& m : MessageLog()) {
        if (m.message == WM_SIZE) {
            size = &m;
        }
    }
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->wParam, SIZE_MAXIMIZED);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(size->lParam)), 1024);
    ShowWindow(w, SW_RESTORE);
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 120);
    ShowWindow(w, SW_MINIMIZE);
    // Restoring after a minimize also returns to the rectangle saved before maximizing.
    ShowWindow(w, SW_RESTORE);
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right, 210);
    EXPECT_FALSE(IsIconic(w));
}

TEST_F(Geometry, ClassicMetrics) {
    struct Case {
        int index;
        int value;
    };
    const Case cases[] = {
        {SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768},    {SM_CYCAPTION, 19},  {SM_CXFRAME, 4},
        {SM_CYFRAME, 4},     {SM_CXDLGFRAME, 3},    {SM_CXBORDER, 1},    {SM_CYMENU, 19},
        {SM_CXVSCROLL, 16},  {SM_CYHSCROLL, 16},    {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4},
        {SM_CXEDGE, 2},      {SM_CXICON, 32},       {SM_CXSMICON, 16},   {SM_CXSIZE, 18},
        {SM_CXCURSOR, 32},   {SM_CMOUSEBUTTONS, 3}, {12345, 0},
    };
    for (const Case& c : cases) {
        // An unknown index such as 12345 reads 0.
        EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
    }
    EXPECT_EQ(GetDoubleClickTime(), 500u);
}

TEST_F(Geometry, MovingAChildRepaintsWhereItWasUnlessToldNot) {
    HWND top = MakeTopLevel("Top", RECT{0, 0, 300, 300});
    HWND child = MakeChild(top, RECT{10, 10, 60, 60}, 1);
    headless::Pump();
    // MoveWindow with repaint FALSE leaves nothing to paint in the parent.
    MoveWindow(child, 100, 100, 50, 50, FALSE);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(top, &update, FALSE)) << "SWP_NOREDRAW";
    MoveWindow(child, 200, 200, 50, 50, TRUE);
    ASSERT_TRUE(GetUpdateRect(top, &update, FALSE));
    // Repainting leaves the spot the child moved away from, at (100, 100), waiting for paint in
    // the parent, and the child itself waiting too.
    EXPECT_EQ(update.left, 100);
    EXPECT_EQ(update.top, 100);
    EXPECT_TRUE(GetUpdateRect(child, &update, FALSE));
}

}  // namespace
