// The pointer from a real X server, moved and clicked by xdotool: leaving and entering the
// program's windows, and double-clicks told by the time and the distance between the presses
// as the user made them, however late the program reads them.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/button_styles.h"
#include "tests/platform/display/x11/x11_test_support.h"

namespace {

constexpr int kButtonId = 7;

std::string Text(LONG value) {
    return std::to_string(value);
}

class X11Pointer : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        MessageLog().clear();
        RegisterRecordingClass(CS_DBLCLKS,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
        top_ = CreateWindowExA(0, kRecordingClass, "Pointer", WS_OVERLAPPEDWINDOW, 100, 100, 400,
                               300, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(top_, SW_SHOW);
        ASSERT_TRUE(PumpUntil([&] { return driver_->HasShown(top_); }));
    }

    // A point of the top-level window's client area, on the screen.
    POINT OnClient(LONG x, LONG y) {
        POINT p{x, y};
        ClientToScreen(top_, &p);
        return p;
    }

    // Keeps the layer from reading the server a while, as a program busy drawing would.
    static void Busy(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    HWND top_ = nullptr;
};

bool Pushed(HWND button) {
    return (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

bool Clicked(HWND parent) {
    for (const Received& r : MessageLog()) {
        if (r.window == parent && r.message == WM_COMMAND && LOWORD(r.wParam) == kButtonId &&
            HIWORD(r.wParam) == BN_CLICKED) {
            return true;
        }
    }
    return false;
}

TEST_F(X11Pointer, LeavingThePushedButtonLetsItUp) {
    HWND button =
        CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 100, 30,
                        top_, reinterpret_cast<HMENU>(kButtonId), nullptr, nullptr);
    POINT on = OnClient(70, 35);
    Xdotool({"mousemove", Text(on.x), Text(on.y), "mousedown", "1"});
    ASSERT_TRUE(PumpUntil([&] { return Pushed(button); }));
    struct Step {
        const char* where;
        POINT to;
        bool pushed;
    };
    const Step steps[] = {
        {"off the button, on its window", OnClient(300, 200), false},
        {"back on the button", on, true},
        {"off every window of the program", POINT{900, 700}, false},
        {"back again", on, true},
        {"out once more", POINT{900, 700}, false},
    };
    for (const Step& s : steps) {
        Xdotool({"mousemove", Text(s.to.x), Text(s.to.y)});
        EXPECT_TRUE(PumpUntil([&] { return Pushed(button) == s.pushed; })) << s.where;
    }
    Xdotool({"mouseup", "1"});
    Settle();
    EXPECT_FALSE(Pushed(button));
    EXPECT_FALSE(Clicked(top_)) << "let go outside the button: no click";
}

TEST_F(X11Pointer, ThePointerLeavingTheProgramIsKnown) {
    POINT inside = OnClient(50, 50);
    Xdotool({"mousemove", Text(inside.x), Text(inside.y)});
    POINT at{};
    ASSERT_TRUE(PumpUntil([&] { return GetCursorPos(&at) && at.x == inside.x; }));
    Xdotool({"mousemove", "900", "700"});
    EXPECT_TRUE(PumpUntil([&] { return GetCursorPos(&at) && at.x == 900 && at.y == 700; }))
        << "still at " << at.x << "," << at.y;
    EXPECT_EQ(WindowFromPoint(at), nullptr);
}

TEST_F(X11Pointer, DoubleClicksByWhenAndWhereThePressesWere) {
    const int late = static_cast<int>(GetDoubleClickTime()) + 300;
    const LONG near = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
    struct Case {
        const char* name;
        LONG secondX;           // the second press, right of the first by this much
        int pauseMs;            // between the presses
        bool readBetween;       // the layer reads the first press before the second is made
        int busyAfterSecondMs;  // then the layer reads nothing for this long
        bool doubleClick;
    };
    const Case cases[] = {
        {"quick, in one place", 0, 100, false, 0, true},
        {"quick, read late", 0, 250, true, late, true},
        {"slow, read together", 0, late, false, 0, false},
        {"quick, near", near, 100, false, 0, true},
        {"quick, too far", near + 1, 100, false, 0, false},
    };
    LONG x = 40;
    for (const Case& c : cases) {
        MessageLog().clear();
        x += 60;  // a fresh place, so no press pairs with the last case's
        POINT first = OnClient(x, 100);
        // One xdotool for both presses, so the pause between them is the one asked for.
        ChildProcess clicks;
        ASSERT_TRUE(clicks.Start("/usr/bin/xdotool",
                                 {"xdotool", "mousemove", Text(first.x), Text(first.y), "click",
                                  "1", "sleep", std::to_string(c.pauseMs / 1000.0), "mousemove",
                                  Text(first.x + c.secondX), Text(first.y), "click", "1"},
                                 {"DISPLAY=" + server_->Name()}));
        if (c.readBetween) {
            EXPECT_TRUE(PumpUntil([&] { return LastReceived(WM_LBUTTONUP, top_) != nullptr; }))
                << c.name;
        }
        EXPECT_EQ(clicks.Wait(5000), 0) << c.name;
        Busy(c.busyAfterSecondMs);
        int ups = 0;
        PumpUntil([&] {
            ups = 0;
            for (const Received& r : MessageLog()) {
                ups += r.window == top_ && r.message == WM_LBUTTONUP;
            }
            return ups == 2;
        });
        EXPECT_EQ(ups, 2) << c.name;
        EXPECT_EQ(LastReceived(WM_LBUTTONDBLCLK, top_) != nullptr, c.doubleClick) << c.name;
    }
}

}  // namespace
