// Commands travel from the focus window through its parents to the frame and then to the
// application; enablers decide what the menu shows before a popup opens, a command no one
// handles is grayed, and its accelerator does nothing.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/command_enabler.h"
#include "framework/frame_window.h"
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/user/menus/menu.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Names of the handlers that ran, in order. Every handler here appends to it, and SetUp and each
// case clear it, so an expectation sees only what one command caused.
std::vector<std::string> ran;

constexpr UINT kCmInner = 201;   // handled by the focused window and by the frame
constexpr UINT kCmMiddle = 202;  // by the client and by the application
constexpr UINT kCmFrame = 203;   // by the frame and by the application
constexpr UINT kCmApp = 204;     // by the application only

class TInner : public TWindow {
public:
    using TWindow::TWindow;
    DECLARE_RESPONSE_TABLE(TInner);
    void CmInner() { ran.push_back("inner"); }
};
DEFINE_RESPONSE_TABLE(TInner, TWindow, EV_COMMAND(kCmInner, CmInner));

class TClient : public TWindow {
public:
    using TWindow::TWindow;
    DECLARE_RESPONSE_TABLE(TClient);
    void CmMiddle() { ran.push_back("client"); }
};
DEFINE_RESPONSE_TABLE(TClient, TWindow, EV_COMMAND(kCmMiddle, CmMiddle));

class TFrame : public TFrameWindow {
public:
    // The client becomes the frame's client window, so a command starting at the inner window goes
    // inner, client, frame, then the application.
    explicit TFrame(TWindow* client) : TFrameWindow(nullptr, "Commands", client) {}
    DECLARE_RESPONSE_TABLE(TFrame);
    void CmInner() { ran.push_back("frame inner"); }
    void CmFrame() { ran.push_back("frame"); }
    // Records the menu's initialisation before passing it on to the frame's own handling, which
    // lets the tests see that a key or a click went through the menu's set-up before its command
    // ran.
    void EvInitMenu(WPARAM wParam, LPARAM lParam) {
        ran.push_back("init menu");
        TFrameWindow::EvInitMenu(wParam, lParam);
    }
};
DEFINE_RESPONSE_TABLE(TFrame, TFrameWindow, EV_COMMAND(kCmInner, CmInner),
                      EV_COMMAND(kCmFrame, CmFrame), EV_MESSAGE(WM_INITMENU, EvInitMenu));

class TCommandApp : public TApplication {
public:
    TCommandApp() : TApplication("Commands") {}
    DECLARE_RESPONSE_TABLE(TCommandApp);

    // CeAbout reads this each time the About item is checked, so a test can flip it between checks
    // and see the item follow.
    bool aboutAllowed = false;
    std::vector<UINT> queuedCommands;  // WM_COMMAND ids the filter saw
    std::vector<UINT> menuLoopSeen;    // what of a menu's own loop the filter saw
    bool chooseOnMenuIdle = false;     // Enter once the menu waits, as context help does

    void CmMiddle() { ran.push_back("app middle"); }
    void CmFrame() { ran.push_back("app frame"); }
    void CmApp() { ran.push_back("app"); }
    void CmOpen() { ran.push_back("open"); }
    void CmAbout() { ran.push_back("about"); }
    // The enabler, not the handler, decides whether About is offered: with aboutAllowed false the
    // item is grayed and its accelerator runs nothing, although CmAbout exists.
    void CeAbout(TCommandEnabler& enabler) { enabler.Enable(aboutAllowed); }

    TFrame* frame = nullptr;
    TInner* inner = nullptr;

