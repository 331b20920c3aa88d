// What the X server sends, turned into the window layer's input events; and the one wait.
#include <poll.h>

#include <algorithm>

#include "platform/display/x11/end_signals.h"
#include "platform/display/x11/x11_driver_state.h"
#include "platform/user/virtual_keys.h"

namespace x11 {

namespace {

constexpr int kWheelStep = 120;
// With the display gone nothing can wake a wait for input; the loop is ending by then, and
// a wait without a deadline looks again this often.
constexpr int kLostDisplayWaitMs = 1000;

bool IsLockKey(BYTE key) {
    return key == VK_CAPITAL || key == VK_NUMLOCK || key == VK_SCROLL;
}

RECT Union(const RECT& a, const RECT& b) {
    if (a.left >= a.right || a.top >= a.bottom) {
        return b;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

class Translator {
public:
    Translator(X11Driver::State& s, DisplayDriver& driver) : s_(s), driver_(driver) {}

    void Handle(XEvent& event);

private:
    // serverTime: when the server says it happened, for the pointer and the keys.
    InputEvent Make(InputKind kind, HWND window = nullptr, Time serverTime = CurrentTime) const {
        InputEvent e;
        e.kind = kind;
        e.window = window;
        e.timeMs = s_.eventTimes.OnClock(serverTime, driver_.GetClock().NowMilliseconds());
        return e;
    }
    int LockKeys(unsigned state) const {
        return ((state & LockMask) ? kCapsLockOn : 0) |
               ((state & s_.numLockMask) ? kNumLockOn : 0) |
               ((s_.indicators & s_.scrollLockBit) ? kScrollLockOn : 0);
    }
    void Pointer(InputKind kind, int rootX, int rootY, unsigned state, Time when) {
        InputEvent e = Make(kind, nullptr, when);
        e.screen = POINT{rootX, rootY};
        e.lockKeys = LockKeys(state);
        driver_.QueueInput(e);
    }
    void ButtonChanged(const XButtonEvent& b, bool down);
    void KeyChanged(XKeyEvent& k, bool down);
    void Configure(TopLevelX& top, const XConfigureEvent& c);
    void FrameExtents(TopLevelX& top);
    void Exposed(TopLevelX& top, const XExposeEvent& x);
    void ReportMoved(TopLevelX& top, const RECT& outer);
    void FocusChanged(TopLevelX& top, const XFocusChangeEvent& f, bool in);

    X11Driver::State& s_;
    DisplayDriver& driver_;
};

void Translator::ButtonChanged(const XButtonEvent& b, bool down) {
    if (b.button == Button4 || b.button == Button5) {
        if (down) {  // each notch of the wheel is a press and a release
            Pointer(InputKind::MouseMove, b.x_root, b.y_root, b.state, b.time);
            InputEvent e = Make(InputKind::Wheel, nullptr, b.time);
            e.screen = POINT{b.x_root, b.y_root};
            e.wheelDelta = b.button == Button4 ? kWheelStep : -kWheelStep;
            driver_.QueueInput(e);
        }
        return;
    }
    if (b.button > Button3) {
        return;  // side buttons and the horizontal wheel mean nothing here
    }
    MouseButton button = b.button == Button1   ? MouseButton::Left
                         : b.button == Button2 ? MouseButton::Middle
                                               : MouseButton::Right;
    InputEvent e = Make(down ? InputKind::ButtonDown : InputKind::ButtonUp, nullptr, b.time);
    e.screen = POINT{b.x_root, b.y_root};
    e.button = button;
    e.lockKeys = LockKeys(b.state);
    driver_.QueueInput(e);
}

void Translator::KeyChanged(XKeyEvent& k, bool down) {
    BYTE key = VirtualKeyFor(XLookupKeysym(&k, 0));
    std::optional<std::string> typed;
    if (down) {
        typed = s_.keyboard->Typed(k, key);
    }
    if (key == 0) {
        // A character without a key of its own (an input method's): WM_CHAR alone.
        for (char c : typed.value_or(std::string())) {
            InputEvent e = Make(InputKind::Character, nullptr, k.time);
            e.character = c;
            driver_.QueueInput(e);
        }
        return;
    }
    InputEvent e = Make(down ? InputKind::KeyDown : InputKind::KeyUp, nullptr, k.time);
    e.virtualKey = key;
    e.typed = typed;
    // A lock key's own press is counted by the window layer; the state X reports with it is
    // from before it.
    e.lockKeys = IsLockKey(key) ? -1 : LockKeys(k.state);
    driver_.QueueInput(e);
}

void Translator::Configure(TopLevelX& top, const XConfigureEvent& c) {
    int x = c.x;
    int y = c.y;
    if (s_.windowManager && !c.send_event) {
        // Inside the window manager's frame: where that is on the screen.
        ::Window child = 0;
        XTranslateCoordinates(s_.x->X(), top.window, s_.x->Root(), 0, 0, &x, &y, &child);
    }
    RECT client{x, y, x + c.width, y + c.height};
    auto echo = std::find_if(top.requested.begin(), top.requested.end(), [&](const RECT& r) {
        return r.left == client.left && r.top == client.top && r.right == client.right &&
               r.bottom == client.bottom;
    });
    if (echo != top.requested.end()) {
        top.requested.erase(top.requested.begin(), echo + 1);
        return;  // the server did what the window layer asked
    }
    top.client = client;
    RECT outer = s_.Outer(top, client);
    if (outer.left == top.rect.left && outer.top == top.rect.top && outer.right == top.rect.right &&
        outer.bottom == top.rect.bottom) {
        return;
    }
    ReportMoved(top, outer);
}

// The window layer will move its window there and tell the display so; that is no new request
// to the server, also when newer places have come in meanwhile.
void Translator::ReportMoved(TopLevelX& top, const RECT& outer) {
    top.rect = outer;
    top.reported.push_back(outer);
    InputEvent e = Make(InputKind::WindowMoved, top.handle);
    e.rect = outer;
    driver_.QueueInput(e);
}

// The window manager says how large its frame is: the X window stays where it is, and the
// window rectangle grows around it.
void Translator::FrameExtents(TopLevelX& top) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(s_.x->X(), top.window, s_.x->Names().netFrameExtents, 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) != Success) {
        return;
    }
    if (type == XA_CARDINAL && format == 32 && count == 4) {
        auto* v = reinterpret_cast<long*>(data);
        RECT extents{static_cast<LONG>(v[0]), static_cast<LONG>(v[2]), static_cast<LONG>(v[1]),
                     static_cast<LONG>(v[3])};
        top.extents = extents;
        s_.typicalExtents = extents;
        if (!top.mapped) {
            // Not framed yet: the frame goes where the window was placed.
            top.client = RECT{top.rect.left + extents.left, top.rect.top + extents.top,
                              top.rect.left + extents.left + (top.client.right - top.client.left),
                              top.rect.top + extents.top + (top.client.bottom - top.client.top)};
        }
        RECT outer = s_.Outer(top, top.client);
        if (top.traits.decorated) {
            ReportMoved(top, outer);
        } else {
            top.rect = outer;
        }
    }
    if (data) {
        XFree(data);
    }
}

void Translator::Exposed(TopLevelX& top, const XExposeEvent& x) {
    top.exposed = Union(top.exposed, RECT{x.x, x.y, x.x + x.width, x.y + x.height});
    if (x.count == 0 && top.mapped && top.surface) {
        top.image->Put(top.window, *top.surface, top.exposed);
        top.exposed = RECT{0, 0, 0, 0};
        top.drawn = true;
    }
}

void Translator::FocusChanged(TopLevelX& top, const XFocusChangeEvent& f, bool in) {
    // A grab (a menu's, the window manager's move) moves no focus; nor does the pointer.
    if (f.mode == NotifyGrab || f.mode == NotifyUngrab || f.detail == NotifyPointer ||
        f.detail == NotifyInferior) {
        return;
    }
    s_.keyboard->Focus(top.window, in);
    if (!in) {
        s_.focusLeft = top.handle;
        return;
    }
    s_.focusLeft = nullptr;
    InputEvent e = Make(InputKind::WindowActivated, top.handle);
    unsigned state = 0;
    XkbGetIndicatorState(s_.x->X(), XkbUseCoreKbd, &s_.indicators);
    XkbStateRec keyboard{};
    if (XkbGetState(s_.x->X(), XkbUseCoreKbd, &keyboard) == Success) {
        state = keyboard.locked_mods;
    }
    e.lockKeys = LockKeys(state);
    driver_.QueueInput(e);
}

void Translator::Handle(XEvent& event) {
    if (XFilterEvent(&event, None)) {
        return;  // the input method took it (a key of a composed character)
    }
    if (s_.clipboard->Handle(event)) {
        return;
    }
    if (s_.xkbEventBase >= 0 && event.type == s_.xkbEventBase) {
        auto& xkb = reinterpret_cast<XkbEvent&>(event);
        if (xkb.any.xkb_type == XkbIndicatorStateNotify) {
            s_.indicators = xkb.indicators.state;
        }
        return;
    }
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        return;
    }
    if (event.type == PropertyNotify && event.xproperty.window == s_.x->Root()) {
        if (event.xproperty.atom == s_.x->Names().netSupportingWmCheck) {
            s_.windowManager = s_.x->HasWindowManager();
        }
        return;
    }
    TopLevelX* top = s_.FindX(event.xany.window);
    if (!top) {
        return;
    }
    switch (event.type) {
        case MotionNotify:
            Pointer(InputKind::MouseMove, event.xmotion.x_root, event.xmotion.y_root,
                    event.xmotion.state, event.xmotion.time);
            break;
        case EnterNotify:
        case LeaveNotify:
            // Where the pointer went, also when that is outside every window of the program:
            // no motion of the pointer there would reach the program.
            Pointer(InputKind::MouseMove, event.xcrossing.x_root, event.xcrossing.y_root,
                    event.xcrossing.state, event.xcrossing.time);
            break;
        case ButtonPress:
        case ButtonRelease:
            ButtonChanged(event.xbutton, event.type == ButtonPress);
            break;
        case KeyPress:
        case KeyRelease:
            KeyChanged(event.xkey, event.type == KeyPress);
            break;
        case FocusIn:
        case FocusOut:
            FocusChanged(*top, event.xfocus, event.type == FocusIn);
            break;
        case Expose:
            Exposed(*top, event.xexpose);
            break;
        case ConfigureNotify:
            Configure(*top, event.xconfigure);
            break;
        case MapNotify:
            top->mapped = true;
            break;
        case UnmapNotify:
            top->mapped = false;
            top->drawn = false;
            break;
        case PropertyNotify:
            if (event.xproperty.atom == s_.x->Names().netFrameExtents) {
                FrameExtents(*top);
            }
            break;
        case ClientMessage:
            if (event.xclient.message_type == s_.x->Names().wmProtocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == s_.x->Names().wmDeleteWindow) {
                driver_.QueueInput(Make(InputKind::WindowClose, top->handle));
            }
            break;
        default:
            break;
    }
}

}  // namespace

