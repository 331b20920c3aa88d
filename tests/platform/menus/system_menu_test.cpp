// The window menu: opened from the system-menu box or with Alt+Space, what does not apply
// grayed, its choice sent as a system command, and a double-click on the box closing the window.
#include <filesystem>
#include <string>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "tests/platform/menus/menu_test_support.h"

namespace {

class SystemMenu : public MenuTest {
protected:
    // The system-menu box's middle: the caption's left end.
    POINT SystemBox() const {
        RECT r;
        GetWindowRect(frame_, &r);
        return POINT{r.left + 4 + 2 + 8, r.top + 4 + 1 + 8};
    }
};

// For each style the window menu is opened with Alt+Space, and the first three entries' gray state
// is read while the menu is still up. Only the gray bit is kept, so a case compares MF_GRAYED
// against MF_ENABLED, which is zero. For example, a maximized window gets an enabled Restore and a
// grayed Maximize.
TEST_F(SystemMenu, WhatDoesNotApplyIsGrayed) {
    struct Case {
        DWORD style;
        UINT restore, minimize, maximize;
    };
    const Case cases[] = {
        {WS_OVERLAPPEDWINDOW, MF_GRAYED, MF_ENABLED, MF_ENABLED},
        {WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, MF_GRAYED, MF_ENABLED, MF_GRAYED},
        {WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, MF_ENABLED, MF_ENABLED, MF_GRAYED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.style);
        HWND w = MakeTopLevel("Window", RECT{100, 100, 400, 300}, c.style);
        HMENU seen = nullptr;
        UINT states[4] = {};
        // The high word of WM_INITMENUPOPUP's lParam is TRUE when the popup is a window menu. The
        // menu handle is logged under a null window with WM_USER so that the step below can tell
        // this entry apart from real messages.
        SetRecordingOverride([](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
            if (message == WM_INITMENUPOPUP) {
                EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(lParam)), TRUE) << "a system menu";
                MessageLog().push_back(Received{nullptr, WM_USER, wParam, 0});
            }
            return false;
        });
        headless::Key(VK_SPACE, headless::kAlt);
        // The states have to be read inside the step, while the menu exists, because the menu is
        // gone once the pump returns.
        EXPECT_FALSE(PumpWithSteps({[&] {
            for (const Received& r : MessageLog()) {
                if (r.window == nullptr && r.message == WM_USER) {
                    seen = reinterpret_cast<HMENU>(r.wParam);
                }
            }
            for (UINT i = 0; i < 4; ++i) {
                states[i] = GetMenuState(seen, i, MF_BYPOSITION) & MF_GRAYED;
            }
        }}));
        // The override is cleared before the window is destroyed so that the next case starts
        // without it.
        SetRecordingOverride(nullptr);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(states[0], c.restore);
        EXPECT_EQ(states[1], c.minimize);
        EXPECT_EQ(states[2], c.maximize);
        EXPECT_FALSE(IsMenu(seen)) << "made for one opening";
        DestroyWindow(w);
        // The log is cleared so that the next case's scan cannot pick up this window's menu
        // handle.
        MessageLog().clear();
    }
}

TEST_F(SystemMenu, ItsChoiceComesAsASystemCommand) {
    MakeFrame();
    headless::Key(VK_SPACE, headless::kAlt);
    // Pressing N picks Minimize by its mnemonic while the menu opened by Alt+Space is up.
    headless::Key('N');  // Minimize
    headless::Pump();
    EXPECT_TRUE(IsIconic(frame_));
    bool selected = false;
    bool commanded = false;
    for (const Received& r : MessageLog()) {
        // The high word of WM_MENUSELECT's wParam carries the item flags, and MF_SYSMENU is set
        // there only for the window menu.
        selected |= r.message == WM_MENUSELECT && (HIWORD(r.wParam) & MF_SYSMENU) != 0;
        commanded |= r.message == WM_SYSCOMMAND && r.wParam == SC_MINIMIZE;
    }
    EXPECT_TRUE(selected) << "WM_MENUSELECT says it is the system menu";
    EXPECT_TRUE(commanded);
}

TEST_F(SystemMenu, APressOnTheBoxOpensItAndItsCloseClosesTheWindow) {
    MakeFrame();
    // A single click on the box opens the menu, and that popup is counted inside the step while it
    // is still open.
    headless::Click(SystemBox());
    int open = 0;
    EXPECT_TRUE(PumpWithSteps({[&] {
        open = static_cast<int>(OpenPopups().size());
        std::filesystem::create_directories(BOXPEEK_SCREENSHOT_DIR);
        headless::ScreenshotScreen(std::string(BOXPEEK_SCREENSHOT_DIR) + "/system_menu.png");
        // C chooses Close, and after the pump the frame must no longer exist.
        headless::Key('C');
    }}));
    EXPECT_EQ(open, 1);
    EXPECT_FALSE(IsWindow(frame_)) << "Close closed it";
}

TEST_F(SystemMenu, ADoubleClickOnTheBoxClosesTheWindow) {
    MakeFrame();
    headless::DoubleClick(SystemBox());
    headless::Pump();
    EXPECT_FALSE(IsWindow(frame_));
    // The double-click closes the window without leaving the menu open.
    EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
