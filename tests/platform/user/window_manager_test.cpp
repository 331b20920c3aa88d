// A display whose window manager draws the captions and borders, and moves, sizes, closes and
// focuses the windows itself: the layer keeps its rectangles true to that, draws only what is
// inside the decoration, and answers the window manager's doings as it answers its own frame.
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/display/headless/headless_input.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/window_test_support.h"

namespace {

// Decorates every window with a caption, as a window manager does; the rest stay the layer's.
class DecoratingDriver : public headless::HeadlessDriver {
public:
    // Only windows that have both bits of WS_CAPTION and are not children get a decoration. A
    // WS_POPUP | WS_BORDER window therefore keeps the layer's own border, as the last case of the
    // first test checks.
    std::optional<RECT> TopLevelDecoration(HWND, DWORD style, DWORD) const override {
        if ((style & WS_CAPTION) != WS_CAPTION || (style & WS_CHILD)) {
            return std::nullopt;
        }
        return decoration;
    }
    // The thickness the window manager adds on the left, top, right and bottom: 3, 22, 3, 3. A 300
    // by 200 window thus gets a 294 by 175 surface. Tests change this field to act as a window
    // manager that reframes a window.
    RECT decoration{3, 22, 3, 3};
};

// Converts a system colour to the surface's pixel format, so it compares directly with values read
// from Surface rows.
std::uint32_t Sys(int color) {
    return PixelFromColorRef(GetSysColor(color));
}

// Any non-null menu handle. It is enough for the layer to reserve a menu bar of SM_CYMENU pixels,
// as the client rectangles below show.
const HMENU kSomeMenu = reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(1));

class WindowManager : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto driver = std::make_unique<DecoratingDriver>();
        // Ownership goes to InstallDisplay; the raw pointer is kept to queue input and to read
        // surfaces.
        driver_ = driver.get();
        InstallDisplay(std::move(driver));
        // The background is COLOR_WINDOW + 1, a system colour given as a brush, so an erased
        // client area reads Sys(COLOR_WINDOW).
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
    }

    // Every window is placed at 100,100 with size 300 by 200, which is screen 100,100 to 400,300.
    // It is visible and captioned W.
    HWND Make(DWORD style, DWORD exStyle = 0, HMENU menu = nullptr, HWND owner = nullptr) {
        return CreateWindowExA(exStyle, kRecordingClass, "W", style | WS_VISIBLE, 100, 100, 300,
                               200, owner, menu, nullptr, nullptr);
    }

    // Queues one event stamped with the current time and pumps at once, so a check right after
    // Send sees its effects.
    void Send(InputKind kind, HWND window, RECT rect = RECT{0, 0, 0, 0}, int lockKeys = -1) {
        InputEvent e;
        e.kind = kind;
        e.window = window;
        e.rect = rect;
        e.lockKeys = lockKeys;
        e.timeMs = headless::Now();
        driver_->QueueInput(e);
        headless::Pump();
    }

    // The window must be known to the driver, because the result of Find is dereferenced.
    const Surface& SurfaceOf(HWND window) { return *driver_->Find(window)->surface; }

    DecoratingDriver* driver_ = nullptr;
};

// The WM_MOVE and WM_SIZE that the window got, in order.
std::vector<std::string> MoveAndSize(HWND window) {
    std::vector<std::string> names;
    for (const std::string& name : MessagesOf(window)) {
        if (name == "WM_MOVE" || name == "WM_SIZE") {
            names.push_back(name);
        }
    }
    return names;
}

