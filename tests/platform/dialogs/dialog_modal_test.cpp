// Modal dialogs: the owner is disabled while the dialog's own loop runs, timers and other
// windows go on working inside it, and the owner comes back when EndDialog ends it.
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/user/idle_hook.h"
#include "platform/user/message_box.h"
#include "tests/platform/dialogs/dialog_test_support.h"

namespace {

// Two edits, then OK (low style bits 1, the default) and Cancel.
constexpr DialogItemTemplate kItems[] = {
    {.className = kStubEdit, .id = 11, .rect = {4, 4, 60, 12}, .style = kChildVisible | WS_TABSTOP},
    {.className = kStubEdit,
     .id = 12,
     .rect = {4, 20, 60, 12},
     .style = kChildVisible | WS_TABSTOP},
    {.className = kStubButton,
     .id = IDOK,
     .text = "OK",
     .rect = {70, 4, 40, 14},
     .style = kChildVisible | WS_TABSTOP | 1},
    {.className = kStubButton,
     .id = IDCANCEL,
     .text = "Cancel",
     .rect = {70, 22, 40, 14},
     .style = kChildVisible | WS_TABSTOP},
};

// Not visible in its template: a modal dialog is shown all the same.
constexpr DialogTemplate kModal{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .rect = {20, 20, 120, 50},
    .caption = "Modal",
    .font = {8, "MS Sans Serif"},
    .items = kItems};

// State shared between OwnerProc and the tests; SetUp resets all three.
int g_ownerTimerTicks = 0;
std::vector<UINT> g_ownerIdle;
std::function<void(HWND)> g_onOwnerMessage;

// Counts the owner's timer ticks, hands WM_USER's lParam as a window to the test's callback, and
// records the wParam of each WM_ENTERIDLE.
LRESULT OwnerProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_TIMER) {
        ++g_ownerTimerTicks;
        return 0;
    }
    if (m == WM_USER && g_onOwnerMessage) {
        g_onOwnerMessage(reinterpret_cast<HWND>(lp));
        return 0;
    }
    if (m == WM_ENTERIDLE) {
        g_ownerIdle.push_back(static_cast<UINT>(wp));
        return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

class ModalDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        g_ownerTimerTicks = 0;
        g_ownerIdle.clear();
        g_onOwnerMessage = nullptr;
        WNDCLASSA c{};
        c.lpfnWndProc = OwnerProc;
        c.lpszClassName = "Owner";
        ASSERT_NE(RegisterClassA(&c), 0);
        owner_ = CreateWindowExA(0, "Owner", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 500,
                                 400, nullptr, nullptr, nullptr, nullptr);
        // The owner must be active before any dialog runs, so the tests can check that the
        // activation comes back to it afterwards.
        ASSERT_EQ(GetActiveWindow(), owner_);
    }

    // Runs step each time the dialog's loop waits, until it returns false.
    void WhileWaiting(std::function<bool()> step) {
        // The hook is copied each time it runs, so what it remembers lives outside it.
        auto done = std::make_shared<bool>(false);
        // step keeps being called while it answers true; the first false sets done, and later
        // waits then do nothing.
        SetIdleHook([step, done] {
            if (!*done) {
                *done = !step();
            }
        });
    }

    // Runs kModal modally, owned by owner_. param reaches WM_INITDIALOG, which the recording
    // procedure keeps for InitParam.
    INT_PTR Run(LPARAM param = 0) {
        return DialogBoxIndirectParamA(nullptr, &kModal, owner_, RecordingDialogProc, param);
    }

    HWND owner_ = nullptr;
};

TEST_F(ModalDialog, TheOwnerIsDisabledWhileItRunsAndActiveAgainAfter) {
    std::optional<bool> ownerEnabledInside;
    HWND dialogInside = nullptr;
    // Inside the loop, the hook records the owner's state and the dialog window, then presses
    // Enter, which answers IDOK through the default button.
    WhileWaiting([&] {
        ownerEnabledInside = IsWindowEnabled(owner_) != FALSE;
        dialogInside = headless::FindTopLevel("Modal");
        headless::Key(VK_RETURN);
        return false;
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(ownerEnabledInside, std::optional<bool>(false));
    ASSERT_NE(dialogInside, nullptr);
    EXPECT_FALSE(IsWindow(dialogInside)) << "the dialog is destroyed when the loop ends";
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(GetActiveWindow(), owner_);
}

TEST_F(ModalDialog, ItIsShownActiveWithTheFocusOnTheFirstControl) {
    int focusInside = 0;
    bool visibleInside = false;
    WhileWaiting([&] {
        HWND dialog = headless::FindTopLevel("Modal");
        visibleInside = IsWindowVisible(dialog) && GetActiveWindow() == dialog;
        focusInside = FocusId();
        // Ending from inside the loop with 7 makes Run return 7.
        EndDialog(dialog, 7);
        return false;
    });
    EXPECT_EQ(Run(1234), 7);
    EXPECT_TRUE(visibleInside);
    EXPECT_EQ(focusInside, 11);
    EXPECT_EQ(InitParam(), 1234);
}

TEST_F(ModalDialog, FocusSetByTheProcedureStaysWhenInitDialogAnswersFalse) {
    // The lambda captures nothing, so it converts to a dialog procedure. Answering FALSE to
    // WM_INITDIALOG keeps the focus it set on 12 instead of the first control.
    static auto proc = [](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
        if (message == WM_INITDIALOG) {
            SetFocus(GetDlgItem(dialog, 12));
            return FALSE;
        }
        return RecordingDialogProc(dialog, message, wParam, lParam);
    };
    int focusInside = 0;
    WhileWaiting([&] {
        focusInside = FocusId();
        headless::Key(VK_ESCAPE);
        return false;
    });
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &kModal, owner_, proc, 0), IDCANCEL);
    EXPECT_EQ(focusInside, 12);
}

