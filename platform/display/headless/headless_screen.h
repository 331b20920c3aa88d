// Looking at the headless screen: top-level windows by caption, window texts, the screen as
// the windows stack on it, and PNG screenshots.
#pragma once

#include <string>

#include "platform/gdi/surface.h"
#include "platform/win_types.h"

namespace headless {

// The topmost shown top-level window with exactly this caption, or null.
HWND FindTopLevel(const std::string& caption);
// A window's text (through WM_GETTEXT, as the program would read it).
std::string WindowText(HWND window);

// The whole screen: the desktop colour, then the shown windows from the bottom of the stack
// to the top.
Surface ComposeScreen();
// The screen's pixel at a point (0x00RRGGBB).
std::uint32_t ScreenPixel(POINT screen);

// PNG files of one top-level window (frame included) and of the whole screen. False when the
// window is not a top-level window or the file cannot be written.
bool ScreenshotWindow(HWND window, const std::string& path);
bool ScreenshotScreen(const std::string& path);

}  // namespace headless
