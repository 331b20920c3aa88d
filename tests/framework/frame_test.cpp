// Frames: sized to their client, the status bar below the client, menu hints from the string
// table as the menu highlight moves, and the keyboard's mode indicators.
#include <string>

#include "framework/application.h"
#include "framework/decorated_frame.h"
#include "framework/dialog.h"
#include "framework/status_bar.h"
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/user/menus/menu.h"
#include "tests/framework/framework_fixture.h"

namespace {

// A client window that is exactly 300 x 100.
TWindow* MakeClient() {
    auto* client = new TWindow(nullptr, "Client");
    client->Attr.W = 300;
    client->Attr.H = 100;
    return client;
}

TDecoratedFrame* MakeFrame(bool menu) {
    auto* frame = new TDecoratedFrame(nullptr, "Decorated", MakeClient(), true);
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

// Text is drawn in the button-text colour somewhere inside r (client coordinates of w).
bool HasText(HWND w, RECT r) {
    std::uint32_t ink = PixelFromColorRef(GetSysColor(COLOR_BTNTEXT));
    for (LONG y = r.top; y < r.bottom; ++y) {
        for (LONG x = r.left; x < r.right; ++x) {
            POINT p{x, y};
            ClientToScreen(w, &p);
            if (headless::ScreenPixel(p) == ink) {
                return true;
            }
        }
    }
    return false;
}

class Frames : public FrameworkTest {};

TEST_F(Frames, ShrinkToClientGivesTheClientItsSizeWithTheStatusBarBelow) {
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
    EXPECT_EQ(style & (WS_CHILD | WS_POPUP | WS_CAPTION), WS_CHILD);
    EXPECT_NE(GetDlgItem(dialog, 101), nullptr) << "the template's items are there";
    RECT inside{};
    GetWindowRect(dialog, &inside);
    RECT area{};
    GetClientRect(frame.GetHandle(), &area);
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

    SendMessageA(frame->GetHandle(), WM_MENUSELECT, MAKEWPARAM(kCmOpen, MF_HILITE), file);
    headless::Pump();
    RECT area{};
    GetClientRect(bar->GetHandle(), &area);
    RECT message{area.left + 4, area.top + 3, area.left + 60, area.bottom - 3};
    EXPECT_TRUE(HasText(bar->GetHandle(), message));
    headless::ScreenshotWindow(frame->GetHandle(), ScreenshotPath("frame_with_hint"));
    SendMessageA(frame->GetHandle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    headless::Pump();
    EXPECT_FALSE(HasText(bar->GetHandle(), message));
}

class TIndicatorApp : public TApplication {
public:
    TIndicatorApp() : TApplication("Indicators") {}

protected:
    void BuildMainWindow() override { SetMainWindow(MakeFrame(true)); }
};

TEST_F(Frames, ModeIndicatorsFollowTheLockKeys) {
    TIndicatorApp app;
    auto frame = [&] { return static_cast<TDecoratedFrame*>(app.GetMainWindow()); };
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
    EXPECT_EQ(shownAfterPress,
              (std::vector<std::string>{"on", "off", "on", "off", "on", "off", "on", "off"}));
    EXPECT_EQ(inkAfterPress,
              (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

}  // namespace