    // Builds TInner inside TClient inside TFrame. The menu and the accelerator table come from the
    // same resource id, so each key maps to an item the enablers also rule on.
    void BuildMainWindow() override {
        auto* client = new TClient(nullptr);
        inner = new TInner(client);
        inner->Attr.W = inner->Attr.H = 20;
        frame = new TFrame(client);
        frame->SetMenuDescr(TMenuDescr(kMenuId));
        frame->Attr.AccelTable = kMenuId;
        frame->Attr.X = 50;
        frame->Attr.Y = 50;
        frame->Attr.W = 400;
        frame->Attr.H = 300;
        SetMainWindow(frame);
    }

protected:
    // Records what passes through the application's message filter: the id of each WM_COMMAND, and
    // the start and the idle of a menu's own loop.
    bool FilterAppMessage(MSG& message) override {
        if (message.message == WM_COMMAND) {
            queuedCommands.push_back(LOWORD(message.wParam));
        }
        if (message.message == WM_INITMENU ||
            (message.message == WM_ENTERIDLE && message.wParam == MSGF_MENU)) {
            menuLoopSeen.push_back(message.message);
        }
        // One-shot: the flag clears before Enter is posted, so only the first WM_ENTERIDLE seen
        // chooses the highlighted item. That can come from a menu or from anything else.
        if (message.message == WM_ENTERIDLE && chooseOnMenuIdle) {
            chooseOnMenuIdle = false;
            PostMessageA(message.hwnd, WM_KEYDOWN, VK_RETURN, 0);
            // Only this path returns true; every other message, including the recorded ones,
            // returns false.
            return true;
        }
        return false;
    }
};
DEFINE_RESPONSE_TABLE(TCommandApp, TApplication, EV_COMMAND(kCmMiddle, CmMiddle),
                      EV_COMMAND(kCmFrame, CmFrame), EV_COMMAND(kCmApp, CmApp),
                      EV_COMMAND(kCmOpen, CmOpen), EV_COMMAND(kCmAbout, CmAbout),
                      EV_COMMAND_ENABLE(kCmAbout, CeAbout));

class Commands : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Clears the shared log so no earlier test's handlers show up in this one.
        ran.clear();
    }
    // The app's windows exist without its loop running.
    void Build(TCommandApp& app) {
        // Building, creating and showing by hand gives real windows with no message loop running,
        // so the tests drive them with SendMessageA and see the result at once.
        app.BuildMainWindow();
        app.GetMainWindow()->Create();
        app.GetMainWindow()->Show(SW_SHOWNORMAL);
    }
    // Asks the menu by position. GetMenuState returns -1 for a position with no item, and that
    // also counts as grayed here.
    static bool Grayed(HMENU popup, int position) {
        return (GetMenuState(popup, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) != 0;
    }
};

TEST_F(Commands, RouteFromTheFocusWindowUpToTheFrameThenTheApplication) {
    TCommandApp app;
    Build(app);
    struct Case {
        bool focusInner;
        UINT command;
        std::vector<std::string> expected;
    };
    // Each case expects only the first window with a handler on the route to run. kCmMiddle stops
    // at the client though the application also handles it, and with focus on the frame kCmInner
    // skips the inner window. 999 has no handler anywhere, so nothing runs.
    const Case cases[] = {
        {true, kCmInner, {"inner"}},   {false, kCmInner, {"frame inner"}},
        {true, kCmMiddle, {"client"}}, {true, kCmFrame, {"frame"}},
        {true, kCmApp, {"app"}},       {true, 999, {}},
    };
    for (const Case& c : cases) {
        ran.clear();
        SetFocus(c.focusInner ? app.inner->GetHandle() : app.frame->GetHandle());
        // Sent to the frame, not to the focused window: the route still starts at whichever window
        // has focus.
        SendMessageA(app.frame->GetHandle(), WM_COMMAND, c.command, 0);
        EXPECT_EQ(ran, c.expected) << c.command << (c.focusInner ? " from inner" : " from frame");
    }
}

