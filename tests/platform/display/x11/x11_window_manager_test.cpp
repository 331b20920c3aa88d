// The window layer under a window manager (openbox): the frame it draws is part of the window
// rectangle, the X window holds exactly the client area, its resizes reach the layer, the
// keyboard focus follows its choice, and an always-on-top window is "above" in its eyes.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/platform/display/x11/x11_test_support.h"
#include "tests/platform/user/window_test_support.h"
// Xlib last: its names would shadow the program's.
#include "platform/display/x11/xlib.h"

namespace {

class X11WindowManager : public X11WithWindowManagerTest {
protected:
    void SetUp() override {
        X11WithWindowManagerTest::SetUp();
        MessageLog().clear();
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
    }

    HWND Show(const char* title, int x, DWORD style = WS_OVERLAPPEDWINDOW, DWORD exStyle = 0) {
        HWND w = CreateWindowExA(exStyle, kRecordingClass, title, style, x, 100, 300, 200, nullptr,
                                 nullptr, nullptr, nullptr);
        ShowWindow(w, SW_SHOW);
        EXPECT_TRUE(PumpUntil([&] { return driver_->HasShown(w); })) << title;
        return w;
    }

    bool KeptOnTop(HWND w) {
        std::vector<std::string> state = Look(w).state;
        return std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end();
    }
};

TEST_F(X11WindowManager, ItsFrameIsPartOfTheWindowRectangle) {
    HWND w = CreateWindowExA(0, kRecordingClass, "Framed", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                             nullptr, nullptr, nullptr, nullptr);
    ShowWindow(w, SW_SHOW);
    // Framed once the window manager has said how large its frame is.
    ASSERT_TRUE(PumpUntil([&] {
        RECT r;
        GetWindowRect(w, &r);
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        return driver_->HasShown(w) && origin.y - r.top > 5 && Look(w).onScreen.top == origin.y;
    }));
    PeerView v = Look(w);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(v.onScreen.left, origin.x) << "the X window holds exactly the client area";
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(v.onScreen.right - v.onScreen.left, client.right);
    EXPECT_EQ(v.onScreen.bottom - v.onScreen.top, client.bottom);

    MessageLog().clear();
    ConfigureFromOutside(w, RECT{200, 220, 600, 520});
    EXPECT_TRUE(PumpUntil([&] {
        RECT now;
        GetClientRect(w, &now);
        return now.right == 400 && now.bottom == 300;
    })) << "the window manager's resize reaches the layer";
    EXPECT_NE(LastReceived(WM_SIZE, w), nullptr);
}

TEST_F(X11WindowManager, KeyboardFocusFollowsItsChoice) {
    HWND first = Show("First", 50);
    HWND second = Show("Second", 400);
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == second; }));
    struct Case {
        const char* name;
        std::string activate;  // the X window xdotool asks the window manager to activate
        HWND active;           // what the layer then has active
    };
    // Another program's window: the layer's windows all go inactive.
    auto* peer = static_cast<XDisplay*>(peer_);
    ::Window other =
        XCreateSimpleWindow(peer, DefaultRootWindow(peer), 300, 400, 200, 150, 0, 0, 0xFFFFFF);
    XMapWindow(peer, other);
    XSync(peer, False);
    const Case cases[] = {
        {"the first window", std::to_string(XWindow(first)), first},
        {"another program's window", std::to_string(other), nullptr},
        {"the second window", std::to_string(XWindow(second)), second},
    };
    for (const Case& c : cases) {
        Xdotool({"windowactivate", "--sync", c.activate});
        EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == c.active; })) << c.name;
        if (c.active) {
            EXPECT_EQ(GetFocus(), c.active) << c.name;
        }
    }
    XDestroyWindow(peer, other);
    XSync(peer, False);
}

TEST_F(X11WindowManager, AlwaysOnTopIsTheAboveState) {
    HWND w = Show("On top", 100);
    ASSERT_FALSE(KeptOnTop(w));
    struct Case {
        HWND after;
        bool above;
    };
    const Case cases[] = {{HWND_TOPMOST, true}, {HWND_NOTOPMOST, false}, {HWND_TOPMOST, true}};
    for (const Case& c : cases) {
        SetWindowPos(w, c.after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        EXPECT_TRUE(PumpUntil([&] { return KeptOnTop(w) == c.above; })) << "above: " << c.above;
    }
}

// A dialog keeps its size: no sizing and no maximizing from the window manager. (Openbox reads
// no Motif functions, so a sizable window without a maximize box can still be maximized here.)
TEST_F(X11WindowManager, ItOffersWhatTheStyleAllows) {
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
        bool resize;
        bool maximize;
    };
    const Case cases[] = {
        {"a main window", WS_OVERLAPPEDWINDOW, 0, true, true},
        {"a dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, false, false},
    };
    auto offers = [](const PeerView& v, const char* action) {
        return std::find(v.allowedActions.begin(), v.allowedActions.end(), action) !=
               v.allowedActions.end();
    };
    for (const Case& c : cases) {
        HWND w = Show(c.name, 100, c.style, c.exStyle);
        ASSERT_TRUE(PumpUntil([&] { return !Look(w).allowedActions.empty(); })) << c.name;
        PeerView v = Look(w);
        EXPECT_EQ(offers(v, "_NET_WM_ACTION_RESIZE"), c.resize) << c.name;
        EXPECT_EQ(offers(v, "_NET_WM_ACTION_MAXIMIZE_HORZ"), c.maximize) << c.name;
        EXPECT_TRUE(offers(v, "_NET_WM_ACTION_CLOSE")) << c.name;
        DestroyWindow(w);
    }
}

}  // namespace
