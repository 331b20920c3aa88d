// The window layer on a real X server of the test's own: an Xvfb per test suite, a fresh
// X11 display and window layer per test, and a second connection to look at the windows as the
// window manager and other programs see them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/x11/x11_driver.h"
#include "platform/user/user.h"
#include "tests/platform/user/window_test_support.h"
#include "tests/support/xvfb_server.h"

// What another client reads of an X window (the window manager's view).
struct PeerView {
    bool overrideRedirect = false;
    bool fixedSize = false;  // minimum size equals maximum size
    int minWidth = 0;
    int minHeight = 0;
    unsigned long transientFor = 0;
    long motifFunctions = -1;  // -1: no Motif hints
    long motifDecorations = -1;
    std::vector<std::string> windowType;
    std::vector<std::string> state;
    std::vector<std::string> allowedActions;  // set by a window manager
    std::string utf8Name;
    std::string latin1Name;
    std::string className;
    // _NET_WM_ICON: width, height and that many ARGB pixels, for each size.
    std::vector<long> icon;
    bool hasIcon = false;
    RECT onScreen{0, 0, 0, 0};  // the X window itself
};

class X11Test : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // The suite's Xvfb, with these options on its command line.
    static void StartServer(const std::vector<std::string>& options);
    void SetUp() override;
    void TearDown() override;

    // Handles messages as a loop would, waiting on the server, until done() or a time limit
    // (real time: the server works at its own pace); done()'s last answer.
    bool PumpUntil(const std::function<bool()>& done, int timeLimitMs = 5000);
    // Lets the server and the layer settle: pumps a little while, whatever comes.
    void Settle(int ms = 150);
    // An xdotool command on the test's server, to its end.
    void Xdotool(const std::vector<std::string>& arguments);

    unsigned long XWindow(HWND window) { return driver_->XWindowOf(window); }
    PeerView Look(HWND window);
    // Sends what a window manager sends when its close box is pressed.
    void PressCloseBox(HWND window);
    // Moves and sizes the X window as a user or window manager would.
    void ConfigureFromOutside(HWND window, const RECT& onScreen);

    static XvfbServer* server_;
    static bool withWindowManager_;
    x11::X11Driver* driver_ = nullptr;
    void* peer_ = nullptr;  // the second connection (an XDisplay*)
};

// The last message of that kind the window got (of the recording windows' log), or null.
const Received* LastReceived(UINT message, HWND window);

// The same, with openbox managing the screen.
class X11WithWindowManagerTest : public X11Test {
protected:
    static void SetUpTestSuite();
};
