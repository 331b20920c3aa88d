// The window layer on a real X server: what the window manager is told about each window,
// moves in both directions, the pointer and keys from the server, the capture, the close box
// and the frames a window manager draws.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog_constants.h"
#include "platform/user/idle_hook.h"
#include "platform/user/message_loop.h"
#include "tests/platform/display/x11/x11_test_support.h"
#include "tests/platform/user/window_test_support.h"
// Xlib last: its names would shadow the program's.
#include "platform/display/x11/xlib.h"

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Each 16-bit half is read as SHORT so points left of or above the client origin come out
// negative: a low word of 0xFFF6 gives x = -10, not 65526.
POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

// Joins the wParam of every WM_CHAR the window received, in log order, one byte each. It counts on
// the log being cleared before each case, or earlier typing would be included.
std::string Characters(HWND window) {
    std::string typed;
    for (const Received& r : MessageLog()) {
        if (r.message == WM_CHAR && r.window == window) {
            typed += static_cast<char>(r.wParam);
        }
    }
    return typed;
}

// Ends its dialog only when cancelled.
INT_PTR CancelOnly(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // Returning TRUE lets the dialog manager set the default focus.
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    // Any command but IDOK ends the dialog with its own id, so the close box's IDCANCEL (2) makes
    // DialogBoxIndirectParamA return 2, while the OK button leaves the dialog open.
    if (message == WM_COMMAND && LOWORD(wParam) != IDOK) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

class X11Driver : public X11Test {
protected:
    // The log is cleared so LastReceived and Characters see only this test's messages. The
    // COLOR_WINDOW + 1 brush follows the system-colour brush convention, and CS_DBLCLKS lets the
    // class get double clicks.
    void SetUp() override {
        X11Test::SetUp();
        MessageLog().clear();
        RegisterRecordingClass(CS_DBLCLKS,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
    }

    // With the default rectangle from (100, 100) to (400, 300) the window is 300 by 200.
    HWND Make(DWORD style, DWORD exStyle = 0, HWND owner = nullptr, RECT at = {100, 100, 400, 300},
              const char* title = "W") {
        HWND w = CreateWindowExA(exStyle, kRecordingClass, title, style, at.left, at.top,
                                 at.right - at.left, at.bottom - at.top, owner, nullptr, nullptr,
                                 nullptr);
        // Windows that must not take activation are shown with SW_SHOWNA, so showing them does not
        // activate them.
        ShowWindow(w, (exStyle & WS_EX_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
        // PumpUntil's result is ignored: a window the driver never shows is still returned, and
        // the test's own checks fail later.
        PumpUntil([&] { return driver_->HasShown(w); });
        return w;
    }
};

TEST_F(X11Driver, EachWindowTellsTheWindowManagerWhatItIs) {
    // The title bytes 0xE9 and 0x80 are in the program's code page; at the end of the test they
    // are checked as converted for the window manager.
    HWND main = Make(WS_OVERLAPPEDWINDOW, 0, nullptr, {10, 10, 400, 300}, "Caf\xE9 \x80");
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
        bool owned;
        bool overrideRedirect;
        bool fixedSize;
        bool maximizable;  // the window manager offers to maximize it
        bool undecorated;  // Motif decorations 0
        const char* type;
        bool above;
    };
    const Case cases[] = {
        {"main window", WS_OVERLAPPEDWINDOW, 0, false, false, false, true, false,
         "_NET_WM_WINDOW_TYPE_NORMAL", false},
        {"no maximize box", WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, 0, false, false, false, false,
         false, "_NET_WM_WINDOW_TYPE_NORMAL", false},
        {"dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, true, false, true,
         false, false, "_NET_WM_WINDOW_TYPE_DIALOG", false},
        {"splash", WS_POPUP | WS_BORDER, 0, false, false, true, false, true,
         "_NET_WM_WINDOW_TYPE_SPLASH", false},
        {"popup menu", WS_POPUP | WS_BORDER, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
         false, true, true, false, true, "_NET_WM_WINDOW_TYPE_POPUP_MENU", true},
        {"always on top", WS_OVERLAPPEDWINDOW, WS_EX_TOPMOST, false, false, false, true, false,
         "_NET_WM_WINDOW_TYPE_NORMAL", true},
    };
    for (const Case& c : cases) {
        // Only owned cases get the main window as owner, which is what transientFor is checked
        // against.
        HWND w = Make(c.style, c.exStyle, c.owned ? main : nullptr);
        PeerView v = Look(w);
        EXPECT_EQ(v.overrideRedirect, c.overrideRedirect) << c.name;
        EXPECT_EQ(v.fixedSize, c.fixedSize) << c.name;
        EXPECT_EQ(v.motifDecorations == 0, c.undecorated) << c.name;
        constexpr long kMotifMaximize = 16;  // in the functions the window manager offers
        EXPECT_EQ((v.motifFunctions & kMotifMaximize) != 0, c.maximizable) << c.name;
        // An owner becomes the transient-for hint as its X window; an unowned window has 0 there.
        EXPECT_EQ(v.transientFor, c.owned ? XWindow(main) : 0ul) << c.name;
        EXPECT_TRUE(Has(v.windowType, c.type)) << c.name;
        EXPECT_EQ(Has(v.state, "_NET_WM_STATE_ABOVE"), c.above) << c.name;
        EXPECT_EQ(v.className, "boxpeek") << c.name;
        // A fixed-size window reports its current width as its minimum: Make's default rectangle
        // spans 100 to 400, so 300.
        if (c.fixedSize) {
            EXPECT_EQ(v.minWidth, 300) << c.name << ": the window's own size, not resizable";
        }
        // Each case's window is destroyed before the next one is made.
        DestroyWindow(w);
    }
    PeerView v = Look(main);
    EXPECT_EQ(v.utf8Name, "Caf\xC3\xA9 \xE2\x82\xAC") << "UTF-8 from the code page";
    EXPECT_EQ(v.latin1Name, "Caf\xE9 ?") << "Latin-1 has no euro sign";
}

TEST_F(X11Driver, ModalBoxesAreTransientFixedAndTheirCloseBoxCancels) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW, 0, nullptr, {10, 10, 500, 400}, "Owner");
    // Wakes the modal loops now and then, so their idle hook runs even when the server is quiet.
    SetTimer(owner, 1, 50, nullptr);
    static const DialogItemTemplate items[] = {{.className = "BUTTON",
                                                .id = IDOK,
                                                .text = "OK",
                                                .rect = {10, 40, 50, 14},
                                                .style = WS_CHILD | WS_VISIBLE}};
    static const DialogTemplate dialog{
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .rect = {0, 0, 160, 70},
        .caption = "A dialog",
        .font = {8, "MS Sans Serif"},
        .items = items};
    struct Case {
        const char* caption;
        std::function<INT_PTR()> run;
    };
    const Case cases[] = {
        {"A message box",
         [&] { return INT_PTR{MessageBoxA(owner, "Go on?", "A message box", MB_OKCANCEL)}; }},
        {"A dialog",
         [&] { return DialogBoxIndirectParamA(nullptr, &dialog, owner, CancelOnly, 0); }},
    };
    for (const Case& c : cases) {
        // Kept outside the hook, which is copied on each run.
        PeerView seen;
        bool pressed = false;
        // Each box gets five seconds from the start of its case to be shown.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The hook runs from the modal loop's idle time. It finds the box by its caption, and
        // pressed makes it act at most once.
        SetIdleHook([&] {
            HWND box = FindWindowA(nullptr, c.caption);
            if (!box || pressed) {
                return;
            }
            // Look runs only once the driver has shown the box, so the view holds what the mapped
            // window told the window manager.
            if (driver_->HasShown(box)) {
                seen = Look(box);
                pressed = true;
                PressCloseBox(box);
            } else if (std::chrono::steady_clock::now() > deadline) {
                pressed = true;
                PostMessageA(box, WM_COMMAND, IDOK, 0);  // ends it, and the test fails
            }
        });
        // This blocks in the box's own modal loop until the box ends.
        INT_PTR result = c.run();
        // The hook captures seen, pressed and deadline, which end with this iteration, so it is
        // removed before any later loop can call it.
        SetIdleHook({});
        EXPECT_EQ(result, IDCANCEL) << c.caption << ": the close box cancels";
        EXPECT_EQ(seen.transientFor, XWindow(owner)) << c.caption;
        EXPECT_TRUE(seen.fixedSize) << c.caption << ": not resizable";
        EXPECT_TRUE(Has(seen.windowType, "_NET_WM_WINDOW_TYPE_DIALOG")) << c.caption;
    }
}

TEST_F(X11Driver, MovesGoBothWays) {
    HWND w = Make(WS_OVERLAPPEDWINDOW);
    // Moving to (120, 130) with width 320 puts the right edge at 440.
    MoveWindow(w, 120, 130, 320, 210, TRUE);
    Settle();
    PeerView v = Look(w);
    EXPECT_EQ(v.onScreen.left, 120);
    EXPECT_EQ(v.onScreen.top, 130);
    EXPECT_EQ(v.onScreen.right, 440) << "without a window manager the layer draws the frame";

    MessageLog().clear();
    // The window is resized as a window manager would do it. The test then waits for WM_SIZE,
    // which shows the change has reached the program.
    ConfigureFromOutside(w, RECT{50, 60, 450, 360});
    EXPECT_TRUE(PumpUntil([&] { return LastReceived(WM_SIZE, w) != nullptr; }));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.bottom, 360);
    RECT client;
    GetClientRect(w, &client);
    RECT adjusted = client;
    // The client area grown back by the same style should be the outside width 450 - 50 = 400.
    AdjustWindowRect(&adjusted, WS_OVERLAPPEDWINDOW, FALSE);
    EXPECT_EQ(adjusted.right - adjusted.left, 400) << "the client area follows the new size";
    const Received* size = LastReceived(WM_SIZE, w);
    ASSERT_NE(size, nullptr);
    // The low word of WM_SIZE's lParam is the client width.
    EXPECT_EQ(LOWORD(size->lParam), client.right);
    EXPECT_NE(LastReceived(WM_MOVE, w), nullptr);
}

