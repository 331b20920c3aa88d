// What the menu tests share: a frame with the program's menu bar (File, Edit, Help, from menu
// resource 100) and its keys (accelerator table 100), and ways to look at the open menu.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tests/platform/user/window_test_support.h"

// Commands of the menu.
constexpr UINT kCheckForMail = 30002;
constexpr UINT kPreferences = 30001;
constexpr UINT kExit = 24310;
constexpr UINT kAddMailbox = 24322;
constexpr UINT kEditMailbox = 24323;
constexpr UINT kDeleteMailbox = 24325;
constexpr UINT kContents = 2001;  // grayed in the resource
constexpr UINT kSendBugReport = 30003;
constexpr UINT kAbout = 2009;

constexpr WORD kMenuId = 100;
constexpr WORD kKeysId = 100;

// What the open menu shows.
struct MenuView {
    int barItem = -1;    // the highlighted bar item
    int popups = 0;      // how many popups are open
    int popupItem = -1;  // the highlighted item of the deepest open popup
    bool operator==(const MenuView&) const = default;
};

class MenuTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts again on a screen of that size (for screenshots that show just the frame).
    void UseScreen(SIZE size);
    // The frame at (100, 100), 400 x 300, with the menu bar loaded from resource 100.
    HWND MakeFrame();

    RECT BarItemRect(int index) const;
    // Screen points in the middle of a bar item, and of an item of the open popup at depth
    // (0: the bar's popup).
    POINT BarItemCenter(int index) const;
    POINT PopupItemCenter(int index, int depth = 0) const;

    // The open popups' windows, the bar's popup first.
    std::vector<HWND> OpenPopups() const;
    MenuView ViewOfOpenMenu() const;

    // Pumps what is queued; whenever a menu waits for input, the next steps run until one gives
    // input. A menu still open after the last step is closed, and then the answer is false.
    bool PumpWithSteps(std::vector<std::function<void()>> steps);

    // The commands the frame got through WM_COMMAND, in order (the low word of wParam).
    std::vector<UINT> Commands() const;

    HWND frame_ = nullptr;
    HMENU bar_ = nullptr;
};

std::ostream& operator<<(std::ostream& out, const MenuView& view);
