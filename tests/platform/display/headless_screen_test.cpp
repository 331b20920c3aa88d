// The headless screen: windows stacked as they are, a screen smaller than a window, and PNG
// screenshots read back.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/display/headless/headless_driver.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/window_test_support.h"

namespace {

// This is the desktop colour the first test expects. As a COLORREF, RGB packs blue highest, so
// PixelFromColorRef is needed to compare it with the 0x00RRGGBB values that ScreenPixel returns.
constexpr COLORREF kTeal = RGB(0, 128, 128);

// The directory is created on each call so a screenshot can be written into it. The name is
// appended unchanged, so callers give any extension themselves.
std::string ScreenshotPath(const std::string& name) {
    std::filesystem::create_directories(BOXPEEK_SCREENSHOT_DIR);
    return std::string(BOXPEEK_SCREENSHOT_DIR) + "/" + name;
}

// Pixels are stored row by row, so pixel (x, y) is at pixels[y * width + x]. The second test
// relies on this layout when it compares the vector with a composed Surface.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};

// Returns an empty Png, with zero size and no pixels, when the file cannot be opened or libpng
// fails. Callers see such a failure as a size mismatch.
Png ReadPng(const std::string& path) {
    Png png;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        return png;
    }
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(reader);
    // libpng reports errors by longjmp back to this point. The branch frees reader and info and
    // returns a fresh empty Png instead of the partly filled one.
    if (setjmp(png_jmpbuf(reader))) {
        png_destroy_read_struct(&reader, &info, nullptr);
        return Png{};
    }
    png_init_io(reader, file.get());
    // Stripping 16-bit depth and alpha leaves 8-bit samples, and the loop below takes each pixel
    // as three bytes: red, green, blue.
    png_read_png(reader, info, PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_STRIP_ALPHA, nullptr);
    png.width = static_cast<int>(png_get_image_width(reader, info));
    png.height = static_cast<int>(png_get_image_height(reader, info));
    png_bytepp rows = png_get_rows(reader, info);
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            png_bytep p = rows[y] + 3 * x;
            // Bytes 0, 128, 128 pack to 0x008080, the same value as kNormalPictureFace uses for
            // teal.
            png.pixels.push_back((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
        }
    }
    png_destroy_read_struct(&reader, &info, nullptr);
    return png;
}

// Windows whose user data holds a colour plus one fill their client area with it.
bool FillWithUserColor(HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_PAINT) {
        return false;
    }
    PAINTSTRUCT ps;
    BeginPaint(w, &ps);
    // User data holds the colour plus one, so black, RGB(0, 0, 0), is stored as 1 and still counts
    // as set. A zero means no colour, and no fill is done.
    if (LONG_PTR color = GetWindowLongPtrA(w, GWLP_USERDATA)) {
        RECT client;
        GetClientRect(w, &client);
        // Removes the one that Filled added before storing the colour.
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(color - 1));
        FillRect(ps.hdc, &client, brush);
        DeleteObject(brush);
    }
    EndPaint(w, &ps);
    r = 0;
    // Returning true marks WM_PAINT as handled with result 0. The false returned above leaves
    // every other message to the recording class.
    return true;
}

class HeadlessScreen : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The background brush is the system colour index plus one, following the Win32 convention
        // for class brushes.
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
        SetRecordingOverride(FillWithUserColor);
    }

    HWND Filled(const char* caption, RECT at, COLORREF color, DWORD style = WS_OVERLAPPEDWINDOW,
                DWORD exStyle = 0) {
        HWND w = MakeTopLevel(caption, at, style, exStyle);
        // The colour is stored plus one, as FillWithUserColor expects.
        SetWindowLongPtrA(w, GWLP_USERDATA, static_cast<LONG_PTR>(color) + 1);
        return w;
    }

    // Client coordinates are turned into screen ones first, so the result is whatever is on top at
    // that point, not necessarily this window.
    std::uint32_t ClientPixel(HWND w, LONG x, LONG y) {
        POINT p{x, y};
        ClientToScreen(w, &p);
        return headless::ScreenPixel(p);
    }
};