TEST_F(X11Driver, PointerAndWheelFromTheServer) {
    HWND w = Make(WS_OVERLAPPEDWINDOW);
    POINT at{200, 200};
    // Client coordinates are worked out before the click, from the window's place.
    POINT client = at;
    ScreenToClient(w, &client);
    Xdotool({"mousemove", "200", "200", "click", "1"});
    ASSERT_TRUE(PumpUntil([&] { return LastReceived(WM_LBUTTONUP, w) != nullptr; }));
    POINT down = PointOf(LastReceived(WM_LBUTTONDOWN, w)->lParam);
    EXPECT_EQ(down.x, client.x);
    EXPECT_EQ(down.y, client.y);

    // Focus is set because the wheel is expected to reach the focused window.
    SetFocus(w);
    // X button 5 is one wheel notch down, which should arrive as -120.
    Xdotool({"click", "5"});
    ASSERT_TRUE(PumpUntil([&] { return LastReceived(WM_MOUSEWHEEL, w) != nullptr; }));
    EXPECT_EQ(static_cast<SHORT>(HIWORD(LastReceived(WM_MOUSEWHEEL, w)->wParam)), -120)
        << "toward the user";
}

TEST_F(X11Driver, KeysTypeCharacters) {
    HWND w = Make(WS_OVERLAPPEDWINDOW);
    SetFocus(w);
    struct Case {
        std::vector<std::string> xdotool;
        std::string typed;
    };
    const Case cases[] = {
        {{"type", "--delay", "20", "Hi, Bob!"}, "Hi, Bob!"},
        {{"key", "ctrl+c"}, "\x03"},
        {{"key", "Return"}, "\r"},
        {{"key", "Caps_Lock", "a", "Caps_Lock", "a"}, "Aa"},
    };
    for (const Case& c : cases) {
        MessageLog().clear();
        Xdotool(c.xdotool);
        // The wait is for at least as many characters as expected, and the settle then gives extra
        // characters time to show in the comparison.
        PumpUntil([&] { return Characters(w).size() >= c.typed.size(); });
        Settle(50);
        // The last xdotool argument names the case in the failure message.
        EXPECT_EQ(Characters(w), c.typed) << c.xdotool.back();
    }
}

