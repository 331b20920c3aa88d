// The headless script: the idle hook inside nested loops and across runs, windows by caption,
// the clipboard.
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "tests/platform/user/window_test_support.h"

namespace {

// This flag is true only while ModalUntilClicked's inner loop runs, so an idle hook can tell the
// nested loop from the outer one.
bool g_insideModal = false;

// WM_USER runs a loop of its own, as a modal dialog does, until the window gets a click.
bool ModalUntilClicked(HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_USER) {
        return false;
    }
    g_insideModal = true;
    r = 0;
    MSG inner;
    // The guard stops the loop after 1000 messages, and a zero from GetMessageA (WM_QUIT) also
    // ends it. In both cases r stays 0.
    for (int guard = 0; guard < 1000 && GetMessageA(&inner, nullptr, 0, 0); ++guard) {
        TranslateMessage(&inner);
        DispatchMessageA(&inner);
        // Only a left-button release on this window ends the loop, with result 1. It is dispatched
        // before the check, like every other message.
        if (inner.hwnd == w && inner.message == WM_LBUTTONUP) {
            r = 1;
            break;
        }
    }
    g_insideModal = false;
    return true;
}

class HeadlessScript : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass();
    }
};

TEST_F(HeadlessScript, IdleHookActsInsideANestedLoop) {
    SetRecordingOverride(ModalUntilClicked);
    HWND w = CreateWindowExA(0, kRecordingClass, "Modal", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100,
                             nullptr, nullptr, nullptr, nullptr);
    int runsInside = 0;
    // runsInside grows on each idle run inside the nested loop, and the click is made on the first
    // one. The expected count of 1 shows the click ends the loop before it idles there again.
    headless::SetIdleHook([&] {
        if (g_insideModal && ++runsInside == 1) {
            // (50, 50) lies inside the 100 by 100 popup at the screen origin, so the press and
            // release reach w.
            headless::Click(POINT{50, 50});  // as a test answers a message box
        }
    });
    EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 1);
    EXPECT_EQ(runsInside, 1);
    // Clearing the hook keeps it from running in later tests with references to this test's
    // finished locals.
    headless::SetIdleHook(nullptr);
}

TEST_F(HeadlessScript, IdleHookThatDoesNothingStillEndsInStalledNotAHang) {
    int hookRuns = 0;
    headless::SetIdleHook([&] { ++hookRuns; });
    MSG m;
    // With an empty queue and a hook that posts nothing, GetMessageA runs the hook once and then
    // throws headless::Stalled instead of blocking.
    EXPECT_THROW(GetMessageA(&m, nullptr, 0, 0), headless::Stalled);
    EXPECT_EQ(hookRuns, 1);
    headless::SetIdleHook(nullptr);
}

// The hook that runs is the one set, not a copy of it: what it changes in itself lasts from
// one run to the next.
TEST_F(HeadlessScript, IdleHookKeepsWhatItChangesInItselfBetweenRuns) {
    HWND w = CreateWindowExA(0, kRecordingClass, "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    // runs lives inside the lambda, and mutable lets each run increment it. Seeing 1, 2, 3 shows
    // that the stored hook keeps its own state from one run to the next.
    headless::SetIdleHook([w, runs = WPARAM{0}]() mutable { PostMessageA(w, WM_USER, ++runs, 0); });
    std::vector<WPARAM> seen;
    MSG m;
    for (int i = 0; i < 3; ++i) {
        // Each wait finds the queue empty and runs the hook, which posts the next WM_USER for this
        // call to return.
        ASSERT_TRUE(GetMessageA(&m, w, WM_USER, WM_USER));
        seen.push_back(m.wParam);
    }
    EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2, 3}));
    headless::SetIdleHook(nullptr);
}

