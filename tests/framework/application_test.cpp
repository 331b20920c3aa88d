// The application's run: BuildMainWindow, the show command, the loop and its filter hook, the
// close query over the main window's children, main-window messages offered to the
// application, and failures thrown as xmsg.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "classlib/xmsg.h"
#include "framework/application.h"
#include "framework/control.h"
#include "framework/controls.h"
#include "framework/dialog.h"
#include "framework/frame_window.h"
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Private message ids the frame records; the third is the one the filter hook keeps from dispatch.
constexpr UINT kQueued = WM_USER + 5;
constexpr UINT kSent = WM_USER + 6;
constexpr UINT kSwallowed = WM_USER + 7;

class TRefusingChild : public TWindow {
public:
    TRefusingChild(TWindow* parent, bool* refuse) : TWindow(parent), refuse_(refuse) {}
    // Refuses to close while the shared flag is set, so the close query over the main window's
    // children fails.
    bool CanClose() override { return !*refuse_; }

private:
    bool* refuse_;
};

class TRecordingFrame : public TFrameWindow {
public:
    TRecordingFrame(std::vector<UINT>* dispatched)
        : TFrameWindow(nullptr, "Main", nullptr), dispatched_(dispatched) {}
    DECLARE_RESPONSE_TABLE(TRecordingFrame);

    // Records the wParam, so the order of dispatch can be compared.
    LRESULT EvPrivate(WPARAM wParam, LPARAM) {
        dispatched_->push_back(static_cast<UINT>(wParam));
        return 0;
    }

private:
    std::vector<UINT>* dispatched_;
};
DEFINE_RESPONSE_TABLE(TRecordingFrame, TFrameWindow, EV_MESSAGE(kQueued, EvPrivate),
                      EV_MESSAGE(kSent, EvPrivate), EV_MESSAGE(kSwallowed, EvPrivate));

// Builds a frame with one refusing child, records what the filter hook sees, and counts builds.
class TTestApp : public TApplication {
public:
    TTestApp() : TApplication("Test App") {}
    DECLARE_RESPONSE_TABLE(TTestApp);

    std::vector<UINT> filtered;    // the messages the filter hook saw
    std::vector<UINT> dispatched;  // wParams of the private messages the frame handled
    std::vector<UINT> ticks;
    bool refuse = false;
    int builds = 0;

    // Kills the timer and posts a close, so the run ends after the first tick.
    void EvTimer(UINT id) {
        ticks.push_back(id);
        GetMainWindow()->KillTimer(id);
        GetMainWindow()->PostMessage(WM_CLOSE);
    }

protected:
    void BuildMainWindow() override {
        ++builds;
        auto* frame = new TRecordingFrame(&dispatched);
        new TRefusingChild(frame, &refuse);
        SetMainWindow(frame);
    }
    bool FilterAppMessage(MSG& message) override {
        // WM_NULL is left out of the record.
        if (message.message != WM_NULL) {
            filtered.push_back(message.message);
        }
        // Returning true for kSwallowed keeps it from being dispatched to the frame.
        return message.message == kSwallowed;
    }
};
DEFINE_RESPONSE_TABLE(TTestApp, TApplication, EV_WM_TIMER(EvTimer));

// A tick of the main window's timer that comes while a modal dialog of the frame runs reaches
// the application, whose handler may show a system-modal box owned by the main window.
constexpr UINT kRunDialog = WM_USER + 8;

class TDialogFrame : public TFrameWindow {
public:
    TDialogFrame() : TFrameWindow(nullptr, "Main", nullptr) {}
    DECLARE_RESPONSE_TABLE(TDialogFrame);

    // Execute runs the dialog's own modal loop, and the close is posted only after it returns,
    // which ends the run.
    void EvRunDialog() {
        TDialog(this, kRecordDialog).Execute();
        PostMessage(WM_CLOSE);
    }
};
DEFINE_RESPONSE_TABLE(TDialogFrame, TFrameWindow, EV_MESSAGE(kRunDialog, EvRunDialog));

class TMailApp : public TApplication {
public:
    TMailApp() : TApplication("Mail App") {}
    DECLARE_RESPONSE_TABLE(TMailApp);

    int ticks = 0;
    int boxAnswer = 0;

    void EvTimer(UINT id) {
        // The timer is killed before the box is shown, so a second tick cannot arrive while the
        // box waits.
        GetMainWindow()->KillTimer(id);
        ++ticks;
        // The box is owned by the main window and is system-modal; its result is kept for the test
        // to check.
        boxAnswer = MessageBox(GetMainWindow()->GetHandle(), "You Have New Mail!", "New Mail",
                               MB_OK | MB_SYSTEMMODAL);
    }

protected:
    // The main window is a frame that runs a modal dialog on request.
    void BuildMainWindow() override { SetMainWindow(new TDialogFrame); }
};
DEFINE_RESPONSE_TABLE(TMailApp, TApplication, EV_WM_TIMER(EvTimer));