TEST_F(Commands, EnablersRunBeforeAPopupOpensAndUnhandledCommandsAreGrayed) {
    TCommandApp app;
    Build(app);
    HMENU bar = app.frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    HMENU file = GetSubMenu(bar, 0);
    HMENU help = GetSubMenu(bar, 1);
    // Both values run against the same menus, so About is seen to follow its enabler each time the
    // popup is initialised, not only the first time.
    for (bool allowed : {false, true}) {
        app.aboutAllowed = allowed;
        // The lParam is the popup's position on the bar: File is 0 and Help is 1.
        SendMessageA(app.frame->GetHandle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
        SendMessageA(app.frame->GetHandle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(help), 1);
        EXPECT_FALSE(Grayed(file, 0)) << "Open has a handler";
        EXPECT_TRUE(Grayed(file, 1)) << "Orphan has none";
        EXPECT_FALSE(Grayed(file, 3)) << "Exit is the application's";
        EXPECT_EQ(Grayed(help, 0), !allowed) << "About follows its enabler";
    }
}

TEST_F(Commands, AKeyRunsItsCommandOnlyWhenItsMenuItemWouldBeOffered) {
    struct Case {
        const char* name;
        BYTE key;
        bool aboutAllowed;
        std::vector<std::string> expected;
    };
    // Every case expects "init menu" first: a key goes through the menu's initialisation even when
    // no command then runs.
    const Case cases[] = {
        {"a handled command", VK_F3, false, {"init menu", "open"}},
        {"a command no one handles", VK_F4, false, {"init menu"}},
        {"a command its enabler refuses", VK_F5, false, {"init menu"}},
        {"the same command allowed", VK_F5, true, {"init menu", "about"}},
    };
    TCommandApp app;
    std::vector<std::vector<std::string>> seen;
    std::vector<bool> aboutGrayed;
    std::vector<std::function<void()>> steps;
    // Each case takes two script steps. The first presses the key; the next runs after the key has
    // been handled and records what ran and whether About is grayed.
    for (const Case& c : cases) {
        // Captures c by reference; the cases array outlives app.Run, where the steps execute.
        steps.push_back([&app, &c] {
            ran.clear();
            app.aboutAllowed = c.aboutAllowed;
            headless::Key(c.key);
        });
        steps.push_back([&] {
            seen.push_back(ran);
            aboutGrayed.push_back(Grayed(GetSubMenu(app.frame->GetMenu(), 1), 0));
        });
    }
    // Closing the frame ends app.Run once every case has been recorded.
    steps.push_back([&] { app.frame->PostMessage(WM_CLOSE); });
    Script(steps);
    app.Run();
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], cases[i].expected) << cases[i].name;
        // Only F5 is tied to About, so only its cases check the item's gray state.
        if (cases[i].key == VK_F5) {
            EXPECT_EQ(aboutGrayed[i], !cases[i].aboutAllowed)
                << cases[i].name << ": the item shows what its enabler said";
        }
    }
    EXPECT_TRUE(app.queuedCommands.empty()) << "a key's command is sent, never queued";
}

TEST_F(Commands, AMenuChoiceByMouseArrivesQueued) {
    TCommandApp app;
    std::string shot = ScreenshotPath("menu_with_grayed_item");
    // Three steps: click the File title, then take a screenshot and click Open while the popup is
    // open, then close the frame.
    Script({[&] {
                // Open File on the menu bar, as a person does.
                POINT origin{0, 0};
                ClientToScreen(app.frame->GetHandle(), &origin);
                headless::Click(POINT{origin.x + 14, origin.y - 8});
            },
            [&] {
                headless::ScreenshotScreen(shot);
                POINT origin{0, 0};
                ClientToScreen(app.frame->GetHandle(), &origin);
                headless::Click(POINT{origin.x + 30, origin.y + 10});  // the first item, Open
            },
            [&] { app.frame->PostMessage(WM_CLOSE); }});
    app.Run();
    EXPECT_TRUE(ScriptDone());
    // "init menu" comes before "open" because the click opened the menu through its initialisation
    // before the choice ran.
    EXPECT_EQ(ran, (std::vector<std::string>{"init menu", "open"}));
    // Unlike a key, a choice made with the mouse passes the filter as a WM_COMMAND, so kCmOpen is
    // recorded exactly once.
    EXPECT_EQ(app.queuedCommands, std::vector<UINT>{kCmOpen});
}

// An open menu runs its own loop, yet the program's filter hears the menu start and wait, and
// can act there: choose the highlighted item, as context help does for F1.
TEST_F(Commands, TheFilterHearsAMenuStartAndWaitAndMayChooseItsItem) {
    TCommandApp app;
    // Set before Run so that the first idle of the menu posts Enter.
    app.chooseOnMenuIdle = true;
    Script({[&] { headless::Key('F', headless::kAlt); },  // File, with Open highlighted
            [&] { app.frame->PostMessage(WM_CLOSE); }});
    app.Run();
    EXPECT_TRUE(ScriptDone());
    // At least two: the menu may idle more than once, but the first two messages seen must be its
    // start and its first wait.
    ASSERT_GE(app.menuLoopSeen.size(), 2u);
    EXPECT_EQ(app.menuLoopSeen[0], static_cast<UINT>(WM_INITMENU));
    EXPECT_EQ(app.menuLoopSeen[1], static_cast<UINT>(WM_ENTERIDLE));
    EXPECT_EQ(ran, (std::vector<std::string>{"init menu", "open"}));
    EXPECT_EQ(app.queuedCommands, std::vector<UINT>{kCmOpen}) << "chosen in the menu: queued";
}

}  // namespace