TEST_F(HeadlessScreen, WindowsStackOnTheScreenAsTheyAre) {
    HWND lower = Filled("Lower", RECT{50, 50, 350, 250}, RGB(255, 0, 0));
    HWND upper = Filled("Upper", RECT{200, 150, 500, 350}, RGB(0, 0, 255));
    headless::Pump();
    // (260, 230) lies inside both windows: Lower spans x 50 to 350 and y 50 to 250, and Upper
    // spans x 200 to 500 and y 150 to 350.
    POINT overlap{260, 230};
    // Upper was created later and is on top, and its blue, RGB(0, 0, 255), reads back as 0x0000FF.
    EXPECT_EQ(headless::ScreenPixel(overlap), 0x0000FFu);
    EXPECT_EQ(headless::ScreenPixel(POINT{10, 10}), PixelFromColorRef(kTeal)) << "the desktop";

    SetActiveWindow(lower);  // activation brings it up
    headless::Pump();
    EXPECT_EQ(headless::ScreenPixel(overlap), 0xFF0000u);

    // SWP_NOACTIVATE keeps this call from activating upper. The SetActiveWindow that follows then
    // checks that activating lower no longer lifts it above a topmost window.
    SetWindowPos(upper, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetActiveWindow(lower);
    headless::Pump();
    EXPECT_EQ(headless::ScreenPixel(overlap), 0x0000FFu) << "a topmost window stays above";

    ShowWindow(upper, SW_MINIMIZE);
    headless::Pump();
    EXPECT_EQ(headless::ScreenPixel(overlap), 0xFF0000u) << "minimized: not on the screen";
}

TEST_F(HeadlessScreen, ScreenshotsAreWrittenAsTheScreenShowsThem) {
    HWND back = Filled("Mailboxes", RECT{40, 30, 440, 330}, RGB(255, 255, 255));
    HWND child = MakeChild(back, RECT{10, 10, 150, 60}, 1, WS_BORDER);
    SetWindowLongPtrA(child, GWLP_USERDATA, static_cast<LONG_PTR>(RGB(255, 255, 0)) + 1);
    HWND front = Filled("QUAYLINE-9 Box-Peek", RECT{250, 200, 650, 450}, RGB(192, 192, 192),
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX);
    Filled("Splash", RECT{520, 420, 720, 520}, RGB(0, 128, 0), WS_POPUP | WS_BORDER);
    headless::Pump();
    SetActiveWindow(front);
    headless::Pump();

    std::string screenPath = ScreenshotPath("stacked_screen.png");
    std::string windowPath = ScreenshotPath("active_window.png");
    ASSERT_TRUE(headless::ScreenshotScreen(screenPath));
    ASSERT_TRUE(headless::ScreenshotWindow(front, windowPath));
    EXPECT_FALSE(headless::ScreenshotWindow(child, ScreenshotPath("child.png")))
        << "only top-level windows have surfaces of their own";

    // The composed screen and the written file must match pixel for pixel at the default 1024 by
    // 768 size.
    Surface screen = headless::ComposeScreen();
    Png png = ReadPng(screenPath);
    ASSERT_EQ(png.width, 1024);
    ASSERT_EQ(png.height, 768);
    EXPECT_EQ(png.pixels, screen.pixels);

    Png window = ReadPng(windowPath);
    RECT r;
    GetWindowRect(front, &r);
    EXPECT_EQ(window.width, r.right - r.left);
    EXPECT_EQ(window.height, r.bottom - r.top);
    // The window image's pixel at (40, 10) is at index width * 10 + 40. It must equal the screen
    // pixel at the same offset from the window's corner, where front is on top and clear of
    // Splash.
    EXPECT_EQ(window.pixels[static_cast<size_t>(window.width) * 10 + 40],
              screen.Row(r.top + 10)[r.left + 40]);
}

TEST_F(HeadlessScreen, ScreenSmallerThanAWindow) {
    // After the reset to a 320 by 240 screen, the recording class and paint override are set up
    // again before any window is made.
    headless::ResetPlatform(SIZE{320, 240});
    RegisterRecordingClass();
    SetRecordingOverride(FillWithUserColor);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_EQ(desktop.right, 320);
    // Centred as a splash centres itself: the position is negative.
    int x = (320 - 405) / 2;
    // (320 - 405) / 2 is -85 / 2, which truncates toward zero to -42. (240 - 300) / 2 is exactly
    // -30. These are the positions checked below.
    int y = (240 - 300) / 2;
    HWND big = Filled("Big", RECT{x, y, x + 405, y + 300}, RGB(0, 0, 255), WS_POPUP | WS_BORDER);
    headless::Pump();
    RECT r;
    GetWindowRect(big, &r);
    EXPECT_EQ(r.left, -42);
    EXPECT_EQ(r.top, -30);
    // The screen origin is 42 and 30 pixels inside the window, past its one-pixel border, so it
    // shows the blue client fill.
    EXPECT_EQ(headless::ScreenPixel(POINT{0, 0}), 0x0000FFu);
    // Only the read after ScreenshotScreen is checked; this first read's result is overwritten.
    Png png = ReadPng(ScreenshotPath("small_screen.png"));
    ASSERT_TRUE(headless::ScreenshotScreen(ScreenshotPath("small_screen.png")));
    png = ReadPng(ScreenshotPath("small_screen.png"));
    EXPECT_EQ(png.width, 320);
    EXPECT_EQ(png.height, 240);
}

}  // namespace
