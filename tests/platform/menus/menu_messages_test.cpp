// What the owner of an open menu is told, in order: WM_INITMENU once, WM_INITMENUPOPUP before
// each popup, WM_MENUSELECT as the highlight moves and with 0xFFFF at the close, WM_ENTERIDLE
// whenever the menu waits, and the chosen command posted after it all.
#include <vector>

#include "platform/display/headless/headless_input.h"
#include "tests/platform/menus/menu_test_support.h"

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << MessageName(s.message) << "(" << std::hex << s.wParam << ", " << s.lParam
               << std::dec << ")";
}

bool IsMenuMessage(UINT m) {
    return m == WM_INITMENU || m == WM_INITMENUPOPUP || m == WM_MENUSELECT ||
           m == WM_ENTERMENULOOP || m == WM_EXITMENULOOP || m == WM_COMMAND;
}

std::vector<Seen> MenuMessagesOf(HWND window) {
    std::vector<Seen> seen;
    for (const Received& r : MessageLog()) {
        if (r.window == window && IsMenuMessage(r.message)) {
            seen.push_back(Seen{r.message, r.wParam, r.lParam});
        }
    }
    return seen;
}

LPARAM AsParam(HMENU menu) {
    return reinterpret_cast<LPARAM>(menu);
}

// Handles one message at a time until the frame has been told that the menu ended.
void RunUntilMenuEnds(HWND frame) {
    auto ended = [&] {
        for (const Received& r : MessageLog()) {
            if (r.window == frame && r.message == WM_EXITMENULOOP) {
                return true;
            }
        }
        return false;
    };
    MSG m;
    for (int i = 0; i < 100 && !ended() && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    ASSERT_TRUE(ended());
}

using MenuMessages = MenuTest;

TEST_F(MenuMessages, InOrderAndTheCommandComesThroughTheQueue) {
    MakeFrame();
    HMENU edit = GetSubMenu(bar_, 1);
    headless::Key('E', headless::kAlt);
    headless::Key(VK_DOWN);
    headless::Key(VK_RETURN);
    MessageLog().clear();
    RunUntilMenuEnds(frame_);

    const std::vector<Seen> expected{
        {WM_ENTERMENULOOP, FALSE, 0},
        {WM_INITMENU, reinterpret_cast<WPARAM>(bar_), 0},
        {WM_MENUSELECT, MAKEWPARAM(1, MF_POPUP | MF_HILITE), AsParam(bar_)},
        {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit), MAKELPARAM(1, FALSE)},
        {WM_MENUSELECT, MAKEWPARAM(kAddMailbox, MF_HILITE), AsParam(edit)},
        {WM_MENUSELECT, MAKEWPARAM(kEditMailbox, MF_HILITE), AsParam(edit)},
        {WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0},
        {WM_EXITMENULOOP, FALSE, 0},
    };
    EXPECT_EQ(MenuMessagesOf(frame_), expected);

    // The command was posted, not sent: it waits in the queue behind the menu.
    MSG command;
    ASSERT_TRUE(PeekMessageA(&command, frame_, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(command.wParam, kEditMailbox);
    EXPECT_EQ(command.lParam, 0);
}

TEST_F(MenuMessages, MouseHighlightsSayTheyCameFromTheMouse) {
    MakeFrame();
    HMENU file = GetSubMenu(bar_, 0);
    headless::Click(BarItemCenter(0));
    int step = 0;
    headless::SetIdleHook([&] {
        if (step++ == 0) {
            headless::Click(PopupItemCenter(2));  // Preferences
        }
    });
    MessageLog().clear();
    headless::Pump();
    headless::SetIdleHook(nullptr);
    const std::vector<Seen> expected{
        {WM_ENTERMENULOOP, FALSE, 0},
        {WM_INITMENU, reinterpret_cast<WPARAM>(bar_), 0},
        {WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_MOUSESELECT), AsParam(bar_)},
        {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), MAKELPARAM(0, FALSE)},
        {WM_MENUSELECT, MAKEWPARAM(kPreferences, MF_HILITE | MF_MOUSESELECT), AsParam(file)},
        {WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0},
        {WM_EXITMENULOOP, FALSE, 0},
        {WM_COMMAND, kPreferences, 0},
    };
    EXPECT_EQ(MenuMessagesOf(frame_), expected);
}