TEST_F(X11Driver, LockKeysFollowTheServerAlsoWhenToggledElsewhere) {
    HWND w = Make(WS_OVERLAPPEDWINDOW, 0, nullptr, {100, 100, 400, 300});
    auto* peer = static_cast<XDisplay*>(peer_);
    struct Case {
        const char* key;
        int virtualKey;
        // This server's keyboard has no key that lights Scroll Lock: another program (a
        // keyboard tool) lights it.
        bool byLight;
    };
    const Case cases[] = {{"Caps_Lock", VK_CAPITAL, false},
                          {"Num_Lock", VK_NUMLOCK, false},
                          {"Scroll Lock", VK_SCROLL, true}};
    // Each toggle moves the pointer 10 pixels further, from 160 to 210. Every move is a real
    // motion that stays inside the window, which spans 100 to 400.
    int x = 150;
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            if (c.byLight) {
                // The Scroll Lock indicator is set by its name atom, with no key event at all.
                XkbSetNamedIndicator(peer, XInternAtom(peer, c.key, False), True, on, False,
                                     nullptr);
                XSync(peer, False);
            } else {
                // Toggled while no window has the keyboard: the program sees no key of it.
                XSetInputFocus(peer, None, RevertToNone, CurrentTime);
                XSync(peer, False);
                Xdotool({"key", c.key});
            }
            // The next pointer motion carries the server's state.
            x += 10;
            Xdotool({"mousemove", std::to_string(x), "200"});
            // The low bit of GetKeyState is the toggle state.
            EXPECT_TRUE(PumpUntil([&] { return ((GetKeyState(c.virtualKey) & 1) != 0) == on; }))
                << c.key << (on ? " on" : " off");
        }
    }
    DestroyWindow(w);
}

