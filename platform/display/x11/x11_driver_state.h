// The X11 display's own state: the connection, the program's windows as X windows, and the
// parts that serve them. Only the X11 display's files see it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/display/x11/x11_clipboard.h"
#include "platform/display/x11/x11_connection.h"
#include "platform/display/x11/x11_cursors.h"
#include "platform/display/x11/x11_driver.h"
#include "platform/display/x11/x11_event_times.h"
#include "platform/display/x11/x11_image.h"
#include "platform/display/x11/x11_keyboard.h"
#include "platform/display/x11/x11_window_hints.h"

namespace x11 {

struct TopLevelX {
    HWND handle = nullptr;
    ::Window window = 0;
    const Surface* surface = nullptr;
    std::unique_ptr<WindowImage> image;
    WindowTraits traits;
    RECT rect{0, 0, 0, 0};    // where the window layer has the window, frame included
    RECT client{0, 0, 0, 0};  // where the X window is on the screen
    // The window manager's frame on each side, once it said (_NET_FRAME_EXTENTS).
    std::optional<RECT> extents;
    // Places asked of the server and not yet confirmed: their echoes are not the user's.
    std::vector<RECT> requested;
    // Places reported to the window layer that it has not yet followed: when it does, it
    // asks for nothing new.
    std::vector<RECT> reported;
    bool shown = false;
    bool mapped = false;
    bool drawn = false;  // put on the X window since it was mapped
    RECT exposed{0, 0, 0, 0};
};

struct X11Driver::State {
    std::unique_ptr<Connection> x;
    std::unique_ptr<KeyboardText> keyboard;
    std::unique_ptr<Cursors> cursors;
    std::unique_ptr<Clipboard> clipboard;
    ::Window hidden = 0;  // never shown: owns the selections
    int signalFd = -1;
    std::map<HWND, TopLevelX> windows;
    std::map<::Window, HWND> byX;
    EventTimes eventTimes;
    Cursor cursor = 0;
    bool windowManager = false;
    std::optional<RECT> typicalExtents;  // the last frame a window manager gave any window
    HWND topWindow = nullptr;            // the topmost shown window, as last told
    bool grabbed = false;
    HWND focusLeft = nullptr;  // focus went out of it; inactive unless it comes back at once
    bool ended = false;        // the end of the program has been queued
    unsigned numLockMask = 0;
    int xkbEventBase = -1;
    unsigned scrollLockBit = 0;
    unsigned indicators = 0;

    TopLevelX* Find(HWND window);
    TopLevelX* FindX(::Window window);
    // The frame the display draws around this window, when it draws one.
    std::optional<RECT> Decoration(const WindowTraits& traits, const TopLevelX* top) const;
    // The window rectangle for the X window at client, with the frame around it.
    RECT Outer(const TopLevelX& top, const RECT& client) const;
    // Moves or sizes the X window to show the window rectangle rect.
    void Place(TopLevelX& top, const RECT& rect);
};

}  // namespace x11