TEST_F(ModalDialog, OtherWindowsTimersFireInsideItsLoop) {
    // A one-second timer on the owner. The hook answers true until three ticks have arrived, and
    // each wait moves the virtual clock by 1000, so 3000 has passed in all.
    SetTimer(owner_, 1, 1000, nullptr);
    std::uint64_t start = headless::Now();
    WhileWaiting([&] {
        if (g_ownerTimerTicks < 3) {
            return true;  // let the loop wait for the next tick
        }
        EndDialog(headless::FindTopLevel("Modal"), IDOK);
        return false;
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(g_ownerTimerTicks, 3);
    EXPECT_EQ(headless::Now() - start, 3000u) << "the waits moved the virtual clock tick by tick";
    // The first idle notice the owner hears carries MSGF_DIALOGBOX.
    EXPECT_EQ(g_ownerIdle.front(), MSGF_DIALOGBOX) << "the owner hears that the dialog waits";
}

TEST_F(ModalDialog, TheCloseBoxEndsItAsCancel) {
    WhileWaiting([&] {
        SendMessageA(headless::FindTopLevel("Modal"), WM_SYSCOMMAND, SC_CLOSE, 0);
        return false;
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(Commands(), std::vector<int>{IDCANCEL});
}

TEST_F(ModalDialog, AQuitEndsTheLoopAndIsPostedAgainForTheOuterLoop) {
    WhileWaiting([&] {
        // The quit code 3 ends the dialog's loop, so Run answers 0. The owner is enabled again,
        // and WM_QUIT with wParam 3 is waiting in the queue.
        PostQuitMessage(3);
        return false;
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(ModalDialog, ANestedDialogLeavesTheOuterOwnerDisabledUntilTheOuterEnds) {
    std::optional<bool> ownerEnabledAfterInner;
    std::optional<bool> outerEnabledAfterInner;
    // The inner dialog is run from a message, as a command would run it, not from the hook.
    g_onOwnerMessage = [&](HWND outer) {
        EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &kModal, outer, RecordingDialogProc, 0),
                  IDCANCEL);
        ownerEnabledAfterInner = IsWindowEnabled(owner_) != FALSE;
        outerEnabledAfterInner = IsWindowEnabled(outer) != FALSE;
        EndDialog(outer, IDOK);
    };
    HWND outer = nullptr;
    // The first wait takes the outer dialog and posts WM_USER to the owner. A later wait whose
    // active window is not the outer one ends that inner dialog. The hook always answers true, so
    // it keeps running through both loops.
    WhileWaiting([&] {
        if (!outer) {
            outer = GetActiveWindow();
            PostMessageA(owner_, WM_USER, 0, reinterpret_cast<LPARAM>(outer));
        } else if (GetActiveWindow() != outer) {
            EndDialog(GetActiveWindow(), IDCANCEL);  // the inner one
        }
        return true;
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(ownerEnabledAfterInner, std::optional<bool>(false));
    EXPECT_EQ(outerEnabledAfterInner, std::optional<bool>(true));
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(ModalDialog, ABoxOwnedByTheDisabledOwnerGivesTheActivationBackToTheDialog) {
    // As when a timer shows a message box owned by the main window under an open dialog.
    g_onOwnerMessage = [&](HWND) {
        // A system-modal box owned by the owner, which the dialog has disabled.
        MessageBoxA(owner_, "You Have New Mail!", "New mail", MB_OK | MB_SYSTEMMODAL);
    };
    std::optional<bool> dialogActiveAfterBox;
    std::optional<bool> ownerEnabledAfterBox;
    bool posted = false;
    bool boxShown = false;
    // The waits first post WM_USER once. Whenever the box is up they end it with IDOK. On the wait
    // after that they check that the dialog is active again and the owner still disabled, then
    // press Escape.
    WhileWaiting([&] {
        if (HWND box = headless::FindTopLevel("New mail")) {
            boxShown = true;
            EndDialog(box, IDOK);
            return true;
        }
        if (!posted) {
            posted = true;
            PostMessageA(owner_, WM_USER, 0, 0);
            return true;
        }
        dialogActiveAfterBox = GetActiveWindow() == headless::FindTopLevel("Modal");
        ownerEnabledAfterBox = IsWindowEnabled(owner_) != FALSE;
        headless::Key(VK_ESCAPE);  // keys reach the dialog again
        return false;
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(dialogActiveAfterBox, std::optional<bool>(true));
    EXPECT_EQ(ownerEnabledAfterBox, std::optional<bool>(false));
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(ModalDialog, AMissingTemplateAnswersMinusOne) {
    // For an id with no template, the call answers -1 and leaves the owner enabled.
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(9999), owner_, RecordingDialogProc, 0), -1);
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

}  // namespace