// Converts the client rectangle to screen coordinates, treating the RECT as its two corner POINTs.
RECT ClientOnScreen(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(WindowManager, ClientAreaAndSurfaceLieInsideTheDecoration) {
    const int menu = GetSystemMetrics(SM_CYMENU);
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
        HMENU menu;
        RECT client;  // on the screen, for the window at 100,100 to 400,300
        SIZE surface;
        int cornerColor;  // the surface's top-left pixel
    };
    // In the first case, decoration 3,22,3,3 turns window 100,100-400,300 into client
    // 103,122-397,297 on a 294 by 175 surface. The menu bar lowers the client top by SM_CYMENU.
    // The client edge moves each side in by 2 more, and the scroll bar takes width on the right,
    // yet the surface does not change size. The undecorated pop-up's 1-pixel border lies on a full
    // 300 by 200 surface.
    const Case cases[] = {
        {"decorated",
         WS_OVERLAPPEDWINDOW,
         0,
         nullptr,
         {103, 122, 397, 297},
         {294, 175},
         COLOR_WINDOW},
        {"decorated, menu bar",
         WS_OVERLAPPEDWINDOW,
         0,
         kSomeMenu,
         {103, 122 + menu, 397, 297},
         {294, 175},
         COLOR_MENU},
        {"decorated, client edge and scroll bar",
         WS_OVERLAPPEDWINDOW | WS_VSCROLL,
         WS_EX_CLIENTEDGE,
         nullptr,
         {105, 124, 395 - scroll, 295},
         {294, 175},
         COLOR_3DSHADOW},
        {"undecorated pop-up: the layer's own border",
         WS_POPUP | WS_BORDER,
         0,
         nullptr,
         {101, 101, 399, 299},
         {300, 200},
         COLOR_WINDOWFRAME},
    };
    for (const Case& c : cases) {
        HWND w = Make(c.style, c.exStyle, c.menu);
        // Lets pending work run before the corner pixel is read.
        headless::Pump();
        RECT client = ClientOnScreen(w);
        EXPECT_TRUE(EqualRect(&client, &c.client))
            << c.name << ": " << client.left << "," << client.top << "," << client.right << ","
            << client.bottom;
        RECT window;
        GetWindowRect(w, &window);
        EXPECT_EQ(window.left, 100) << c.name << ": the window rectangle holds the decoration";
        const Surface& s = SurfaceOf(w);
        EXPECT_EQ(s.width, c.surface.cx) << c.name;
        EXPECT_EQ(s.height, c.surface.cy) << c.name;
        // The corner shows what the layer drew first inside the decoration: the client background,
        // the menu bar, the client-edge shadow or its own frame.
        EXPECT_EQ(s.Row(0)[0], Sys(c.cornerColor)) << c.name;
        // AdjustWindowRectEx is given FALSE for the menu and takes no scroll bar argument, so only
        // cases with neither a menu nor a scroll bar are compared.
        if (!c.menu && !(c.style & WS_VSCROLL)) {
            RECT adjusted = c.client;
            AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
            EXPECT_TRUE(EqualRect(&adjusted, &window)) << c.name << ": AdjustWindowRectEx";
        }
        // Destroyed each round so the next case starts with no other window.
        DestroyWindow(w);
    }
}