TEST_F(MenuMessages, EnterIdleWhileTheMenuWaitsAndAPostedEnterChooses) {
    MakeFrame();
    // As context help does: when the menu waits, post Enter to the frame, so that the menu
    // chooses its highlighted item.
    int idles = 0;
    SetRecordingOverride([](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_ENTERIDLE && wParam == MSGF_MENU) {
            PostMessageA(window, WM_KEYDOWN, VK_RETURN, 1);
        }
        return false;
    });
    headless::SetIdleHook([&] { ++idles; });
    headless::Key('F', headless::kAlt);
    MessageLog().clear();
    headless::Pump();
    headless::SetIdleHook(nullptr);

    std::vector<LPARAM> idleWindows;
    for (const Received& r : MessageLog()) {
        if (r.window == frame_ && r.message == WM_ENTERIDLE) {
            EXPECT_EQ(r.wParam, MSGF_MENU);
            idleWindows.push_back(r.lParam);
        }
    }
    ASSERT_EQ(idleWindows.size(), 1u) << "the posted Enter ended the one wait";
    EXPECT_NE(idleWindows[0], 0) << "the popup that waits";
    EXPECT_EQ(idles, 0) << "the owner acted before the loop would have waited";
    EXPECT_EQ(Commands(), std::vector<UINT>{kCheckForMail});
}

TEST_F(MenuMessages, EnablersGrayItemsBeforeThePopupShowsAndGrayedItemsAreNotChosen) {
    MakeFrame();
    // A command enabler: Edit Mailbox and Delete Mailbox are grayed while the list is empty.
    SetRecordingOverride([](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_INITMENUPOPUP) {
            auto popup = reinterpret_cast<HMENU>(wParam);
            EnableMenuItem(popup, kEditMailbox, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(popup, kDeleteMailbox, MF_BYCOMMAND | MF_GRAYED);
        }
        return false;
    });
    std::optional<MenuView> seen;
    headless::SetIdleHook([&] {
        if (!seen) {
            seen = ViewOfOpenMenu();
            EndMenu();
        }
    });
    headless::Key('E', headless::kAlt);
    headless::Key(VK_DOWN);
    headless::Key(VK_RETURN);  // on Edit Mailbox, grayed
    headless::Key('D');        // Delete Mailbox's mnemonic, grayed
    headless::Pump();
    headless::SetIdleHook(nullptr);
    EXPECT_EQ(seen, (MenuView{1, 1, 2})) << "highlighted, still open";
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(GetMenuState(bar_, kEditMailbox, MF_BYCOMMAND), MF_GRAYED);

    // The mouse cannot choose it either: the popup stays open.
    seen.reset();
    int step = 0;
    headless::SetIdleHook([&] {
        if (step++ == 0) {
            headless::Click(PopupItemCenter(1));
        } else if (!seen) {
            seen = ViewOfOpenMenu();
            EndMenu();
        }
    });
    headless::Click(BarItemCenter(1));
    headless::Pump();
    headless::SetIdleHook(nullptr);
    EXPECT_EQ(seen, (MenuView{1, 1, 1}));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuMessages, AModalBoxComingUpOverTheOwnerClosesTheMenuAtOnce) {
    MakeFrame();
    size_t openBefore = 0;
    size_t openAfter = 0;
    headless::Key('F', headless::kAlt);
    EXPECT_TRUE(PumpWithSteps({[&] {
        openBefore = OpenPopups().size();
        // As a modal box does with its owner: the popups must not stay over the box.
        EnableWindow(frame_, FALSE);
        openAfter = OpenPopups().size();
        EnableWindow(frame_, TRUE);
    }}));
    EXPECT_EQ(openBefore, 1u);
    EXPECT_EQ(openAfter, 0u);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(ViewOfOpenMenu().barItem, -1);
}

}  // namespace
