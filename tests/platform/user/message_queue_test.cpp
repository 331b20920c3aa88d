// Sending, posting and taking messages: order, filters, WM_QUIT and loops inside loops.
#include "tests/platform/user/window_test_support.h"

namespace {

class MessageQueue : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass();
        // The window is not visible. The log is cleared after creation so the tests see only what
        // they cause.
        window_ = CreateWindowExA(0, kRecordingClass, "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        MessageLog().clear();
    }

    // The user messages the window got, as names.
    std::vector<std::string> UserMessages() {
        // Only messages at or above WM_USER sent to window_ are kept, so system messages in
        // between do not upset the expected lists.
        std::vector<std::string> names;
        for (const Received& r : MessageLog()) {
            if (r.window == window_ && r.message >= WM_USER) {
                names.push_back(MessageName(r.message));
            }
        }
        return names;
    }

    HWND window_ = nullptr;
};

// Failures name the messages: known ones by name, others by their number in hex.
TEST(MessageNames, KnownByNameOthersInHex) {
    struct Case {
        UINT message;
        const char* expected;
    };
    // Unknown numbers come out in upper-case hex padded to at least four digits, as 0x0235 shows,
    // and wider values are printed in full.
    const Case cases[] = {
        {WM_SETTEXT, "WM_SETTEXT"},
        {0x0235, "0x0235"},
        {0xC0DE, "0xC0DE"},
        {0x12345678, "0x12345678"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageName(c.message), c.expected);
    }
}

TEST_F(MessageQueue, SendCallsTheProcedureAtOnceAndPostWaitsForTheLoop) {
    // The override answers WM_USER with wParam plus lParam: 40 + 2 gives 42.
    SetRecordingOverride([](HWND, UINT m, WPARAM w, LPARAM l, LRESULT& r) {
        r = static_cast<LRESULT>(w + l);
        return m == WM_USER;
    });
    // Posted first but handled last: SendMessageA runs the procedure at once, while the posted
    // message waits in the queue until Pump. Pump returns how many messages it handled.
    ASSERT_TRUE(PostMessageA(window_, WM_USER + 1, 0, 0));
    EXPECT_EQ(SendMessageA(window_, WM_USER, 40, 2), 42);
    EXPECT_EQ(UserMessages(), (std::vector<std::string>{"WM_USER"}));
    EXPECT_EQ(headless::Pump(), 1);
    EXPECT_EQ(UserMessages(), (std::vector<std::string>{"WM_USER", "WM_USER+1"}));
}