TEST_F(X11Driver, TheCaptureTakesThePointerEverywhere) {
    // The window spans (0, 0) to (200, 150), so (900, 700) is far outside it.
    HWND w = Make(WS_OVERLAPPEDWINDOW, 0, nullptr, {0, 0, 200, 150});
    SetCapture(w);
    Xdotool({"mousemove", "900", "700", "click", "1"});
    ASSERT_TRUE(PumpUntil([&] { return LastReceived(WM_LBUTTONUP, w) != nullptr; }))
        << "a press far outside every window of the program";
    POINT expected{900, 700};
    // The expected client point lies outside the client area. It is still where the captured press
    // must report it.
    ScreenToClient(w, &expected);
    EXPECT_EQ(PointOf(LastReceived(WM_LBUTTONDOWN, w)->lParam).x, expected.x);

    // After the release, a click at the same spot must no longer reach the program.
    ReleaseCapture();
    MessageLog().clear();
    Xdotool({"click", "1"});
    Settle();
    EXPECT_EQ(LastReceived(WM_LBUTTONDOWN, w), nullptr)
        << "released: the click is not the program's";
}

TEST_F(X11Driver, TheWindowManagersCloseBoxClosesUnlessDisabled) {
    HWND disabled = Make(WS_OVERLAPPEDWINDOW);
    // A disabled window is expected to ignore the close box.
    EnableWindow(disabled, FALSE);
    HWND closable = Make(WS_OVERLAPPEDWINDOW);
    PressCloseBox(disabled);
    PressCloseBox(closable);
    // The closable window is waited for first, and then the test settles. This gives the disabled
    // window as long a chance to close before it is checked.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(closable); }));
    Settle();
    EXPECT_TRUE(IsWindow(disabled));
}

}  // namespace
