/*
 * Helpers behind the control tests. SetUp registers the recording window class and creates a
 * visible 640 by 400 popup that paints itself grey; Make then places child controls in it. The
 * recording class logs what its windows receive in MessageLog. Settle pumps pending messages and
 * clears that log, so Notifications and CountOf afterwards read only the WM_COMMAND entries caused
 * by the next action. The pixel helpers compose the headless screen and compare its colours as
 * COLORREF values, and any pixel off the screen reads as 0. SetUp must run before Make, and Settle
 * before each action whose notifications are counted.
 */
#include "tests/platform/controls/control_test_support.h"

#include <algorithm>
#include <filesystem>

namespace {

// The parent paints itself grey, as a dialog does.
bool GreyParent(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Only erasing is taken over; returning false leaves every other message to the recording
    // class's usual handling.
    if (message != WM_ERASEBKGND) {
        return false;
    }
    // A 4000 by 4000 fill covers any parent size used here, and the device context clips it to the
    // window.
    RECT all{0, 0, 4000, 4000};
    FillRect(reinterpret_cast<HDC>(wParam), &all, GetSysColorBrush(COLOR_3DFACE));
    result = 1;
    return true;
}

}  // namespace

void ControlTest::SetUp() {
    WindowTest::SetUp();
    RegisterRecordingClass();
    // Installed before the parent exists, so even its first WM_ERASEBKGND paints grey.
    SetRecordingOverride(GreyParent);
    parent_ =
        CreateWindowExA(0, kRecordingClass, "Controls", WS_POPUP | WS_VISIBLE, kParentOrigin.x,
                        kParentOrigin.y, 640, 400, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
}

HWND ControlTest::Make(const char* className, const char* text, DWORD style, RECT at, int id,
                       DWORD exStyle) {
    // The id travels in the HMENU argument, which for a child window becomes its control id;
    // GetDlgCtrlID returns it later. The RECT is converted to the width and height that
    // CreateWindowExA takes.
    HWND control =
        CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                        at.right - at.left, at.bottom - at.top, parent_,
                        reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
    // EXPECT rather than ASSERT: a failed creation is reported, the test goes on and the caller
    // gets nullptr.
    EXPECT_NE(control, nullptr) << className;
    return control;
}

void ControlTest::Settle() {
    headless::Pump();
    MessageLog().clear();
}

std::vector<WORD> ControlTest::Notifications(HWND control) const {
    std::vector<WORD> codes;
    for (const Received& r : MessageLog()) {
        if (r.window == parent_ && r.message == WM_COMMAND &&
            reinterpret_cast<HWND>(r.lParam) == control) {
            // Also checks that the low word is the control's own id, so a notification sent under
            // the wrong id fails the test.
            EXPECT_EQ(LOWORD(r.wParam), static_cast<WORD>(GetDlgCtrlID(control)));
            codes.push_back(HIWORD(r.wParam));
        }
    }
    return codes;
}

int ControlTest::CountOf(HWND control, WORD code) const {
    int count = 0;
    for (WORD c : Notifications(control)) {
        count += c == code ? 1 : 0;
    }
    return count;
}

COLORREF PixelAt(POINT screen) {
    return ColorRefFromPixel(headless::ScreenPixel(screen));
}

std::vector<COLORREF> PixelsIn(RECT r) {
    Surface screen = headless::ComposeScreen();
    std::vector<COLORREF> pixels;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            // An off-screen pixel still gets an entry, set to 0, so the vector stays row-major
            // over the whole rectangle.
            bool on = x >= 0 && y >= 0 && x < screen.width && y < screen.height;
            pixels.push_back(on ? ColorRefFromPixel(screen.Row(y)[x]) : 0);
        }
    }
    return pixels;
}

Ink InkIn(RECT screen, COLORREF background) {
    Ink ink;
    std::vector<COLORREF> pixels = PixelsIn(screen);
    int width = screen.right - screen.left;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == background) {
            continue;
        }
        // Index back to screen position, e.g. a rectangle with left 10, top 20 and width 3: i = 4
        // gives x = 11, y = 21.
        int x = screen.left + static_cast<int>(i) % width;
        int y = screen.top + static_cast<int>(i) / width;
        RECT pixel{x, y, x + 1, y + 1};
        // The first differing pixel starts the bounds and later ones widen them; with no ink the
        // count stays 0 and the bounds keep their default.
        if (ink.count++ == 0) {
            ink.bounds = pixel;
        } else {
            UnionRect(&ink.bounds, &ink.bounds, &pixel);
        }
    }
    return ink;
}

int CountColor(RECT screen, COLORREF color) {
    std::vector<COLORREF> pixels = PixelsIn(screen);
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), color));
}

HBITMAP SolidBitmap(int width, int height, COLORREF color) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, AsGdiObject(bitmap));
    HBRUSH brush = CreateSolidBrush(color);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, brush);
    // The old object is put back before the DC is deleted, so the returned bitmap is no longer
    // selected anywhere; the caller owns it.
    SelectObject(memory, old);
    DeleteObject(brush);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

POINT CentreOf(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    // Integer division rounds down, e.g. left 20 and right 95 give x = 57.
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string ScreenshotPath(const std::string& name) {
    // Runs on every call and does nothing when the directory already exists.
    std::filesystem::create_directories(BOXPEEK_SCREENSHOT_DIR);
    return std::string(BOXPEEK_SCREENSHOT_DIR) + "/" + name;
}

std::string TextOf(HWND window) {
    return headless::WindowText(window);
}