void X11Driver::ReadEvents() {
    State& s = *s_;
    if (!s.x->Lost()) {
        Translator translate(s, *this);
        while (!s.x->Lost() && XPending(s.x->X()) > 0) {
            XEvent event;
            XNextEvent(s.x->X(), &event);
            translate.Handle(event);
        }
        if (s.focusLeft) {
            // The focus went to another program, not to another of this program's windows.
            InputEvent e;
            e.kind = InputKind::WindowDeactivated;
            e.window = s.focusLeft;
            e.timeMs = GetClock().NowMilliseconds();
            QueueInput(e);
            s.focusLeft = nullptr;
        }
    }
    bool signalled = TakeEndSignal();
    if ((signalled || (s.x->Lost() && !s.ended))) {
        s.ended = true;
        InputEvent e;
        e.kind = InputKind::EndProgram;
        e.timeMs = GetClock().NowMilliseconds();
        QueueInput(e);
    }
}

bool X11Driver::TakeInput(InputEvent& event) {
    if (!HasQueuedInput()) {
        ReadEvents();
    }
    return DisplayDriver::TakeInput(event);
}

void X11Driver::WaitForInput(std::optional<std::uint64_t> deadlineMs) {
    ReadEvents();
    if (HasQueuedInput()) {
        return;
    }
    int timeout = -1;
    if (deadlineMs) {
        std::uint64_t now = GetClock().NowMilliseconds();
        timeout =
            *deadlineMs > now
                ? static_cast<int>(std::min<std::uint64_t>(*deadlineMs - now, 24ull * 3600 * 1000))
                : 0;
    }
    pollfd fds[2] = {{s_->signalFd, POLLIN, 0}, {-1, POLLIN, 0}};
    if (!s_->x->Lost()) {
        XFlush(s_->x->X());
        fds[1].fd = s_->x->Fd();
    } else if (timeout < 0) {
        timeout = kLostDisplayWaitMs;
    }
    poll(fds, 2, timeout);
    ReadEvents();
}

}  // namespace x11
