/*
 * Maps the window layer's top-level windows onto X windows and keeps the two views of each
 * window's place in step. State holds per-window records found by handle or by X window. Place
 * turns a window rectangle into the X window's client area by taking off the window manager's
 * frame. It records each request, so that echoes from the server can be told apart from the user's
 * moves. Every operation returns early once the connection is lost, because Xlib may not be called
 * then. Mapping, exposure and the event reading that fills the reported places happen in
 * ReadEvents.
 */
#include "platform/display/x11/x11_driver.h"

#include <algorithm>

#include "platform/display/x11/end_signals.h"
#include "platform/display/x11/x11_driver_state.h"
#include "platform/user/window.h"
#include "platform/user/window_styles.h"

namespace x11 {

namespace {

// The events each top-level X window is created to receive.
constexpr long kEventMask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask |
                            ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                            EnterWindowMask | LeaveWindowMask | FocusChangeMask |
                            PropertyChangeMask;

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// X refuses windows of width or height 0, so each side is at least 1; RECT{10,10,10,20} gives a
// size of 1 by 10.
SIZE SizeOf(const RECT& r) {
    return SIZE{std::max<LONG>(r.right - r.left, 1), std::max<LONG>(r.bottom - r.top, 1)};
}

}  // namespace

TopLevelX* X11Driver::State::Find(HWND window) {
    auto it = windows.find(window);
    return it == windows.end() ? nullptr : &it->second;
}

// Null when the X window is not one of the program's, or its handle has no record any more.
TopLevelX* X11Driver::State::FindX(::Window window) {
    auto it = byX.find(window);
    return it == byX.end() ? nullptr : Find(it->second);
}

// Without a window manager, or for an undecorated window, there is no outside frame. Otherwise the
// window's own extents are used. Before the window manager has said them, the last frame it gave
// any window is used, and before that a zero frame.
std::optional<RECT> X11Driver::State::Decoration(const WindowTraits& traits,
                                                 const TopLevelX* top) const {
    if (!windowManager || !traits.decorated) {
        return std::nullopt;  // the window layer draws the frame, inside the X window
    }
    if (top && top->extents) {
        return top->extents;
    }
    return typicalExtents.value_or(RECT{0, 0, 0, 0});
}

// Grows the client area by the frame; client {100,100,300,200} with frame {2,20,2,2} gives
// {98,80,302,202}.
RECT X11Driver::State::Outer(const TopLevelX& top, const RECT& client) const {
    RECT d = Decoration(top.traits, &top).value_or(RECT{0, 0, 0, 0});
    return RECT{client.left - d.left, client.top - d.top, client.right + d.right,
                client.bottom + d.bottom};
}

// Shrinks the window rectangle by the frame: rect {0,0,100,100} with frame {2,20,2,2} gives client
// {2,20,98,98}, 96 by 78. The client area is pushed onto requested so that the server's
// confirmation of it is not reported back as a user's move.
void X11Driver::State::Place(TopLevelX& top, const RECT& rect) {
    RECT d = Decoration(top.traits, &top).value_or(RECT{0, 0, 0, 0});
    top.rect = rect;
    SIZE size = SizeOf(
        RECT{rect.left + d.left, rect.top + d.top, rect.right - d.right, rect.bottom - d.bottom});
    top.client = RECT{rect.left + d.left, rect.top + d.top, rect.left + d.left + size.cx,
                      rect.top + d.top + size.cy};
    top.requested.push_back(top.client);
    // With a window manager the place is the frame's top-left corner (north-west gravity).
    XMoveResizeWindow(x->X(), top.window, rect.left, rect.top, static_cast<unsigned>(size.cx),
                      static_cast<unsigned>(size.cy));
}

X11Driver::X11Driver() : s_(std::make_unique<State>()) {}

// Each window leaves the keyboard and drops its image before its X window is destroyed; nothing is
// done without a connection or after losing it.
X11Driver::~X11Driver() {
    if (!s_->x || s_->x->Lost()) {
        return;
    }
    for (auto& [handle, top] : s_->windows) {
        s_->keyboard->RemoveWindow(top.window);
        top.image.reset();
        XDestroyWindow(s_->x->X(), top.window);
    }
    XDestroyWindow(s_->x->X(), s_->hidden);
}

// The order matters: the hidden window must exist before the clipboard, which owns selections
// through it, and the keyboard and cursors need the open display.
std::unique_ptr<X11Driver> X11Driver::Open(const char* name) {
    std::unique_ptr<Connection> connection = Connection::Open(name);
    if (!connection) {
        return nullptr;
    }
    std::unique_ptr<X11Driver> driver(new X11Driver);
    State& s = *driver->s_;
    s.x = std::move(connection);
    XDisplay* d = s.x->X();
    // A 1 by 1 window off the screen that is never mapped.
    s.hidden = XCreateSimpleWindow(d, s.x->Root(), -10, -10, 1, 1, 0, 0, 0);
    s.keyboard = std::make_unique<KeyboardText>(d);
    s.cursors = std::make_unique<Cursors>(*s.x);
    s.clipboard = std::make_unique<Clipboard>(*s.x, s.hidden);
    s.signalFd = WatchEndSignals();
    s.windowManager = s.x->HasWindowManager();
    // A window manager that starts later is noticed by the property it sets on the root.
    XSelectInput(d, s.x->Root(), PropertyChangeMask);
    // The modifier bit that Num Lock sets, so that it can be told apart from the others.
    s.numLockMask = XkbKeysymToModifiers(d, XK_Num_Lock);
    int opcode = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    // With Xkb, changes of the keyboard lights arrive as events; Scroll Lock's bit is its named
    // indicator's index, and the lights' state at start is read once.
    if (XkbQueryExtension(d, &opcode, &s.xkbEventBase, &errorBase, &major, &minor)) {
        XkbSelectEvents(d, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask);
        int index = -1;
        Atom scroll = XInternAtom(d, "Scroll Lock", False);
        if (XkbGetNamedIndicator(d, scroll, &index, nullptr, nullptr, nullptr) && index >= 0) {
            s.scrollLockBit = 1u << index;
        }
        XkbGetIndicatorState(d, XkbUseCoreKbd, &s.indicators);
    } else {
        // -1 means that no Xkb events are expected.
        s.xkbEventBase = -1;
    }
    return driver;
}

SIZE X11Driver::ScreenSize() const {
    if (s_->x->Lost()) {
        // Without a server the base display's size is given.
        return DisplayDriver::ScreenSize();
    }
    return SIZE{DisplayWidth(s_->x->X(), s_->x->Screen()),
                DisplayHeight(s_->x->X(), s_->x->Screen())};
}

void X11Driver::CreateTopLevel(HWND window, const RECT& rect, const Surface& surface) {
    State& s = *s_;
    if (s.x->Lost()) {
        return;
    }
    XDisplay* d = s.x->X();
    // operator[] makes the record; one handle always has exactly one record.
    TopLevelX& top = s.windows[window];
    top.handle = window;
    top.surface = &surface;
    top.traits = TraitsOf(window);
    top.image = std::make_unique<WindowImage>(*s.x);
    XSetWindowAttributes a{};
    a.background_pixmap = None;  // the surface covers it all: no flash of a background
    a.border_pixel = 0;
    a.colormap = s.x->TheColormap();
    a.event_mask = kEventMask;
    a.override_redirect = top.traits.overrideRedirect ? True : False;
    a.bit_gravity = NorthWestGravity;
    a.win_gravity = NorthWestGravity;
    unsigned long mask = CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask |
                         CWOverrideRedirect | CWBitGravity | CWWinGravity;
    SIZE size = SizeOf(rect);
    // Created at the full rectangle, then Place below sizes it to the client area once the frame
    // is known.
    top.window = XCreateWindow(d, s.x->Root(), rect.left, rect.top, static_cast<unsigned>(size.cx),
                               static_cast<unsigned>(size.cy), 0, s.x->Depth(), InputOutput,
                               s.x->TheVisual(), mask, &a);
    s.byX[top.window] = window;
    SetClassAndProtocols(*s.x, top.window);
    s.keyboard->AddWindow(top.window);
    if (s.cursor) {
        XDefineCursor(d, top.window, s.cursor);
    }
    // Asked before the window is mapped, so the reply can arrive in time for the first placement.
    if (top.traits.decorated && s.windowManager) {
        // What frame it will give the window, so the window rectangle is right from the start.
        s.x->AskWindowManager(top.window, s.x->Names().netRequestFrameExtents);
    }
    s.Place(top, rect);
}

void X11Driver::DestroyTopLevel(HWND window) {
    State& s = *s_;
    TopLevelX* top = s.Find(window);
    if (!top) {
        return;
    }
    // After losing the connection only the bookkeeping is undone; both handles are cleared so no
    // stale window stays top or focus-left.
    if (!s.x->Lost()) {
        s.keyboard->RemoveWindow(top->window);
        top->image.reset();
        XDestroyWindow(s.x->X(), top->window);
    }
    s.byX.erase(top->window);
    if (s.topWindow == window) {
        s.topWindow = nullptr;
    }
    if (s.focusLeft == window) {
        s.focusLeft = nullptr;
    }
    s.windows.erase(window);
}

void X11Driver::ShowTopLevel(HWND window, bool shown) {
    State& s = *s_;
    TopLevelX* top = s.Find(window);
    // Showing a shown window or hiding a hidden one does nothing.
    if (!top || s.x->Lost() || top->shown == shown) {
        return;
    }
    XDisplay* d = s.x->X();
    top->shown = shown;
    if (!shown) {
        // Withdrawn, not only unmapped: the window manager forgets it until it shows again.
        XWithdrawWindow(d, top->window, s.x->Screen());
        return;
    }
    // The styles, owner and icon are final by now; the window manager reads them on mapping.
    top->traits = TraitsOf(window);
    // An owner without a record gives 0, so no owner is named in the hints.
    TopLevelX* owner = s.Find(top->traits.owner);
    SetManagerHints(*s.x, top->window, top->traits, SizeOf(top->client), owner ? owner->window : 0);
    SetIcon(*s.x, top->window, window);
    XMapRaised(d, top->window);
    // Windows that take no activation, or bypass the window manager, keep the focus where it is.
    if (!s.windowManager && !top->traits.overrideRedirect &&
        !(top->traits.exStyle & WS_EX_NOACTIVATE)) {
        // Without a window manager nobody else gives the keyboard to the new window.
        XSetInputFocus(d, top->window, RevertToParent, CurrentTime);
    }
}

void X11Driver::MoveTopLevel(HWND window, const RECT& rect) {
    State& s = *s_;
    TopLevelX* top = s.Find(window);
    if (!top || s.x->Lost()) {
        return;
    }
    // A rectangle already reported means the window layer is catching up. It and every older
    // report are dropped: with reports [A, B, C] and rect B, only C remains.
    auto followed = std::find_if(top->reported.begin(), top->reported.end(),
                                 [&](const RECT& r) { return SameRect(r, rect); });
    if (followed != top->reported.end()) {
        top->reported.erase(top->reported.begin(), followed + 1);
        return;  // the window layer following what the server said, not a new request
    }
    // An unchanged rectangle sends nothing to the server.
    if (!SameRect(top->rect, rect)) {
        s.Place(*top, rect);
    }
}

void X11Driver::SetTopLevelTitle(HWND window, const char* title) {
    TopLevelX* top = s_->Find(window);
    if (top && !s_->x->Lost()) {
        SetTitle(*s_->x, top->window, title);
    }
}

std::optional<RECT> X11Driver::TopLevelDecoration(HWND window, DWORD style, DWORD exStyle) const {
    TopLevelX* top = s_->Find(window);
    // top may be null for a window not yet created; the typical frame is then used.
    return s_->Decoration(TraitsOfStyle(style, exStyle), top);
}

void X11Driver::RestackTopLevels(const std::vector<HWND>& topFirst) {
    State& s = *s_;
    if (s.x->Lost()) {
        return;
    }
    XDisplay* d = s.x->X();
    std::vector<::Window> order;
    HWND first = nullptr;
    for (HWND handle : topFirst) {
        TopLevelX* top = s.Find(handle);
        if (!top) {
            continue;
        }
        // The topmost style is read fresh. The window manager is only asked to change the above
        // state for a mapped window, and only when one runs.
        bool topmost = (GetWindowLongA(handle, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        if (topmost != top->traits.topmost) {
            top->traits.topmost = topmost;
            if (top->mapped && s.windowManager) {
                AskAboveState(*s.x, top->window, topmost);
            }
        }
        if (top->shown) {
            order.push_back(top->window);
            // The first shown window that the window manager manages becomes the one to activate.
            if (!first && !top->traits.overrideRedirect) {
                first = handle;
            }
        }
    }
    if (!s.windowManager) {
        // The server stacks the windows exactly as the window layer does.
        if (!order.empty()) {
            // XRestackWindows puts the first window of the list on top, matching topFirst.
            XRestackWindows(d, order.data(), static_cast<int>(order.size()));
        }
    }
    if (first && first != s.topWindow) {
        s.topWindow = first;
        TopLevelX* top = s.Find(first);
        if (s.windowManager) {
            // The 1 becomes the message's first value, the source indication of
            // _NET_ACTIVE_WINDOW.
            s.x->AskWindowManager(top->window, s.x->Names().netActiveWindow, 1);
        } else if (top->mapped && !(top->traits.exStyle & WS_EX_NOACTIVATE)) {
            XSetInputFocus(d, top->window, RevertToParent, CurrentTime);
        }
    }
}

void X11Driver::Present(HWND window, const Surface& surface, const RECT& dirty) {
    TopLevelX* top = s_->Find(window);
    // A window not on the screen yet is drawn whole when the server says it is exposed.
    if (top && top->mapped && !s_->x->Lost()) {
        top->image->Put(top->window, surface, dirty);
        top->drawn = true;
    }
}

void X11Driver::SetCursorShape(const CursorShape& shape) {
    State& s = *s_;
    if (s.x->Lost()) {
        return;
    }
    // Remembered for the windows created later and set on every current one.
    s.cursor = s.cursors->For(shape);
    for (auto& [handle, top] : s.windows) {
        XDefineCursor(s.x->X(), top.window, s.cursor);
    }
}

void X11Driver::SetPointerCaptured(bool captured) {
    State& s = *s_;
    // A repeated capture or release does nothing.
    if (s.x->Lost() || captured == s.grabbed) {
        return;
    }
    if (!captured) {
        XUngrabPointer(s.x->X(), CurrentTime);
        s.grabbed = false;
        return;
    }
    for (auto& [handle, top] : s.windows) {
        if (top.mapped) {
            // Events over the program's windows go to them as usual, the rest to this one;
            // the window layer reads the position on the screen either way.
            s.grabbed =
                XGrabPointer(s.x->X(), top.window, True,
                             ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                             GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
            return;
        }
    }
}

std::string X11Driver::ClipboardText() const {
    return s_->clipboard->Text();
}

void X11Driver::SetClipboardText(const std::string& text) {
    s_->clipboard->SetText(text);
}

bool X11Driver::HasShown(HWND window) const {
    TopLevelX* top = s_->Find(window);
    // Only a window drawn since it was mapped counts, and never after losing the connection.
    if (!top || !top->drawn || s_->x->Lost()) {
        return false;
    }
    // XSync returns once the server has handled every request sent before it.
    XSync(s_->x->X(), False);  // the server has drawn what it was sent
    return true;
}

unsigned long X11Driver::XWindowOf(HWND window) const {
    TopLevelX* top = s_->Find(window);
    // 0 for a handle without a record.
    return top ? top->window : 0;
}

}  // namespace x11