// A hook may replace or clear itself while it runs and still use what it holds until it
// returns; the next run is the new hook's, or none.
TEST_F(HeadlessScript, IdleHookMayReplaceOrClearItselfWhileItRuns) {
    HWND w = CreateWindowExA(0, kRecordingClass, "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    struct Case {
        const char* name;
        bool replace;
        std::vector<std::string> expected;
    };
    const std::string held(48, 'h');  // long enough to live on the heap
    const Case cases[] = {
        {"replaces itself", true, {held, "second"}},
        {"clears itself", false, {held}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        // own is a copy of held that lives inside the hook. The hook replaces or clears itself
        // before using own, so the test shows its captures stay valid until it returns.
        headless::SetIdleHook([&log, w, replace = c.replace, own = held] {
            if (replace) {
                headless::SetIdleHook([&log, w] {
                    log.push_back("second");
                    PostMessageA(w, WM_USER, 0, 0);
                });
            } else {
                headless::SetIdleHook(nullptr);
            }
            log.push_back(own);
            PostMessageA(w, WM_USER, 0, 0);
        });
        MSG m;
        // The first wait runs the first hook, which posts one message. In the replace case, the
        // second wait runs the new hook; in the clear case no hook is left, so the wait stalls.
        ASSERT_TRUE(GetMessageA(&m, w, WM_USER, WM_USER));
        if (c.replace) {
            ASSERT_TRUE(GetMessageA(&m, w, WM_USER, WM_USER));
        } else {
            EXPECT_THROW(GetMessageA(&m, w, WM_USER, WM_USER), headless::Stalled);
        }
        EXPECT_EQ(log, c.expected);
        headless::SetIdleHook(nullptr);
    }
}

TEST_F(HeadlessScript, TopLevelWindowsAreFoundByCaption) {
    HWND main = MakeTopLevel("QUAYLINE-9 Box-Peek", RECT{0, 0, 300, 200});
    HWND hidden = CreateWindowExA(0, kRecordingClass, "Hidden", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, nullptr, nullptr);
    EXPECT_EQ(headless::FindTopLevel("QUAYLINE-9 Box-Peek"), main);
    EXPECT_EQ(headless::FindTopLevel("Hidden"), nullptr) << "only windows on the screen";
    EXPECT_EQ(headless::FindTopLevel("QUAYLINE-9"), nullptr) << "the whole caption";
    EXPECT_EQ(FindWindowA(nullptr, "hidden"), hidden) << "FindWindow compares without case";
    SetWindowTextA(main, "Renamed");
    EXPECT_EQ(headless::WindowText(main), "Renamed");
    // Driver().Find returns the display's record of the window, whose title follows
    // SetWindowTextA.
    EXPECT_EQ(headless::Driver().Find(main)->title, "Renamed") << "the display shows the caption";
}

TEST_F(HeadlessScript, ClipboardHoldsWhatTheScriptPutThere) {
    headless::SetClipboardText("pop.example.com");
    EXPECT_EQ(headless::ClipboardText(), "pop.example.com");
    // The display sees the same text, so the script and the display share one clipboard.
    EXPECT_EQ(Display().ClipboardText(), "pop.example.com");
}

TEST_F(HeadlessScript, DragPressesMovesAndReleasesWithTheButtonHeld) {
    HWND w = CreateWindowExA(0, kRecordingClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr,
                             nullptr, nullptr, nullptr);
    // Capture sends the drag's mouse messages to w.
    SetCapture(w);
    // Four steps give the expected log: a move to the start with no button held, the press, four
    // moves with the button held, and the release.
    headless::Drag(POINT{10, 10}, POINT{110, 50}, 4);
    headless::Pump();
    std::vector<std::pair<std::string, WPARAM>> seen;
    for (const Received& r : MessageLog()) {
        if (r.message >= WM_MOUSEFIRST && r.message <= WM_MOUSELAST) {
            // Only the left-button bit of wParam is kept, so other key flags do not affect the
            // comparison.
            seen.emplace_back(MessageName(r.message), r.wParam & MK_LBUTTON);
        }
    }
    std::vector<std::pair<std::string, WPARAM>> expected{
        {"WM_MOUSEMOVE", 0},          {"WM_LBUTTONDOWN", MK_LBUTTON}, {"WM_MOUSEMOVE", MK_LBUTTON},
        {"WM_MOUSEMOVE", MK_LBUTTON}, {"WM_MOUSEMOVE", MK_LBUTTON},   {"WM_MOUSEMOVE", MK_LBUTTON},
        {"WM_LBUTTONUP", 0}};
    EXPECT_EQ(seen, expected);
    POINT at;
    GetCursorPos(&at);
    // The cursor is left at the drag's end point, (110, 50).
    EXPECT_EQ(at.x, 110);
    EXPECT_EQ(at.y, 50);
}

}  // namespace