TEST_F(MessageQueue, PostedMessagesComeOutInOrderWithTheirParameters) {
    for (UINT i = 0; i < 3; ++i) {
        // Each message carries i in wParam and 10 * i in lParam, so the order of retrieval can be
        // checked from its parameters.
        PostMessageA(window_, WM_USER + i, i, static_cast<LPARAM>(10 * i));
    }
    MSG m;
    for (UINT i = 0; i < 3; ++i) {
        ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(m.hwnd, window_);
        EXPECT_EQ(m.message, WM_USER + i);
        EXPECT_EQ(m.wParam, i);
        EXPECT_EQ(m.lParam, static_cast<LPARAM>(10 * i));
    }
    // After three removals the queue is empty.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PeekFiltersAndNoRemove) {
    HWND other = CreateWindowExA(0, kRecordingClass, "o", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
    PostMessageA(other, WM_USER, 0, 0);
    PostMessageA(window_, WM_USER + 1, 0, 0);
    PostMessageA(window_, WM_USER + 2, 0, 0);
    struct Case {
        HWND window;
        UINT first;
        UINT last;
        UINT options;
        UINT expected;  // 0: none
    };
    // The cases run in order on one queue: other has WM_USER, and window_ has +1 and +2. The first
    // three only peek, so the queue is unchanged. The fourth takes other's message, the fifth
    // finds nothing left for other, and the last, with no filter, takes window_'s +1.
    const Case cases[] = {
        {window_, 0, 0, PM_NOREMOVE, WM_USER + 1},
        {nullptr, WM_USER + 2, WM_USER + 2, PM_NOREMOVE, WM_USER + 2},
        {window_, WM_USER + 3, WM_USER + 9, PM_NOREMOVE, 0},
        {other, 0, 0, PM_REMOVE, WM_USER},
        {other, 0, 0, PM_REMOVE, 0},
        {nullptr, 0, 0, PM_REMOVE, WM_USER + 1},
    };
    for (const Case& c : cases) {
        MSG m{};
        BOOL found = PeekMessageA(&m, c.window, c.first, c.last, c.options);
        // Expected value 0 means no message should be found. MessageName(0) only labels the
        // failure.
        EXPECT_EQ(found != FALSE, c.expected != 0) << MessageName(c.expected);
        if (found) {
            EXPECT_EQ(m.message, c.expected);
        }
    }
}

TEST_F(MessageQueue, PostToAWindowThatIsGoneFailsAndItsMessagesGoWithIt) {
    HWND other = CreateWindowExA(0, kRecordingClass, "o", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
    // The message posted before DestroyWindow must be discarded along with the window.
    PostMessageA(other, WM_USER, 0, 0);
    DestroyWindow(other);
    EXPECT_FALSE(PostMessageA(other, WM_USER, 0, 0));
    MSG m;
    // window_ has nothing queued, so a WM_USER found here could only be the destroyed window's.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
}

TEST_F(MessageQueue, QuitComesAfterWhatWasPostedAndEndsGetMessage) {
    // WM_QUIT is posted before WM_USER but comes out after it: quit is taken only when nothing
    // else is queued.
    PostQuitMessage(3);
    PostMessageA(window_, WM_USER, 0, 0);
    MSG m;
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, WM_USER);
    // GetMessageA returns FALSE for WM_QUIT, and wParam carries the code given to PostQuitMessage.
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
    // WM_QUIT passes any filter.
    PostQuitMessage(4);
    EXPECT_TRUE(PeekMessageA(&m, window_, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
}

// A window procedure that runs a loop of its own until WM_USER + 2 arrives, as a modal dialog
// does; messages posted before and during it are handled inside it, in order.
TEST_F(MessageQueue, LoopInsideALoopHandlesTheSameQueue) {
    // On WM_USER the handler posts WM_USER + 3 and then runs its own loop. The guard bounds that
    // loop at 100 messages in case WM_USER + 2 never comes.
    SetRecordingOverride([](HWND w, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m != WM_USER) {
            return false;
        }
        PostMessageA(w, WM_USER + 3, 0, 0);
        MSG inner;
        for (int guard = 0; guard < 100 && GetMessageA(&inner, nullptr, 0, 0); ++guard) {
            if (inner.message == WM_USER + 2) {
                // WM_USER + 2 is taken but never dispatched, so it never appears in the log.
                break;
            }
            DispatchMessageA(&inner);
        }
        return true;
    });
    PostMessageA(window_, WM_USER, 0, 0);
    PostMessageA(window_, WM_USER + 1, 0, 0);
    PostMessageA(window_, WM_USER + 2, 0, 0);
    PostMessageA(window_, WM_USER + 1, 0, 0);
    // Trace: the outer loop takes WM_USER, and the handler queues +3 behind +1, +2, +1. The inner
    // loop dispatches +1 and stops at +2. The outer loop then dispatches the second +1 and then
    // +3, and WM_QUIT ends it.
    PostQuitMessage(0);
    MSG m;
    for (int guard = 0; guard < 100 && GetMessageA(&m, nullptr, 0, 0); ++guard) {
        DispatchMessageA(&m);
    }
    // m holding WM_QUIT shows the outer loop ended through GetMessageA and not through its guard.
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(UserMessages(),
              (std::vector<std::string>{"WM_USER", "WM_USER+1", "WM_USER+1", "WM_USER+3"}))
        << "the inner loop takes WM_USER+1, stops at WM_USER+2; the outer loop goes on";
}

TEST_F(MessageQueue, PumpLeavesQuitForTheLoopThatWaitsForIt) {
    PostMessageA(window_, WM_USER, 0, 0);
    PostQuitMessage(9);
    PostMessageA(window_, WM_USER + 1, 0, 0);
    // Pump handles both user messages, even the one posted after WM_QUIT, and leaves the quit in
    // the queue. The later GetMessageA then returns FALSE with code 9.
    EXPECT_EQ(headless::Pump(), 2);
    MSG m;
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
    EXPECT_EQ(m.wParam, 9u);
}

TEST_F(MessageQueue, TextGoesThroughTheMessagesAndIsCutToTheBuffer) {
    ASSERT_TRUE(SetWindowTextA(window_, "Mailboxes"));
    EXPECT_EQ(GetWindowTextLengthA(window_), 9);
    struct Case {
        int size;
        const char* expected;
        int copied;
    };
    // The size includes the terminating zero. Size 5 copies "Mail" plus the zero, and size 1
    // copies only the zero, so 0 characters are counted.
    for (Case c : {Case{64, "Mailboxes", 9}, Case{5, "Mail", 4}, Case{1, "", 0}}) {
        char buffer[80];
        // Filling the buffer with 'x' first lets the check on buffer[c.size] show that nothing was
        // written past the size given.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        EXPECT_EQ(GetWindowTextA(window_, buffer, c.size), c.copied);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[c.size], 'x') << "nothing written past the buffer";
    }
    // SetWindowTextA went through WM_SETTEXT, which is the first message logged for the window.
    EXPECT_EQ(MessagesOf(window_, {}).front(), "WM_SETTEXT");
}

TEST_F(MessageQueue, WindowDataAndStylesThroughWindowLong) {
    SetWindowLongPtrA(window_, GWLP_USERDATA, 1234);
    EXPECT_EQ(GetWindowLongPtrA(window_, GWLP_USERDATA), 1234);
    // SetWindowLongPtrA returns the old style. A style change sends WM_STYLECHANGING and then
    // WM_STYLECHANGED.
    LONG_PTR old = SetWindowLongPtrA(window_, GWL_STYLE, WS_POPUP | WS_BORDER);
    EXPECT_EQ(static_cast<DWORD>(old), WS_POPUP);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window_, GWL_STYLE)), WS_POPUP | WS_BORDER);
    EXPECT_EQ(MessagesOf(window_),
              (std::vector<std::string>{"WM_STYLECHANGING", "WM_STYLECHANGED"}));

    auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC));
    ASSERT_NE(proc, nullptr);
    // The previous procedure is kept in a static so that the captureless lambda, turned into a
    // plain function pointer by the unary plus, can reach it.
    static WNDPROC s_previous;
    s_previous = proc;
    SetWindowLongPtrA(window_, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                          // The replacement answers WM_USER itself and passes everything else to
                          // the previous procedure.
                          return m == WM_USER ? LRESULT{77}
                                              : CallWindowProcA(s_previous, w, m, wp, lp);
                      }));
    EXPECT_EQ(SendMessageA(window_, WM_USER, 0, 0), 77);
    EXPECT_EQ(SetWindowLongA(window_, GWL_WNDPROC, 0), 0) << "a procedure needs the wide form";
}

}  // namespace
