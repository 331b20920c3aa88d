/*
 * Builds the fixture the menu tests share and reads the open menu back through the public menu
 * API. SetUp registers the menu and accelerator resources, and MakeFrame then loads the bar from
 * them into a frame of the recording class. OpenPopups finds visible windows of class "#32768",
 * and ViewOfOpenMenu follows MF_HILITE flags from the bar down through the open popups. Item
 * positions come from LayoutMenuBar and LayoutPopup, shifted by the window rectangles.
 * PumpWithSteps drives a test through the menu's modal loop by running its steps from the idle
 * hook.
 */
#include "tests/platform/menus/menu_test_support.h"

#include <ostream>

#include "platform/gdi/gdi.h"
#include "platform/resources/accelerator_table.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_registry.h"
#include "platform/resources/string_table.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_metrics.h"
#include "platform/user/menus/menu_tracker.h"

namespace {

// Separators take positions too: 0 Check For Mail, 1 separator, 2 Preferences, 3 separator, 4
// Exit. The tests address items by these indices, and '&' marks each mnemonic letter, as in
// "E&xit" for X.
constexpr MenuItemTemplate kFileMenu[] = {
    {.text = "&Check For Mail...", .id = kCheckForMail},
    kMenuSeparator,
    {.text = "&Preferences...", .id = kPreferences},
    kMenuSeparator,
    {.text = "E&xit\tAlt+F4", .id = kExit},
};
constexpr MenuItemTemplate kEditMenu[] = {
    {.text = "&Add Mailbox", .id = kAddMailbox},
    {.text = "&Edit Mailbox", .id = kEditMailbox},
    {.text = "&Delete Mailbox", .id = kDeleteMailbox},
};
// Help's positions 0 and 1 are grayed, 3 is Send Bug Report and 5 is About, as the look and keys
// tests expect.
constexpr MenuItemTemplate kHelpMenu[] = {
    {.text = "&Contents", .id = kContents, .flags = MF_GRAYED},
    {.text = "&Using help", .id = 2002, .flags = MF_GRAYED},
    kMenuSeparator,
    {.text = "Send &Bug Report", .id = kSendBugReport},
    kMenuSeparator,
    {.text = "&About...", .id = kAbout},
};
constexpr MenuItemTemplate kMenuBar[] = {
    {.text = "&File", .popup = kFileMenu},
    {.text = "&Edit", .popup = kEditMenu},
    {.text = "&Help", .popup = kHelpMenu},
};
constexpr MenuTemplate kMainMenu{.items = kMenuBar};

// Ins, Del and F3.
constexpr ACCEL kKeyEntries[] = {
    {FVIRTKEY, 0x2D, kAddMailbox},
    {FVIRTKEY, 0x2E, kDeleteMailbox},
    {FVIRTKEY, 0x72, kEditMailbox},
};
constexpr AcceleratorTable kKeys{.entries = kKeyEntries};

// Registered in SetUp so that LoadMenuA in MakeFrame finds resource 100; TearDown resets them.
const Resource kResources[] = {
    MenuResource(kMenuId, kMainMenu),
    AcceleratorResource(kKeysId, kKeys),
};

POINT Center(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Counts only visible windows of the menu class, so a hidden menu window is not an open popup;
// returning TRUE keeps the enumeration going.
BOOL CollectPopup(HWND window, LPARAM data) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32768" && IsWindowVisible(window)) {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    }
    return TRUE;
}

// Returns the first position carrying MF_HILITE, or -1 when none does or the menu is empty.
int HighlightedItem(HMENU menu) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) {
            return i;
        }
    }
    return -1;
}

}  // namespace

void MenuTest::SetUp() {
    WindowTest::SetUp();
    RegisterResources(kResources);
    UseScreen(SIZE{1024, 768});
}

