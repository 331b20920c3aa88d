// The ways a program on a real display is told to end from outside: SIGTERM, SIGINT, SIGHUP
// and the X server going away. Each ends the message loop the normal way: the main window is
// closed as its user would close it, then the loop ends.
#include <csignal>
#include <functional>

#include <chrono>

#include "platform/gdi/gdi.h"
#include "tests/platform/display/x11/x11_test_support.h"
// Xlib last: its names would shadow the program's.
#include "platform/display/x11/xlib.h"

namespace {

constexpr UINT_PTR kTickTimer = 1;

class X11Endings : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        MessageLog().clear();
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
    }

    // Runs a message loop of the program's kind until it ends or a time limit passes; cause
    // runs at the first timer tick, inside the loop. Whether the loop ended.
    bool RunLoopEndedBy(const std::function<void()>& cause) {
        HWND w = CreateWindowExA(0, kRecordingClass, "Main", WS_OVERLAPPEDWINDOW, 100, 100, 300,
                                 200, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(w, SW_SHOW);
        SetTimer(w, kTickTimer, 50, nullptr);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool caused = false;
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && !caused) {
                caused = true;
                cause();
            }
            DispatchMessageA(&msg);
            if (std::chrono::steady_clock::now() > deadline) {
                return false;  // the timer keeps this check coming
            }
        }
        EXPECT_NE(LastReceived(WM_CLOSE, w), nullptr) << "closed as its user would close it";
        EXPECT_FALSE(IsWindow(w));
        return true;
    }
};

TEST_F(X11Endings, SignalsEndTheLoopNormally) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        MessageLog().clear();
        EXPECT_TRUE(RunLoopEndedBy([signal] { std::raise(signal); })) << "signal " << signal;
    }
}

// Its own server, which it ends.
class X11LostDisplay : public X11Endings {};

TEST_F(X11LostDisplay, LosingTheServerEndsTheLoopNormally) {
    // The test's own connection would take the program down with it when the server goes.
    XCloseDisplay(static_cast<XDisplay*>(peer_));
    peer_ = nullptr;
    EXPECT_TRUE(RunLoopEndedBy([this] { server_->Kill(); }));
}

}  // namespace
