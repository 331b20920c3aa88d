// Building menus and reading and changing their items, and a window's menu bar taking its room
// in the frame.
#include <cstring>
#include <string>

#include "tests/platform/menus/menu_test_support.h"

namespace {

// GetMenuItemID returns this for a popup. GetMenuState, EnableMenuItem and CheckMenuItem return it
// for an item that is not found.
constexpr UINT kNoItem = 0xFFFFFFFF;

using MenuItems = MenuTest;

TEST_F(MenuItems, LoadedFromTheResource) {
    HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCEA(kMenuId));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(999)), nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    HMENU file = GetSubMenu(bar, 0);
    HMENU help = GetSubMenu(bar, 2);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetSubMenu(file, 0), nullptr) << "a command opens nothing";

    struct Case {
        HMENU menu;
        UINT position;
        UINT id;
        UINT state;
        const char* text;
    };
    // For a popup, the state carries its item count shifted up by 8 beside its flags.
    const Case cases[] = {
        {bar, 2, kNoItem, MF_POPUP | (6u << 8), "&Help"},
        {file, 0, kCheckForMail, MF_STRING, "&Check For Mail..."},
        {file, 1, 0, MF_SEPARATOR, ""},
        {file, 4, kExit, MF_STRING, "E&xit\tAlt+F4"},
        {help, 0, kContents, MF_GRAYED, "&Contents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetMenuItemID(c.menu, static_cast<int>(c.position)), c.id);
        EXPECT_EQ(GetMenuState(c.menu, c.position, MF_BYPOSITION), c.state);
        char text[64];
        // The text read back includes the tab and the shortcut written after it.
        GetMenuStringA(c.menu, c.position, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, c.text);
    }
    // By command, the whole tree is searched.
    EXPECT_EQ(GetMenuState(bar, kContents, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(bar, 12345, MF_BYCOMMAND), kNoItem);
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);
    EXPECT_TRUE(DestroyMenu(bar));
    // Destroying the bar destroys its popups too.
    EXPECT_FALSE(IsMenu(file)) << "its popups go with it";
}

