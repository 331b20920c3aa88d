// The menu by mouse: presses and moves along the bar open its popups, a release on an item
// chooses it, a press anywhere else leaves; and popups opened anywhere with TrackPopupMenu.
#include <filesystem>
#include <string>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "tests/platform/menus/menu_test_support.h"

namespace {

using MenuMouse = MenuTest;

// The step runs at the menu's first wait, while the pointer is still on the bar: Edit is open with
// nothing highlighted, {1, 1, -1}. The click on item 2 chooses Delete Mailbox and ends the menu,
// so PumpWithSteps reports true.
TEST_F(MenuMouse, AClickOpensAPopupAndAClickOnAnItemChoosesIt) {
    MakeFrame();
    MenuView afterFirstClick;
    headless::Click(BarItemCenter(1));
    EXPECT_TRUE(PumpWithSteps({
        [&] {
            afterFirstClick = ViewOfOpenMenu();
            headless::Click(PopupItemCenter(2));
        },
    }));
    EXPECT_EQ(afterFirstClick, (MenuView{1, 1, -1})) << "open, nothing highlighted yet";
    EXPECT_EQ(Commands(), std::vector<UINT>{kDeleteMailbox});
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(MenuMouse, DraggingAlongTheBarSwitchesPopupsAndTheReleaseChooses) {
    MakeFrame();
    MenuView onFile;
    MenuView onEdit;
    headless::MoveMouse(BarItemCenter(0));
    // The button stays down while the steps move the pointer, so the menu follows a drag. The
    // release over item 0 of Edit, Add Mailbox, chooses it.
    headless::Press();
    EXPECT_TRUE(PumpWithSteps({
        [&] {
            onFile = ViewOfOpenMenu();
            headless::MoveMouse(BarItemCenter(1));
        },
        [&] {
            onEdit = ViewOfOpenMenu();
            headless::MoveMouse(PopupItemCenter(0));
            headless::Release();
        },
    }));
    EXPECT_EQ(onFile, (MenuView{0, 1, -1}));
    EXPECT_EQ(onEdit, (MenuView{1, 1, -1}));
    EXPECT_EQ(Commands(), std::vector<UINT>{kAddMailbox});
}

TEST_F(MenuMouse, OnceOpenThePopupsFollowThePointerAlongTheBar) {
    MakeFrame();
    MenuView moved;
    headless::Click(BarItemCenter(0));
    // Neither step chooses or leaves: the move switches to Help, and the look-only step follows at
    // once. The menu is still open afterwards, so PumpWithSteps ends it and returns false.
    EXPECT_FALSE(PumpWithSteps({
        [&] { headless::MoveMouse(BarItemCenter(2)); },
        [&] { moved = ViewOfOpenMenu(); },
    }));
    EXPECT_EQ(moved, (MenuView{2, 1, -1}));
}

TEST_F(MenuMouse, APressOutsideLeavesAndReachesNoWindow) {
    MakeFrame();
    headless::Click(BarItemCenter(0));
    // A screen point inside the frame's client area, which spans (100, 100) to (500, 400).
    POINT inClient{300, 300};
    EXPECT_TRUE(PumpWithSteps({[&] {
        // Cleared inside the step so the log holds only what the outside press caused.
        MessageLog().clear();
        headless::Click(inClient);
    }}));
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_TRUE(Commands().empty());
    for (const Received& r : MessageLog()) {
        EXPECT_NE(r.message, WM_LBUTTONDOWN) << "the press that closed the menu is its own";
    }
}

TEST_F(MenuMouse, ASecondPressOnTheOpenItemCloses) {
    MakeFrame();
    headless::Click(BarItemCenter(1));
    // Pressing the bar item whose popup is open closes the menu without choosing anything.
    EXPECT_TRUE(PumpWithSteps({[&] { headless::Click(BarItemCenter(1)); }}));
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(ViewOfOpenMenu().barItem, -1);
}

TEST_F(MenuMouse, HoveringAnItemHighlightsItAndTheSeparatorTakesTheHighlightAway) {
    MakeFrame();
    MenuView onPreferences;
    MenuView onSeparator;
    headless::Click(BarItemCenter(0));
    // Item 3 of File is the separator: hovering it clears the highlight, {0, 1, -1}, while the
    // popup stays open.
    EXPECT_FALSE(PumpWithSteps({
        [&] { headless::MoveMouse(PopupItemCenter(2)); },
        [&] {
            onPreferences = ViewOfOpenMenu();
            headless::MoveMouse(PopupItemCenter(3));
        },
        [&] { onSeparator = ViewOfOpenMenu(); },
    }));
    EXPECT_EQ(onPreferences, (MenuView{0, 1, 2}));
    EXPECT_EQ(onSeparator, (MenuView{0, 1, -1}));
}

// A popup tracked on its own, apart from the bar: 0 Status bar (11, checked), 1 Sort (submenu:
// Ascending 21, Descending 22, checked), 2 separator, 3 Refresh (12, grayed, shortcut text F5).
class TrackedPopup : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The frame is made first because frame_ is the owner passed to TrackPopupMenu.
        MakeFrame();
        sub_ = CreatePopupMenu();
        AppendMenuA(sub_, MF_STRING, 21, "&Ascending");
        AppendMenuA(sub_, MF_STRING | MF_CHECKED, 22, "&Descending");
        popup_ = CreatePopupMenu();
        AppendMenuA(popup_, MF_STRING | MF_CHECKED, 11, "&Status bar");
        AppendMenuA(popup_, MF_POPUP, reinterpret_cast<UINT_PTR>(sub_), "&Sort");
        AppendMenuA(popup_, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(popup_, MF_STRING | MF_GRAYED, 12, "&Refresh\tF5");
    }
    // The open popups' windows, the first one first.
    RECT PopupRect(size_t depth) const {
        RECT r;
        GetWindowRect(OpenPopups().at(depth), &r);
        return r;
    }
    HMENU popup_ = nullptr;
    HMENU sub_ = nullptr;
};

TEST_F(TrackedPopup, ReturnsTheCommandChosenInASubmenu) {
    RECT first{};
    RECT second{};
    // Queued before TrackPopupMenu starts its own loop: Down, Down reaches Sort, Right opens it at
    // Ascending, and Down moves to Descending.
    headless::Key(VK_DOWN);
    headless::Key(VK_DOWN);
    headless::Key(VK_RIGHT);  // opens Sort at Ascending
    headless::Key(VK_DOWN);
    headless::SetIdleHook([&] {
        first = PopupRect(0);
        second = PopupRect(1);
        std::filesystem::create_directories(BOXPEEK_SCREENSHOT_DIR);
        headless::ScreenshotScreen(std::string(BOXPEEK_SCREENSHOT_DIR) + "/tracked_popup.png");
        // Enter on Descending makes the call return 22; the hook removes itself so later waits do
        // nothing.
        headless::Key(VK_RETURN);
        headless::SetIdleHook(nullptr);
    });
    BOOL chosen = TrackPopupMenu(popup_, TPM_RETURNCMD, 200, 150, 0, frame_, nullptr);
    EXPECT_EQ(chosen, 22);
    // With no alignment flags, (200, 150) is the popup's top-left corner.
    EXPECT_EQ(first.left, 200);
    EXPECT_EQ(first.top, 150);
    EXPECT_GT(second.left, first.left) << "the submenu opens beside its item";
    EXPECT_TRUE(Commands().empty()) << "returned, not posted";
    // With TPM_RETURNCMD nothing is queued, so pumping afterwards delivers no WM_COMMAND.
    headless::Pump();
    EXPECT_TRUE(Commands().empty());
}

TEST_F(TrackedPopup, PostsTheCommandAndPlacesItselfByTheAlignment) {
    RECT where{};
    // The hook replaces itself: the first wait records the position and sends 'S', and the second
    // wait sends Enter. 'S' starts both Status bar and Sort, so it only highlights Status bar, and
    // Enter chooses 11.
    headless::SetIdleHook([&] {
        where = PopupRect(0);
        headless::Key('S');  // two items start with S: the first is highlighted, not chosen
        headless::SetIdleHook([&] {
            headless::Key(VK_RETURN);
            headless::SetIdleHook(nullptr);
        });
    });
    EXPECT_TRUE(
        TrackPopupMenu(popup_, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 300, 300, 0, frame_, nullptr));
    // TPM_RIGHTALIGN | TPM_BOTTOMALIGN put (300, 300) at the popup's bottom-right corner.
    EXPECT_EQ(where.right, 300);
    EXPECT_EQ(where.bottom, 300);
    // Without TPM_RETURNCMD the command is posted, so only this pump delivers 11 to the frame.
    headless::Pump();
    EXPECT_EQ(Commands(), std::vector<UINT>{11});
}

TEST_F(TrackedPopup, EscAndNoNotifications) {
    // The queued Esc closes the popup unchosen, so the call returns 0; TPM_NONOTIFY must keep all
    // three notifications out of the log.
    headless::Key(VK_ESCAPE);
    MessageLog().clear();
    EXPECT_EQ(TrackPopupMenu(popup_, TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, 0, frame_, nullptr), 0);
    for (const Received& r : MessageLog()) {
        EXPECT_NE(r.message, WM_INITMENUPOPUP);
        EXPECT_NE(r.message, WM_MENUSELECT);
        EXPECT_NE(r.message, WM_INITMENU);
    }
    EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
