// What the control tests share: a grey parent window at the screen's top-left corner that
// records what its controls tell it, controls made on it, and the screen's pixels in the
// system's colours.
#pragma once

#include <string>
#include <vector>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/window_test_support.h"

// The parent's client area starts at this screen point.
constexpr POINT kParentOrigin{0, 0};

class ControlTest : public WindowTest {
protected:
    void SetUp() override;

    // A visible child of the parent; at in the parent's client (and so screen) coordinates.
    HWND Make(const char* className, const char* text, DWORD style, RECT at, int id = 100,
              DWORD exStyle = 0);
    // Handles what is waiting (input, paints), then forgets what the parent was told so far.
    void Settle();

    // The notification codes the parent got from control through WM_COMMAND, in order.
    std::vector<WORD> Notifications(HWND control) const;
    // How many of them were code.
    int CountOf(HWND control, WORD code) const;

    HWND parent_ = nullptr;
};

// The screen pixel at a point, as a COLORREF (0x00BBGGRR) to compare with GetSysColor.
COLORREF PixelAt(POINT screen);
// Where the pixels that differ from a background colour lie within a screen rectangle.
struct Ink {
    int count = 0;
    RECT bounds{0, 0, 0, 0};  // empty when there is none
};
Ink InkIn(RECT screen, COLORREF background);
// The pixels of a screen rectangle, row by row, from one look at the screen.
std::vector<COLORREF> PixelsIn(RECT screen);
// How many pixels of a screen rectangle have exactly this colour.
int CountColor(RECT screen, COLORREF color);

// A bitmap of one colour, for picture controls.
HBITMAP SolidBitmap(int width, int height, COLORREF color);

// The centre of a window on the screen.
POINT CentreOf(HWND window);
// Where the screenshots of the control tests go; creates the folder.
std::string ScreenshotPath(const std::string& name);
// The text of a window through WM_GETTEXT.
std::string TextOf(HWND window);
