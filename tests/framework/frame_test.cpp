// Frames: sized to their client, the status bar below the client, menu hints from the string
// table as the menu highlight moves, and the keyboard's mode indicators.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/dc.h"
#include "framework/decorated_frame.h"
#include "framework/dialog.h"
#include "framework/status_bar.h"
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_tracker.h"
#include "tests/framework/framework_fixture.h"

namespace {

// A client window that is exactly width x 100, and notes whether the Caps Lock indicator showed
// when it got a key.
class TClient : public TWindow {
public:
    // The fixed size lets the tests compare the frame's client area against exactly 300 by 100.
    explicit TClient(int width) : TWindow(nullptr, "Client") {
        Attr.W = width;
        Attr.H = 100;
    }
    DECLARE_RESPONSE_TABLE(TClient);
    // One entry per WM_KEYDOWN the client gets, in the order they arrive.
    std::vector<bool> capsShownAtKey;

protected:
    void EvKeyDown();
};

// The frame takes its size from its client, not from its own 500 by 400, and has a status bar at
// the bottom carrying all four mode indicators. The caller owns the returned frame, either
// deleting it or handing it on as a main window.
TDecoratedFrame* MakeFrame(bool menu, int clientWidth = 300) {
    auto* frame = new TDecoratedFrame(nullptr, "Decorated", new TClient(clientWidth), true);
    frame->Attr.X = 40;
    frame->Attr.Y = 40;
    frame->Attr.W = 500;
    frame->Attr.H = 400;
    frame->Attr.Style = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX;
    frame->SetShrinkToClient(true);
    if (menu) {
        frame->SetMenuDescr(TMenuDescr(kMenuId));
    }
    auto* bar = new TStatusBar(
        frame, TGadget::Recessed,
        TStatusBar::CapsLock | TStatusBar::NumLock | TStatusBar::ScrollLock | TStatusBar::Overtype,
        new TGadgetWindowFont(10));
    frame->Insert(*bar, TDecoratedFrame::Bottom);
    return frame;
}

// Text is drawn somewhere inside r (client coordinates of w): a pixel near the black of the
// button text, which the edges of smoothed letters are not but their stems are; the grey and
// white of the face and of the recessed rings are far from it.
bool HasText(HWND w, RECT r) {
    // Scans row by row and stops at the first pixel that qualifies, so a single dark stem counts
    // as text.
    for (LONG y = r.top; y < r.bottom; ++y) {
        for (LONG x = r.left; x < r.right; ++x) {
            POINT p{x, y};
            ClientToScreen(w, &p);
            std::uint32_t pixel = headless::ScreenPixel(p);
            // The channels are the three low bytes; only when even the brightest is under 80,
            // which means near black, does the pixel count.
            std::uint32_t brightest =
                std::max({(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF});
            if (brightest < 80u) {
                return true;
            }
        }
    }
    return false;
}

DEFINE_RESPONSE_TABLE(TClient, TWindow, EV_MESSAGE(WM_KEYDOWN, EvKeyDown));

void TClient::EvKeyDown() {
    // The client's parent is the decorated frame made by MakeFrame, so the cast holds for every
    // client built there.
    auto* frame = static_cast<TDecoratedFrame*>(GetParent());
    // Records whether Caps Lock showed when this key arrived, before DefaultProcessing passes the
    // key on.
    capsShownAtKey.push_back(frame->GetStatusBar()->IndicatorShown(TStatusBar::CapsLock));
    DefaultProcessing();
}

class Frames : public FrameworkTest {};

TEST_F(Frames, ShrinkToClientGivesTheClientItsSizeWithTheStatusBarBelow) {
    // The menu bar lies outside the client area, so with or without a menu the area is 300 wide
    // and 100 plus the bar's height tall.
    for (bool menu : {false, true}) {
        std::unique_ptr<TDecoratedFrame> frame(MakeFrame(menu));
        frame->Create();
        frame->Show(SW_SHOWNORMAL);
        TStatusBar* bar = frame->GetStatusBar();
        RECT area{};
        GetClientRect(frame->GetHandle(), &area);
        EXPECT_EQ(area.right, 300) << "menu " << menu;
        EXPECT_EQ(area.bottom, 100 + bar->GetDesiredHeight()) << "menu " << menu;

        RECT client{};
        GetWindowRect(frame->GetClientWindow()->GetHandle(), &client);
        EXPECT_EQ(client.right - client.left, 300);
        EXPECT_EQ(client.bottom - client.top, 100);
        RECT strip{};
        GetWindowRect(bar->GetHandle(), &strip);
        EXPECT_EQ(strip.top, client.bottom) << "the bar sits right under the client";
        EXPECT_EQ(strip.right - strip.left, 300);
    }
}

TEST_F(Frames, ADialogClientBecomesAChildAndTheFrameFitsAroundIt) {
    // A dialog made as a top-level window is turned into the frame's child when the frame creates
    // it.
    auto* client = new TDialog(nullptr, kRecordDialog);
    TDecoratedFrame frame(nullptr, "Dialog client", client);
    frame.SetShrinkToClient(true);
    auto* bar = new TStatusBar(&frame);
    frame.Insert(*bar);
    frame.Create();
    HWND dialog = client->GetHandle();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetParent(dialog), frame.GetHandle());
    DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    // The masked style equals WS_CHILD only when WS_CHILD is set and both WS_POPUP and WS_CAPTION
    // are cleared.
    EXPECT_EQ(style & (WS_CHILD | WS_POPUP | WS_CAPTION), WS_CHILD);
    EXPECT_NE(GetDlgItem(dialog, 101), nullptr) << "the template's items are there";
    RECT inside{};
    GetWindowRect(dialog, &inside);
    RECT area{};
    GetClientRect(frame.GetHandle(), &area);
    // The frame's client area is exactly the dialog's size, with the bar's height added below it.
    EXPECT_EQ(area.right, inside.right - inside.left);
    EXPECT_EQ(area.bottom, inside.bottom - inside.top + bar->GetDesiredHeight());
}

TEST_F(Frames, MenuSelectionShowsTheCommandsHintAndClearsIt) {
    std::unique_ptr<TDecoratedFrame> frame(MakeFrame(true));
    frame->Create();
    frame->Show(SW_SHOWNORMAL);
    TStatusBar* bar = frame->GetStatusBar();
    auto file = reinterpret_cast<LPARAM>(GetSubMenu(frame->GetMenu(), 0));
    auto barMenu = reinterpret_cast<LPARAM>(frame->GetMenu());
    struct Case {
        WPARAM wParam;
        LPARAM menu;
        const char* shown;
    };
    // Each case sends one WM_MENUSELECT and expects the bar's text. A command shows its
    // string-table hint; a command with no text, or a popup title, shows nothing. Flags of 0xFFFF
    // with no menu mean the menu closed and clear the hint. Open is chosen again after each clear
    // to show that a hint comes back.
    const Case cases[] = {
        {MAKEWPARAM(kCmOpen, MF_HILITE | MF_MOUSESELECT), file, kOpenHint},
        {MAKEWPARAM(24310, MF_HILITE), file, kExitHint},
        {MAKEWPARAM(kCmOrphan, MF_HILITE), file, ""},  // no text in the string table
        {MAKEWPARAM(kCmOpen, MF_HILITE), file, kOpenHint},
        {MAKEWPARAM(0, MF_HILITE | MF_POPUP), barMenu, ""},  // the File title itself
        {MAKEWPARAM(kCmOpen, MF_HILITE), file, kOpenHint},
        {MAKEWPARAM(0, 0xFFFF), 0, ""},  // the menu closed
    };
    for (const Case& c : cases) {
        SendMessageA(frame->GetHandle(), WM_MENUSELECT, c.wParam, c.menu);
        EXPECT_EQ(bar->GetText(), c.shown) << LOWORD(c.wParam);
    }

    // The hint's pixels are checked only after Pump has let the bar repaint.
    SendMessageA(frame->GetHandle(), WM_MENUSELECT, MAKEWPARAM(kCmOpen, MF_HILITE), file);
    headless::Pump();
    RECT area{};
    GetClientRect(bar->GetHandle(), &area);
    // A strip 4 in from the left and 3 in from the top and bottom, reaching 60 across, where the
    // start of the hint is drawn.
    RECT message{area.left + 4, area.top + 3, area.left + 60, area.bottom - 3};
    EXPECT_TRUE(HasText(bar->GetHandle(), message));
    headless::ScreenshotWindow(frame->GetHandle(), ScreenshotPath("frame_with_hint"));
    SendMessageA(frame->GetHandle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    headless::Pump();
    EXPECT_FALSE(HasText(bar->GetHandle(), message));
}

// The hint as the message area shows it.
std::string ShownHint(TStatusBar& bar) {
    // Selecting the bar's font into the DC makes ShownText measure the text the way the bar draws
    // it; gadget 0 is the message area.
    TClientDC dc(bar.GetHandle());
    dc.SelectObject(bar.GetFont());
    return static_cast<TTextGadget*>(bar.GadgetWithId(0))->ShownText(dc);
}

TEST_F(Frames, AHintTooLongForTheMessageAreaTakesTheWholeBarUntilTheMenuCloses) {
    struct Case {
        int clientWidth;
        const char* hint;
        bool indicatorsStepAside;
        bool shownWhole;  // else its start with an ellipsis
        const char* screenshot;
    };
    // At 300 the Open hint fits. At 380 the Exit hint fits only by hiding the indicators. At 300
    // it is cut with an ellipsis even then, and at 520 it fits beside them.
    const Case cases[] = {
        {300, kOpenHint, false, true, nullptr},
        {380, kExitHint, true, true, "narrow_frame_with_long_hint"},
        {300, kExitHint, true, false, "narrower_frame_with_long_hint"},
        {520, kExitHint, false, true, "wide_frame_with_long_hint"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TDecoratedFrame> frame(MakeFrame(true, c.clientWidth));
        frame->Create();
        frame->Show(SW_SHOWNORMAL);
        headless::Pump();
        TStatusBar* bar = frame->GetStatusBar();
        HWND strip = bar->GetHandle();
        TGadget* caps = bar->GadgetWithId(TStatusBar::CapsLock);
        // Saved before the hint appears, so the message area's bounds can be compared after the
        // menu closes.
        const RECT message = bar->GadgetWithId(0)->GetBounds();
        // Right of the message area: the empty CAPS box while the keys are off.
        const RECT beyond{message.right, message.top + 2, message.right + 20, message.bottom - 2};
        // With the indicator area empty of ink beforehand, any ink there later comes from the
        // hint.
        ASSERT_FALSE(HasText(strip, beyond));

        auto file = reinterpret_cast<LPARAM>(GetSubMenu(frame->GetMenu(), 0));
        // Picks the command whose string-table text is the case's hint.
        WORD command = c.hint == kExitHint ? WORD{24310} : WORD{kCmOpen};
        SendMessageA(frame->GetHandle(), WM_MENUSELECT, MAKEWPARAM(command, MF_HILITE), file);
        headless::Pump();
        EXPECT_EQ(bar->GetText(), c.hint);
        EXPECT_EQ(caps->IsVisible(), !c.indicatorsStepAside) << c.clientWidth;
        EXPECT_EQ(HasText(strip, beyond), c.indicatorsStepAside)
            << c.clientWidth << ": the hint goes on over the indicators' place";
        std::string shown = ShownHint(*bar);
        if (c.shownWhole) {
            EXPECT_EQ(shown, c.hint) << c.clientWidth;
        } else {
            ASSERT_GT(shown.size(), 3u);
            EXPECT_EQ(shown.substr(shown.size() - 3), "...") << shown;
            // The shown text without its ellipsis must be the start of the hint.
            EXPECT_EQ(std::string(c.hint).find(shown.substr(0, shown.size() - 3)), 0u) << shown;
        }
        if (c.screenshot) {
            headless::ScreenshotWindow(frame->GetHandle(), ScreenshotPath(c.screenshot));
        }

        // Closing the menu must bring the indicators back and restore the message area's exact
        // bounds.
        SendMessageA(frame->GetHandle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        headless::Pump();
        EXPECT_TRUE(caps->IsVisible()) << "back once the menu closed";
        EXPECT_TRUE(EqualRect(&bar->GadgetWithId(0)->GetBounds(), &message));
        EXPECT_FALSE(HasText(strip, beyond));
    }
}

class TIndicatorApp : public TApplication {
public:
    TIndicatorApp() : TApplication("Indicators") {}
    TDecoratedFrame* Frame() const { return static_cast<TDecoratedFrame*>(GetMainWindow()); }
    TClient* Client() const { return static_cast<TClient*>(Frame()->GetClientWindow()); }
    TStatusBar* Bar() const { return Frame()->GetStatusBar(); }
    DECLARE_RESPONSE_TABLE(TIndicatorApp);

protected:
    // Each application builds its own frame with MakeFrame and takes it as its main window.
    void BuildMainWindow() override { SetMainWindow(MakeFrame(true)); }
    // Runs a modal dialog, whose loop of its own the last test needs.
    void CmAbout() {
        TDialog dialog(GetMainWindow(), kRecordDialog);
        dialog.Execute();
    }
};
DEFINE_RESPONSE_TABLE(TIndicatorApp, TApplication, EV_COMMAND(kCmAbout, CmAbout));

TEST_F(Frames, ModeIndicatorsFollowTheLockKeys) {
    TIndicatorApp app;
    // Read through a lambda because the frame exists only once Run has built it.
    auto frame = [&] { return app.Frame(); };
    struct Step {
        BYTE key;
        TStatusBar::TModeIndicator indicator;
    };
    const Step steps[] = {{VK_CAPITAL, TStatusBar::CapsLock},
                          {VK_NUMLOCK, TStatusBar::NumLock},
                          {VK_SCROLL, TStatusBar::ScrollLock},
                          {VK_INSERT, TStatusBar::Overtype}};
    std::vector<std::function<void()>> script;
    std::vector<std::string> shownAfterPress;
    std::vector<bool> inkAfterPress;
    // Three steps per key: press it; then check and press it again; then check that it is off.
    // Each check runs in a later step, after the key has been handled.
    for (const Step& s : steps) {
        script.push_back([s] { headless::Key(s.key); });
        script.push_back([&, s] {
            TStatusBar* bar = frame()->GetStatusBar();
            shownAfterPress.push_back(bar->IndicatorShown(s.indicator) ? "on" : "off");
            inkAfterPress.push_back(
                HasText(bar->GetHandle(), bar->GadgetWithId(s.indicator)->GetBounds()));
            if (s.key == VK_INSERT) {
                headless::ScreenshotWindow(frame()->GetHandle(), ScreenshotPath("mode_indicators"));
            }
            headless::Key(s.key);  // and off again
        });
        script.push_back([&, s] {
            TStatusBar* bar = frame()->GetStatusBar();
            shownAfterPress.push_back(bar->IndicatorShown(s.indicator) ? "on" : "off");
            inkAfterPress.push_back(
                HasText(bar->GetHandle(), bar->GadgetWithId(s.indicator)->GetBounds()));
        });
    }
    script.push_back([&] { frame()->PostMessage(WM_CLOSE); });
    Script(script);
    app.Run();
    // Each indicator goes on with its first press and off with its second, both in its state and
    // in the ink on its box.
    EXPECT_EQ(shownAfterPress,
              (std::vector<std::string>{"on", "off", "on", "off", "on", "off", "on", "off"}));
    EXPECT_EQ(inkAfterPress,
              (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

TEST_F(Frames, TheIndicatorShowsAtOnceBeforeTheKeysQueuedBehindTheLockKey) {
    TIndicatorApp app;
    Script({[&] {
                // Focus on the client makes it the window that receives both keys.
                SetFocus(app.Client()->GetHandle());
                // Both keys wait in the queue together: no idle time comes between them.
                headless::Key(VK_CAPITAL);
                headless::Key('A');
            },
            [&] { app.Frame()->PostMessage(WM_CLOSE); }});
    app.Run();
    // Two entries, for the Caps Lock key-down and then for A. Both see the indicator on, so it
    // changed while the lock key was handled, not at the next idle.
    EXPECT_EQ(app.Client()->capsShownAtKey, (std::vector<bool>{true, true}))
        << "Caps Lock's own key, then A";
}

// A menu and a modal dialog run loops of their own, where the application never idles.
TEST_F(Frames, TheIndicatorsFollowTheKeyboardInsideAMenuOrAModalDialog) {
    struct Case {
        const char* where;
        std::function<void(TIndicatorApp&)> open;  // from inside the application's loop
        std::function<void()> close;
    };
    const Case cases[] = {
        {"menu",
         [](TIndicatorApp& app) {
             POINT origin{0, 0};
             ClientToScreen(app.Frame()->GetHandle(), &origin);
             headless::Click(POINT{origin.x + 14, origin.y - 8});  // File
         },
         [] { EndMenu(); }},
        {"dialog",
         [](TIndicatorApp& app) {
             // Run from a posted message, as a command would be, not from the script's step.
             app.Frame()->PostMessage(WM_COMMAND, kCmAbout);
         },
         [] { PostMessageA(headless::FindTopLevel("Record"), WM_COMMAND, IDCANCEL, 0); }},
    };
    for (const Case& c : cases) {
        // SetUp resets the fixture for each case within this one test.
        SetUp();
        TIndicatorApp app;
        bool insideLoop = false;
        bool shown = false;
        bool ink = false;
        Script({[&] { c.open(app); },
                [&] {
                    // The dialog goes where it leaves the status bar in view.
                    if (HWND dialog = headless::FindTopLevel("Record")) {
                        // Moves the dialog to 420, 320 without resizing it, keeping in view the
                        // status bar whose ink is read off the screen.
                        SetWindowPos(dialog, nullptr, 420, 320, 0, 0,
                                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                    }
                    headless::Key(VK_NUMLOCK);
                },
                [&] {
                    // True only if the key was handled while the menu or the dialog was still
                    // running its own loop.
                    insideLoop = ActiveMenuTracker() || headless::FindTopLevel("Record");
                    TStatusBar* bar = app.Bar();
                    shown = bar->IndicatorShown(TStatusBar::NumLock);
                    ink = HasText(bar->GetHandle(),
                                  bar->GadgetWithId(TStatusBar::NumLock)->GetBounds());
                    // Closes the menu or the dialog so that the next step can close the frame.
                    c.close();
                },
                [&] { app.Frame()->PostMessage(WM_CLOSE); }});
        app.Run();
        EXPECT_TRUE(ScriptDone()) << c.where;
        EXPECT_TRUE(insideLoop) << c.where;
        EXPECT_TRUE(shown) << c.where;
        EXPECT_TRUE(ink) << c.where;
    }
}

}  // namespace