// After the platform reset the recording class is registered again, with the COLOR_WINDOW + 1
// system brush as background.
void MenuTest::UseScreen(SIZE size) {
    headless::ResetPlatform(size);
    RegisterRecordingClass(0, reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
}

void MenuTest::TearDown() {
    ResetResources();
    WindowTest::TearDown();
}

HWND MenuTest::MakeFrame() {
    bar_ = LoadMenuA(nullptr, MAKEINTRESOURCEA(kMenuId));
    frame_ = CreateWindowExA(0, kRecordingClass, "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                             100, 400, 300, nullptr, bar_, nullptr, nullptr);
    // The pump handles what creating the frame queued, so a test's keys and clicks meet a frame
    // that is already set up.
    headless::Pump();
    return frame_;
}

RECT MenuTest::BarItemRect(int index) const {
    return LayoutMenuBar(bar_, MenuBarOnScreen(frame_)).at(static_cast<size_t>(index));
}

POINT MenuTest::BarItemCenter(int index) const {
    return Center(BarItemRect(index));
}

POINT MenuTest::PopupItemCenter(int index, int depth) const {
    std::vector<HWND> popups = OpenPopups();
    HWND popup = popups.at(static_cast<size_t>(depth));
    // The popup's menu: the bar item's, or the item's at the depth above.
    HMENU menu = GetSubMenu(bar_, ViewOfOpenMenu().barItem);
    for (int d = 0; d < depth; ++d) {
        menu = GetSubMenu(menu, HighlightedItem(menu));
    }
    RECT where;
    GetWindowRect(popup, &where);
    RECT item = LayoutPopup(menu).items.at(static_cast<size_t>(index));
    OffsetRect(&item, where.left, where.top);
    return Center(item);
}

std::vector<HWND> MenuTest::OpenPopups() const {
    std::vector<HWND> popups;
    EnumWindows(CollectPopup, reinterpret_cast<LPARAM>(&popups));
    // EnumWindows goes from the top of the stack down: the deepest popup came first.
    return std::vector<HWND>(popups.rbegin(), popups.rend());
}

MenuView MenuTest::ViewOfOpenMenu() const {
    MenuView view;
    view.barItem = HighlightedItem(bar_);
    view.popups = static_cast<int>(OpenPopups().size());
    // Worked view: after Alt alone no popup is open, giving {0, 0, -1}; with File open and
    // Preferences highlighted it is {0, 1, 2}. Each level below the first follows the highlighted
    // item's submenu.
    HMENU deepest = view.barItem >= 0 ? GetSubMenu(bar_, view.barItem) : nullptr;
    for (int d = 1; d < view.popups && deepest; ++d) {
        deepest = GetSubMenu(deepest, HighlightedItem(deepest));
    }
    view.popupItem = view.popups > 0 && deepest ? HighlightedItem(deepest) : -1;
    return view;
}

// The hook captures next, leftOpen and steps by reference, so it is cleared before returning.
// leftOpen is set only when all steps are spent and an active tracker has not ended.
bool MenuTest::PumpWithSteps(std::vector<std::function<void()>> steps) {
    size_t next = 0;
    bool leftOpen = false;
    headless::SetIdleHook([&] {
        // A step that only looks gives no input to wait for: the next one follows at once.
        while (next < steps.size()) {
            steps[next++]();
            // Returning lets the menu handle the input this step queued; a step that queued
            // nothing is followed at once by the next.
            if (headless::Driver().HasQueuedInput()) {
                return;
            }
        }
        // A menu that a step ended (rather than left waiting) wakes by itself.
        if (MenuTracker* open = ActiveMenuTracker(); open && !open->Ended()) {
            leftOpen = true;
            EndMenu();
        }
    });
    headless::Pump();
    headless::SetIdleHook(nullptr);
    return !leftOpen;
}

// Only messages logged for frame_ count; LOWORD drops the notification code from wParam.
std::vector<UINT> MenuTest::Commands() const {
    std::vector<UINT> commands;
    for (const Received& r : MessageLog()) {
        if (r.window == frame_ && r.message == WM_COMMAND) {
            commands.push_back(LOWORD(r.wParam));
        }
    }
    return commands;
}

// The form googletest shows when two MenuView values differ.
std::ostream& operator<<(std::ostream& out, const MenuView& view) {
    return out << "{bar item " << view.barItem << ", " << view.popups << " popups, item "
               << view.popupItem << "}";
}
