// What a start-up picture asks of the window layer: a topmost pop-up centred on the screen
// that holds the mouse capture and closes on a timer or on the first press, while the main
// window opens beside it and works.
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/window_test_support.h"

namespace {

constexpr UINT_PTR kSplashTimer = 1;

// The picture window: closes itself on its timer or a left press, giving up the capture.
bool SplashBehaviour(HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (GetWindowLongPtrA(w, GWLP_USERDATA) != 1) {
        return false;
    }
    r = 0;
    if (m == WM_TIMER || m == WM_LBUTTONDOWN) {
        KillTimer(w, kSplashTimer);
        ReleaseCapture();
        DestroyWindow(w);
        return true;
    }
    return false;
}

class Splash : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1)));
        SetRecordingOverride(SplashBehaviour);
    }

    // Made as the picture's set-up does it: topmost without moving, then centred with the
    // desktop's rectangle, then its timer and the capture.
    HWND ShowSplash(int width, int height) {
        HWND w = CreateWindowExA(0, kRecordingClass, "", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0,
                                 width, height, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(w, GWLP_USERDATA, 1);
        SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        RECT mine;
        RECT desktop;
        GetWindowRect(w, &mine);
        GetWindowRect(GetDesktopWindow(), &desktop);
        int x = (desktop.right - desktop.left - (mine.right - mine.left)) / 2;
        int y = (desktop.bottom - desktop.top - (mine.bottom - mine.top)) / 2;
        SetWindowPos(w, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE);
        SetTimer(w, kSplashTimer, 7000, nullptr);
        SetCapture(w);
        return w;
    }
};

TEST_F(Splash, GoesAwaySevenSecondsLaterWithoutInput) {
    HWND splash = ShowSplash(405, 182);
    HWND main = MakeTopLevel("QUAYLINE-9 Box-Peek", RECT{0, 0, 600, 400});
    headless::RunFor(6999);
    EXPECT_TRUE(IsWindow(splash));
    headless::RunFor(1);
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(IsWindow(main));
}

TEST_F(Splash, StaysAboveTheMainWindowShownAfterIt) {
    HWND splash = ShowSplash(405, 182);
    RECT r;
    GetWindowRect(splash, &r);
    EXPECT_EQ(r.left, (1024 - 405) / 2);
    EXPECT_EQ(r.top, (768 - 182) / 2);
    HWND main = MakeTopLevel("QUAYLINE-9 Box-Peek", RECT{100, 100, 900, 700});
    headless::Pump();
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetTopWindow(nullptr), splash);
    EXPECT_EQ(headless::ScreenPixel(POINT{512, 384}),
              PixelFromColorRef(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(headless::ScreenPixel(POINT{r.left, r.top}), 0u) << "its thin black border";
}

TEST_F(Splash, PressAnywhereClosesItAndReachesNoOtherWindow) {
    HWND splash = ShowSplash(405, 182);
    HWND main = MakeTopLevel("QUAYLINE-9 Box-Peek", RECT{100, 100, 900, 700});
    headless::Pump();
    MessageLog().clear();
    headless::Click(POINT{150, 150});  // over the main window, outside the picture
    headless::Pump();
    EXPECT_FALSE(IsWindow(splash));
    for (const Received& m : MessageLog()) {
        EXPECT_FALSE(m.window == main && m.message == WM_LBUTTONDOWN)
            << "the press went to the picture only";
    }
    // The release comes after the picture is gone, so it goes where the pointer is.
    headless::AdvanceClock(1000);
    MessageLog().clear();
    headless::Click(POINT{150, 150});
    headless::Pump();
    EXPECT_EQ(MessagesOf(main, {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE}),
              (std::vector<std::string>{"WM_LBUTTONDOWN", "WM_LBUTTONUP"}))
        << "afterwards the main window works";
}

TEST_F(Splash, OnAScreenSmallerThanThePictureItSitsPartlyOffScreen) {
    headless::ResetPlatform(SIZE{320, 200});
    RegisterRecordingClass();
    SetRecordingOverride(SplashBehaviour);
    HWND splash = ShowSplash(405, 182);
    RECT r;
    GetWindowRect(splash, &r);
    EXPECT_EQ(r.left, -42) << "(320 - 405) / 2, truncated toward zero";
    EXPECT_EQ(r.top, 9);
}

}  // namespace