TEST_F(MenuItems, EnableMenuItemReturnsThePreviousState) {
    HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCEA(kMenuId));
    struct Case {
        UINT item;
        UINT flags;
        UINT previous;
        UINT stateAfter;
    };
    // Each case's previous state is the state the case before left. MF_ENABLED clears both gray
    // and disabled. Position 1 is a popup, so its state also carries its item count.
    const Case cases[] = {
        {kEditMailbox, MF_BYCOMMAND | MF_GRAYED, MF_ENABLED, MF_GRAYED},
        {kEditMailbox, MF_BYCOMMAND | MF_DISABLED, MF_GRAYED, MF_DISABLED},
        {kEditMailbox, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED, MF_DISABLED,
         MF_GRAYED | MF_DISABLED},
        {kEditMailbox, MF_BYCOMMAND | MF_ENABLED, MF_GRAYED | MF_DISABLED, MF_ENABLED},
        {kContents, MF_BYCOMMAND | MF_ENABLED, MF_GRAYED, MF_ENABLED},
        {1, MF_BYPOSITION | MF_GRAYED, MF_ENABLED, MF_POPUP | MF_GRAYED | (3u << 8)},
        {12345, MF_BYCOMMAND | MF_GRAYED, kNoItem, kNoItem},
        {7, MF_BYPOSITION | MF_GRAYED, kNoItem, kNoItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item << " flags " << c.flags);
        EXPECT_EQ(EnableMenuItem(bar, c.item, c.flags), c.previous);
        EXPECT_EQ(GetMenuState(bar, c.item, c.flags & MF_BYPOSITION), c.stateAfter);
    }
    // CheckMenuItem returns the item's previous check state.
    EXPECT_EQ(CheckMenuItem(bar, kPreferences, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(bar, kPreferences, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(bar, 12345, MF_CHECKED), kNoItem);
}

TEST_F(MenuItems, BuiltInCode) {
    HMENU popup = CreatePopupMenu();
    EXPECT_TRUE(AppendMenuA(popup, MF_STRING, 10, "&One"));
    EXPECT_TRUE(AppendMenuA(popup, MF_STRING, 30, "&Three"));
    // Inserting by command 30 puts Two before Three.
    EXPECT_TRUE(InsertMenuA(popup, 30, MF_BYCOMMAND | MF_STRING, 20, "&Two"));
    EXPECT_TRUE(InsertMenuA(popup, 99, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr))
        << "past the end appends";
    EXPECT_FALSE(InsertMenuA(popup, 99, MF_BYCOMMAND | MF_STRING, 40, "x")) << "no command 99";
    // The item's command changes from 10 to 11, and it gets new text and a check mark.
    EXPECT_TRUE(ModifyMenuA(popup, 10, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 11, "&Uno"));
    HMENU bar = CreateMenu();
    EXPECT_TRUE(AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Numbers"));
    // 12345 is not a menu handle, so it cannot serve as a popup.
    EXPECT_FALSE(AppendMenuA(bar, MF_POPUP, 12345, "&Bad")) << "not a menu";

    // The expected order is Uno (11), Two, Three, then the separator with command 0.
    const UINT ids[] = {11, 20, 30, 0};
    ASSERT_EQ(GetMenuItemCount(popup), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GetMenuItemID(popup, i), ids[i]) << i;
    }
    // A by-command lookup on the bar finds the item inside its popup.
    EXPECT_EQ(GetMenuState(bar, 11, MF_BYCOMMAND), MF_CHECKED);

    // A bounded copy: the buffer holds max characters with the NUL.
    char small[4];
    std::memset(small, 'x', sizeof small);
    // "&Two" has four characters, and a 4-byte buffer holds three of them plus the NUL, so the
    // call returns 3.
    EXPECT_EQ(GetMenuStringA(bar, 20, small, sizeof small, MF_BYCOMMAND), 3);
    EXPECT_STREQ(small, "&Tw");
    // A null buffer returns the full length without copying.
    EXPECT_EQ(GetMenuStringA(bar, 20, nullptr, 0, MF_BYCOMMAND), 4);

    EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(popup)) << "a removed popup stays";
    EXPECT_TRUE(AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Numbers"));
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(popup)) << "a deleted popup is destroyed";
    EXPECT_EQ(GetMenuItemCount(bar), 0);
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(DestroyMenu(bar));
}

TEST_F(MenuItems, TheBarTakesItsRoomInTheFrame) {
    HWND w = MakeTopLevel("Bar", RECT{100, 100, 400, 300});
    RECT before;
    GetClientRect(w, &before);
    HMENU bar = LoadMenuA(nullptr, MAKEINTRESOURCEA(kMenuId));
    EXPECT_TRUE(SetMenu(w, bar));
    EXPECT_EQ(GetMenu(w), bar);
    RECT with;
    GetClientRect(w, &with);
    // The client area keeps its top at 0 and loses SM_CYMENU rows at the bottom.
    EXPECT_EQ(with.bottom, before.bottom - GetSystemMetrics(SM_CYMENU));
    EXPECT_TRUE(DrawMenuBar(w));

    EXPECT_TRUE(SetMenu(w, nullptr));
    RECT without;
    GetClientRect(w, &without);
    EXPECT_EQ(without.bottom, before.bottom);
    EXPECT_TRUE(IsMenu(bar)) << "taking the bar away does not destroy it";
    // DrawMenuBar fails once the window has no bar.
    EXPECT_FALSE(DrawMenuBar(w));

    HWND child = MakeChild(w, RECT{0, 0, 50, 50}, 7);
    EXPECT_FALSE(SetMenu(child, bar)) << "children have no menu bar";

    // The bar is set again so that destroying the window also destroys the bar.
    SetMenu(w, bar);
    DestroyWindow(w);
    EXPECT_FALSE(IsMenu(bar)) << "a window's menu bar goes with the window";
}

}  // namespace