class Application : public FrameworkTest {};

TEST_F(Application, RunBuildsShowsLoopsAndReturnsWhenTheMainWindowIsGone) {
    TTestApp app;
    // Run is expected to show the main window with this command.
    app.SetCmdShow(SW_SHOWNORMAL);
    bool shownDuringRun = false;
    Script({[&] { shownDuringRun = IsWindowVisible(app.GetMainWindow()->GetHandle()) != FALSE; },
            [&] { app.GetMainWindow()->PostMessage(WM_CLOSE); }});
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.builds, 1);
    EXPECT_TRUE(shownDuringRun);
    // The handle is null once the main window has been destroyed, which is when Run returned.
    EXPECT_EQ(app.GetMainWindow()->GetHandle(), nullptr);
}

TEST_F(Application, TheFilterSeesQueuedMessagesNotSentOnesAndCanKeepThemFromDispatch) {
    TTestApp app;
    Script({[&] {
                HWND main = app.GetMainWindow()->GetHandle();
                PostMessageA(main, kQueued, 1, 0);
                // A sent message goes straight to the window procedure without passing through the
                // loop. The filter therefore never sees it, and it is handled before the posted
                // ones.
                SendMessageA(main, kSent, 2, 0);
                PostMessageA(main, kSwallowed, 3, 0);
            },
            [&] { app.GetMainWindow()->PostMessage(WM_CLOSE); }});
    app.Run();
    EXPECT_NE(std::find(app.filtered.begin(), app.filtered.end(), kQueued), app.filtered.end());
    EXPECT_NE(std::find(app.filtered.begin(), app.filtered.end(), kSwallowed), app.filtered.end());
    EXPECT_EQ(std::find(app.filtered.begin(), app.filtered.end(), kSent), app.filtered.end());
    EXPECT_EQ(app.dispatched, (std::vector<UINT>{2, 1})) << "sent at once, queued later, "
                                                            "swallowed never";
}

TEST_F(Application, TheCloseQueryAsksTheMainWindowsChildren) {
    TTestApp app;
    bool stillOpenWhileRefused = false;
    Script({[&] {
                app.refuse = true;
                // The child refuses the close, so the main window survives into the next script
                // step.
                app.GetMainWindow()->PostMessage(WM_CLOSE);
            },
            [&] {
                stillOpenWhileRefused = IsWindow(app.GetMainWindow()->GetHandle()) != FALSE;
                EXPECT_FALSE(app.QueryClose());
                app.refuse = false;
                // The close query passes now, so CM_EXIT ends the run; ScriptDone confirms that
                // both steps ran.
                app.GetMainWindow()->PostMessage(WM_COMMAND, CM_EXIT);
            }});
    app.Run();
    EXPECT_TRUE(stillOpenWhileRefused);
    EXPECT_TRUE(ScriptDone());
}

TEST_F(Application, MainWindowTimersNoWindowHandlesReachTheApplication) {
    TTestApp app;
    // The frame has no timer handler, so the tick goes to the application's EvTimer, which records
    // id 1 and closes.
    Script({[&] { app.GetMainWindow()->SetTimer(1, 1000); }});
    app.Run();
    EXPECT_EQ(app.ticks, std::vector<UINT>{1});
}

class TNoSuchClass : public TControl {
public:
    using TControl::TControl;

protected:
    const char* GetClassName() override { return "NoSuchClass"; }
    void GetWindowClass(WNDCLASSA& windowClass) override {
        TControl::GetWindowClass(windowClass);
        // A null window procedure makes registration fail, so Create has nothing to build and
        // throws.
        windowClass.lpfnWndProc = nullptr;  // the registration fails
    }
};

TEST_F(Application, FailuresThatCannotBeReturnedAreThrownAsXmsg) {
    TTestApp app;
    EXPECT_THROW(
        {
            TWindow parent(nullptr, "Parent");
            parent.Create();
            TNoSuchClass child(&parent, 5, "x", 0, 0, 10, 10);
            child.Create();
        },
        xmsg);

    // Has no BuildMainWindow override, so Run finds no main window and throws.
    class TEmptyApp : public TApplication {
    public:
        TEmptyApp() : TApplication("Empty") {}
    } empty;
    try {
        empty.Run();
        ADD_FAILURE() << "ran without a main window";
    } catch (const xmsg& e) {
        EXPECT_EQ(e.why(), "The application has no main window");
    }
}