TEST_F(WindowManager, ClientPaintingLandsAtTheClientAreaOfTheSurface) {
    HWND w = Make(WS_OVERLAPPEDWINDOW, 0, kSomeMenu);
    headless::Pump();
    HDC dc = GetDC(w);
    // One pixel at client 10,5. On the surface it lands at column 10, row 5 + SM_CYMENU, because
    // the surface begins where the decoration ends and holds the menu bar.
    RECT spot{10, 5, 11, 6};
    FillRect(dc, &spot, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(w, dc);
    const int menu = GetSystemMetrics(SM_CYMENU);
    EXPECT_EQ(SurfaceOf(w).Row(5 + menu)[10], 0u) << "below the menu bar, no caption above it";
    EXPECT_EQ(SurfaceOf(w).Row(5 + menu)[11], Sys(COLOR_WINDOW));
}

TEST_F(WindowManager, MovesAndSizesArriveAsMoveAndSize) {
    HWND w = Make(WS_OVERLAPPEDWINDOW);
    struct Case {
        const char* name;
        RECT to;
        std::vector<std::string> expected;
    };
    // Each case starts from the previous rectangle. "moved" keeps 300 by 200. "sized" keeps the
    // corner 150,120 and becomes 350 by 180. "both" changes everything. "neither" repeats the last
    // rectangle, so no message may come.
    const Case cases[] = {
        {"moved", {150, 120, 450, 320}, {"WM_MOVE"}},
        {"sized", {150, 120, 500, 300}, {"WM_SIZE"}},
        {"both", {0, 0, 200, 100}, {"WM_MOVE", "WM_SIZE"}},
        {"neither", {0, 0, 200, 100}, {}},
    };
    for (const Case& c : cases) {
        MessageLog().clear();
        Send(InputKind::WindowMoved, w, c.to);
        EXPECT_EQ(MoveAndSize(w), c.expected) << c.name;
        RECT r;
        GetWindowRect(w, &r);
        EXPECT_TRUE(EqualRect(&r, &c.to)) << c.name;
        // The driver's own record follows too, and the surface width stays the window width less 6
        // for the two 3-pixel borders.
        EXPECT_TRUE(EqualRect(&driver_->Find(w)->rect, &c.to)) << c.name;
        EXPECT_EQ(SurfaceOf(w).width, c.to.right - c.to.left - 6) << c.name;
    }
    // The frame grows once the window manager has framed the window: same rectangle, less
    // client area, and all of it drawn again.
    driver_->decoration = RECT{5, 30, 5, 5};
    MessageLog().clear();
    // Same 0,0,200,100 as before, but with decoration 5,30,5,5 the client becomes 190 by 65 at
    // 5,30, and Row(64)[189] is its bottom-right pixel. Both WM_MOVE and WM_SIZE come because the
    // client's position and size changed, though the window rectangle did not.
    Send(InputKind::WindowMoved, w, RECT{0, 0, 200, 100});
    RECT client = ClientOnScreen(w);
    EXPECT_EQ(client.left, 5);
    EXPECT_EQ(client.top, 30);
    EXPECT_EQ(client.bottom, 95);
    EXPECT_EQ(SurfaceOf(w).height, 65);
    EXPECT_EQ(SurfaceOf(w).Row(64)[189], Sys(COLOR_WINDOW)) << "repainted at the new size";
    EXPECT_EQ(MoveAndSize(w), (std::vector<std::string>{"WM_MOVE", "WM_SIZE"}));
}

TEST_F(WindowManager, CloseBoxClosesUnlessAModalDialogDisabledTheWindow) {
    HWND disabled = Make(WS_OVERLAPPEDWINDOW);
    // A disabled window stands for the owner of a modal dialog, and its close box does nothing.
    EnableWindow(disabled, FALSE);
    HWND closable = Make(WS_OVERLAPPEDWINDOW);
    Send(InputKind::WindowClose, disabled);
    Send(InputKind::WindowClose, closable);
    EXPECT_TRUE(IsWindow(disabled));
    EXPECT_FALSE(IsWindow(closable));
    auto names = MessagesOf(closable, {});
    EXPECT_NE(std::find(names.begin(), names.end(), "WM_SYSCOMMAND"), names.end())
        << "the close box's system command, which a dialog turns into IDCANCEL";
}

TEST_F(WindowManager, KeyboardFocusFollowsTheWindowManager) {
    HWND a = Make(WS_OVERLAPPEDWINDOW);
    HWND b = Make(WS_OVERLAPPEDWINDOW);
    // b was made last, so it starts active.
    ASSERT_EQ(GetActiveWindow(), b);
    Send(InputKind::WindowActivated, a);
    EXPECT_EQ(GetActiveWindow(), a);
    // Activation by the window manager also brings the window to the top of the z-order.
    EXPECT_EQ(GetTopWindow(nullptr), a);

    Send(InputKind::WindowDeactivated, b);
    EXPECT_EQ(GetActiveWindow(), a) << "b was not active: nothing changes";
    // Deactivating the active window leaves no window active and no keyboard focus.
    Send(InputKind::WindowDeactivated, a);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);

    // The owner of a modal dialog passes the focus on to the dialog.
    HWND dialog = Make(WS_POPUP | WS_CAPTION, 0, nullptr, a);
    // Disabling a stands for a running modal dialog. Activating b first makes the later activation
    // of a a real change.
    EnableWindow(a, FALSE);
    Send(InputKind::WindowActivated, b);
    Send(InputKind::WindowActivated, a);
    EXPECT_EQ(GetActiveWindow(), dialog);
}

TEST_F(WindowManager, EndingTheProgramClosesItsMainWindowsAndEndsTheLoop) {
    HWND main = Make(WS_OVERLAPPEDWINDOW);
    HWND owned = Make(WS_POPUP | WS_CAPTION, 0, nullptr, main);
    HWND other = Make(WS_OVERLAPPEDWINDOW);
    InputEvent end;
    end.kind = InputKind::EndProgram;
    // EndProgram is queued without pumping, so the message loop below is what handles it.
    driver_->QueueInput(end);
    MSG m;
    int result = -1;
    // At most 1000 messages, so a loop that never gets WM_QUIT ends the test instead of hanging.
    for (int i = 0; i < 1000 && (result = GetMessageA(&m, nullptr, 0, 0)) > 0; ++i) {
        DispatchMessageA(&m);
    }
    EXPECT_EQ(result, 0) << "GetMessage ends the loop";
    // The two unowned windows are closed, and owned goes with main.
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_FALSE(IsWindow(other));
    auto names = MessagesOf(owned, {});
    EXPECT_EQ(std::count(names.begin(), names.end(), "WM_CLOSE"), 0)
        << "an owned window goes with its owner";
}

}  // namespace
