/*
 * Inspects the headless screen for tests. It finds top-level windows by caption through the window
 * layer and reads window text. It composes the screen by painting each shown window's surface over
 * the desktop colour in stacking order, and that composed surface feeds the pixel probe and the
 * screen PNG.
 */
#include "platform/display/headless/headless_screen.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display/headless/headless_platform.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/sys_colors.h"
#include "platform/user/window.h"

namespace headless {

namespace {

// Copies only the part that lies inside both the screen and the source surface. Example: a
// 100-wide surface at left -10 on a 1024-wide screen gives left 0 and right at most 90, with
// reading starting at source column 10.
void Blit(Surface& screen, const Surface& from, const RECT& at) {
    int left = std::max<LONG>(at.left, 0);
    int top = std::max<LONG>(at.top, 0);
    int right = std::min<LONG>(
        {at.right, static_cast<LONG>(screen.width), static_cast<LONG>(at.left + from.width)});
    int bottom = std::min<LONG>(
        {at.bottom, static_cast<LONG>(screen.height), static_cast<LONG>(at.top + from.height)});
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* source = from.Row(y - at.top) + (left - at.left);
        // A negative width copies nothing.
        std::copy(source, source + std::max(right - left, 0), screen.Row(y) + left);
    }
}

}  // namespace

HWND FindTopLevel(const std::string& caption) {
    // Walks from the top of the z-order down, so the first visible match is the topmost.
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (IsWindowVisible(window) && WindowText(window) == caption) {
            return window;
        }
    }
    return nullptr;
}

std::string WindowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    // One extra zeroed byte holds the terminator.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(window, buffer.data(), length + 1);
    return std::string(buffer.data());
}

Surface ComposeScreen() {
    HeadlessDriver& driver = Driver();
    SIZE size = driver.ScreenSize();
    Surface screen;
    screen.Resize(size.cx, size.cy);
    std::fill(screen.pixels.begin(), screen.pixels.end(),
              PixelFromColorRef(GetSysColor(COLOR_DESKTOP)));
    for (const auto& [window, top] : driver.BottomToTop()) {
        if (top.shown && top.surface) {
            Blit(screen, *top.surface, top.rect);
        }
    }
    screen.TakeDirty();
    return screen;
}

std::uint32_t ScreenPixel(POINT p) {
    Surface screen = ComposeScreen();
    // Composes the whole screen for every probe; a point off the screen returns 0.
    if (p.x < 0 || p.y < 0 || p.x >= screen.width || p.y >= screen.height) {
        return 0;
    }
    return screen.Row(p.y)[p.x];
}

bool ScreenshotWindow(HWND window, const std::string& path) {
    // Uses the driver's own record, so a window it has no record of, or one without a surface,
    // gives false.
    const HeadlessDriver::TopLevel* top = Driver().Find(window);
    if (!top || !top->surface) {
        return false;
    }
    return WritePng(*top->surface, RECT{0, 0, top->surface->width, top->surface->height}, path);
}

bool ScreenshotScreen(const std::string& path) {
    Surface screen = ComposeScreen();
    return WritePng(screen, RECT{0, 0, screen.width, screen.height}, path);
}

}  // namespace headless
