// The window layer under a window manager (openbox): the frame it draws is part of the window
// rectangle, the X window holds exactly the client area, and its resizes reach the layer.
#include "platform/gdi/gdi.h"
#include "tests/platform/display/x11/x11_test_support.h"
#include "tests/platform/user/window_test_support.h"

namespace {

class X11WindowManager : public X11WithWindowManagerTest {
protected:
    void SetUp() override {
        X11WithWindowManagerTest::SetUp();
        MessageLog().clear();
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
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

}  // namespace
