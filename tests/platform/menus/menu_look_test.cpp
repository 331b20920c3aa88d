// How menus look: the bar in the frame, an open popup with a highlighted item, grayed items,
// separators and shortcut texts; screenshots written into the build tree to be looked at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/user/menus/menu_metrics.h"
#include "tests/platform/menus/menu_test_support.h"

namespace {

std::uint32_t Sys(int color) {
    return PixelFromColorRef(GetSysColor(color));
}

std::string ScreenshotPath(const char* name) {
    std::filesystem::create_directories(BOXPEEK_SCREENSHOT_DIR);
    return std::string(BOXPEEK_SCREENSHOT_DIR) + "/" + name;
}

// Text is drawn smoothed: its pixels are near its colour, not all of them on it.
bool Near(std::uint32_t pixel, std::uint32_t color) {
    for (int shift : {0, 8, 16}) {
        int a = static_cast<int>((pixel >> shift) & 0xFF);
        int b = static_cast<int>((color >> shift) & 0xFF);
        if (std::abs(a - b) > 48) {
            return false;
        }
    }
    return true;
}

// How many pixels of the rectangle (screen coordinates) are near the colour.
int CountPixels(const RECT& r, std::uint32_t color) {
    Surface screen = headless::ComposeScreen();
    int count = 0;
    for (LONG y = r.top; y < r.bottom; ++y) {
        for (LONG x = r.left; x < r.right; ++x) {
            count += Near(screen.Row(y)[x], color) ? 1 : 0;
        }
    }
    return count;
}

class MenuLook : public MenuTest {
protected:
    // The item's rectangle on the screen, in the open popup.
    RECT PopupItemRect(HMENU popup, int index) const {
        RECT where;
        GetWindowRect(OpenPopups().front(), &where);
        RECT item = LayoutPopup(popup).items.at(static_cast<size_t>(index));
        OffsetRect(&item, where.left, where.top);
        return item;
    }
};

TEST_F(MenuLook, TheBarInTheFrame) {
    UseScreen(SIZE{520, 420});
    MakeFrame();
    EXPECT_TRUE(headless::ScreenshotWindow(frame_, ScreenshotPath("frame_with_menu_bar.png")));
    POINT file = BarItemCenter(0);
    RECT fileText{file.x - 12, file.y - 6, file.x + 12, file.y + 6};
    EXPECT_GT(CountPixels(fileText, Sys(COLOR_MENUTEXT)), 10) << "\"File\" in the menu text colour";
    EXPECT_EQ(headless::ScreenPixel(POINT{file.x, file.y - 8}), Sys(COLOR_MENU))
        << "a flat bar: no edge around an item nobody picked";
}

TEST_F(MenuLook, AnOpenPopupWithGrayedItemsSeparatorsAndAHighlight) {
    UseScreen(SIZE{520, 420});
    MakeFrame();
    HMENU help = GetSubMenu(bar_, 2);
    bool looked = false;
    headless::SetIdleHook([&] {
        if (looked) {
            return;
        }
        looked = true;
        EXPECT_TRUE(headless::ScreenshotScreen(ScreenshotPath("open_popup.png")));
        ASSERT_EQ(OpenPopups().size(), 1u);

        // The popup's raised edge.
        RECT popup;
        GetWindowRect(OpenPopups().front(), &popup);
        EXPECT_EQ(headless::ScreenPixel(POINT{popup.left, popup.top + 5}), Sys(COLOR_3DLIGHT));
        EXPECT_EQ(headless::ScreenPixel(POINT{popup.left + 1, popup.top + 5}),
                  Sys(COLOR_3DHILIGHT));
        EXPECT_EQ(headless::ScreenPixel(POINT{popup.right - 1, popup.top + 5}),
                  Sys(COLOR_3DDKSHADOW));
        EXPECT_EQ(headless::ScreenPixel(POINT{popup.right - 2, popup.top + 5}),
                  Sys(COLOR_3DSHADOW));

        // Send Bug Report: highlighted, white text on the highlight colour.
        RECT chosen = PopupItemRect(help, 3);
        EXPECT_EQ(headless::ScreenPixel(POINT{chosen.left + 2, chosen.top + 2}),
                  Sys(COLOR_HIGHLIGHT));
        EXPECT_GT(CountPixels(chosen, Sys(COLOR_HIGHLIGHTTEXT)), 20);

        // Contents, grayed: etched, white under grey, and no black.
        RECT grayed = PopupItemRect(help, 0);
        EXPECT_GT(CountPixels(grayed, Sys(COLOR_3DHILIGHT)), 10);
        EXPECT_GT(CountPixels(grayed, Sys(COLOR_3DSHADOW)), 10);
        EXPECT_EQ(CountPixels(grayed, Sys(COLOR_MENUTEXT)), 0);

        // About: plain black text, no etching.
        RECT about = PopupItemRect(help, 5);
        EXPECT_GT(CountPixels(about, Sys(COLOR_MENUTEXT)), 10);
        EXPECT_EQ(CountPixels(about, Sys(COLOR_3DHILIGHT)), 0);

        // The separator: a grey line over a white one, across the popup.
        RECT separator = PopupItemRect(help, 2);
        int middle = (separator.top + separator.bottom) / 2;
        POINT across{(separator.left + separator.right) / 2, middle - 1};
        EXPECT_EQ(headless::ScreenPixel(across), Sys(COLOR_3DSHADOW));
        EXPECT_EQ(headless::ScreenPixel(POINT{across.x, middle}), Sys(COLOR_3DHILIGHT));

        // The Help bar item is pushed in while its popup is open.
        RECT item = BarItemRect(2);
        EXPECT_EQ(headless::ScreenPixel(POINT{item.left, item.top}), Sys(COLOR_3DSHADOW));
        EXPECT_EQ(headless::ScreenPixel(POINT{item.right - 1, item.bottom - 1}),
                  Sys(COLOR_3DHILIGHT));
        EndMenu();
    });
    headless::Key('H', headless::kAlt);
    headless::Key(VK_DOWN);
    headless::Key(VK_DOWN);
    headless::Pump();
    headless::SetIdleHook(nullptr);
    EXPECT_TRUE(looked);
}

}  // namespace