// What the program's entry function will show: each failure says what was missing.
TEST_F(Application, AMissingResourceIsThrownWithItsKindAndId) {
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string text;
    };
    // Each case builds an object whose resource or item is missing and expects the exact message.
    const Case cases[] = {
        {"menu",
         [] {
             TFrameWindow frame(nullptr, "No menu");
             frame.SetMenuDescr(TMenuDescr(999));
             frame.Create();
         },
         "Menu resource 999 is missing"},
        {"accelerators",
         [] {
             TFrameWindow frame(nullptr, "No keys");
             frame.Attr.AccelTable = 998;
             frame.Create();
         },
         "Accelerator table 998 is missing"},
        {"dialog", [] { TDialog(nullptr, 997).Execute(); },
         "Could not create dialog 997 (missing resource or unknown control class)"},
        {"dialog item",
         [] {
             TDialog dialog(nullptr, kRecordDialog);
             new TEdit(&dialog, 555, 10);
             dialog.Create();
         },
         "Dialog item 555 is missing"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const xmsg& e) {
            EXPECT_EQ(e.why(), c.text) << c.what;
        }
        // Each case must throw without leaving its window behind, which is checked by caption
        // after every case.
        EXPECT_EQ(headless::FindTopLevel("No menu"), nullptr) << c.what << ": no window left";
        EXPECT_EQ(headless::FindTopLevel("No keys"), nullptr) << c.what;
        EXPECT_EQ(headless::FindTopLevel("Record"), nullptr) << c.what;
    }
}

TEST_F(Application, TheSwitchRegistersTheCustomControlClassesTheDialogsName) {
    TTestApp app;
    // Turning the switch on registers the custom classes by name, and each is then found by
    // GetClassInfoA.
    app.EnableBWCC(true);
    EXPECT_TRUE(app.BWCCEnabled());
    for (const char* name :
         {"bordlg", "BorDlg_Gray", "BorBtn", "BorCheck", "BorShade", "BorStatic"}) {
        WNDCLASSA found{};
        EXPECT_TRUE(GetClassInfoA(nullptr, name, &found)) << name;
    }
}

TEST_F(Application, ItsMessageBoxIsOwnedAndAnswersWithTheButtonPressed) {
    TTestApp app;
    TWindow owner(nullptr, "Owner");
    owner.Create();
    owner.Show(SW_SHOWNORMAL);
    app.EnableBWCC(true);
    std::string shownText;
    bool ownerDisabled = false;
    Script({[&] {
        HWND box = headless::FindTopLevel("Are you sure?");
        ASSERT_NE(box, nullptr);
        shownText = headless::WindowText(GetDlgItem(box, kMessageBoxTextId));
        // Read while the box is up: the owner must be disabled during the box and enabled again
        // afterwards.
        ownerDisabled = !IsWindowEnabled(owner.GetHandle());
        // N selects the No button, so the call returns IDNO.
        headless::Key('N');
    }});
    EXPECT_EQ(app.MessageBox(owner.GetHandle(), "Delete this entry?", "Are you sure?", MB_YESNO),
              IDNO);
    EXPECT_EQ(shownText, "Delete this entry?");
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner.GetHandle()));
}

TEST_F(Application, ATickUnderAModalDialogShowsASystemModalBoxAndTheDialogStaysModal) {
    TMailApp app;
    bool started = false;
    bool answered = false;
    bool escaped = false;
    bool boxTopmost = false;
    bool dialogUnderBox = false;
    bool mainEnabledAfterBox = true;
    // The idle hook drives the run in stages, each guarded by a flag so it happens once: start the
    // timer and the dialog, answer the box, then escape the dialog.
    headless::SetIdleHook([&] {
        // The main window may not exist yet on early idle calls.
        HWND main = app.GetMainWindow() ? app.GetMainWindow()->GetHandle() : nullptr;
        if (!started && main) {
            started = true;
            app.GetMainWindow()->SetTimer(1, 1000);
            // The dialog starts from a posted message, so the tick comes while its modal loop
            // runs.
            app.GetMainWindow()->PostMessage(kRunDialog);
            return;
        }
        if (HWND box = headless::FindTopLevel("New Mail"); box && !answered) {
            answered = true;
            // The box must be topmost, and the dialog being present shows that the box came up
            // inside the dialog's loop.
            boxTopmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            dialogUnderBox = headless::FindTopLevel("Record") != nullptr;
            headless::Key(VK_RETURN);
            return;
        }
        if (answered && !escaped && headless::FindTopLevel("Record")) {
            escaped = true;
            // Read after the box is answered: the main window must still be disabled by the
            // running dialog.
            mainEnabledAfterBox = IsWindowEnabled(main) != FALSE;
            // Escape ends the dialog, after which the frame posts WM_CLOSE and Run returns.
            headless::Key(VK_ESCAPE);
        }
    });
    app.Run();
    // Exactly one tick, since the handler kills the timer.
    EXPECT_EQ(app.ticks, 1);
    EXPECT_EQ(app.boxAnswer, IDOK);
    EXPECT_TRUE(boxTopmost);
    EXPECT_TRUE(dialogUnderBox) << "the box came inside the dialog's loop";
    EXPECT_TRUE(escaped);
    EXPECT_FALSE(mainEnabledAfterBox) << "the box must not re-enable what the dialog disabled";
}

}  // namespace
