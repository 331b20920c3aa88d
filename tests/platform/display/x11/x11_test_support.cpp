/*
 * Runs the window layer against the suite's Xvfb and keeps a second Xlib connection (peer_) for
 * reading the windows as other clients see them. Each suite starts one server that all its tests
 * share. Each test resets the headless platform, opens an X11Driver on that server, installs it as
 * the display and then opens the peer connection. TearDown undoes this in reverse: it resets user
 * state, installs a plain DisplayDriver and closes the peer. Look turns the peer's reads of
 * attributes, hints and properties into a PeerView.
 */
#include "tests/platform/display/x11/x11_test_support.h"

#include <chrono>

#include "platform/display/headless/headless_platform.h"
#include "platform/display/x11/xlib.h"
#include "platform/user/message_loop.h"
#include "platform/user/user_reset.h"

namespace {

XDisplay* Peer(void* peer) {
    return static_cast<XDisplay*>(peer);
}

std::string AtomName(XDisplay* d, Atom atom) {
    char* name = XGetAtomName(d, atom);
    std::string text = name ? name : "";
    if (name) {
        XFree(name);
    }
    return text;
}

// A property's items: atoms by name, strings as they are, numbers as longs.
struct Property {
    Atom type = 0;
    int format = 0;
    std::vector<long> numbers;
    std::string bytes;
};

// On failure it returns type 0 and format 0 with no items. A missing property comes back as
// Success with type None and no items, and format-16 data fills neither numbers nor bytes.
Property Read(XDisplay* d, ::Window w, const char* name) {
    Property p;
    Atom atom = XInternAtom(d, name, False);
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units: 1 << 16 reads at most 65536 items, and anything past
    // that is left unread.
    if (XGetWindowProperty(d, w, atom, 0, 1 << 16, False, AnyPropertyType, &p.type, &p.format,
                           &count, &after, &data) != Success) {
        return p;
    }
    // Xlib hands back format-32 items as C longs whatever the platform's long size, so the buffer
    // is read as long.
    if (p.format == 32) {
        auto* values = reinterpret_cast<long*>(data);
        p.numbers.assign(values, values + count);
    } else if (p.format == 8) {
        p.bytes.assign(reinterpret_cast<char*>(data), count);
    }
    if (data) {
        XFree(data);
    }
    return p;
}

// An atom the server cannot name gives an empty string in its place, because AtomName maps a null
// name to "".
std::vector<std::string> AtomNames(XDisplay* d, const Property& p) {
    std::vector<std::string> names;
    for (long atom : p.numbers) {
        names.push_back(AtomName(d, static_cast<Atom>(atom)));
    }
    return names;
}

}  // namespace

XvfbServer* X11Test::server_ = nullptr;
bool X11Test::withWindowManager_ = false;

void X11Test::SetUpTestSuite() {
    StartServer({});
}

// Subclasses call this from their own SetUpTestSuite to pass server options, for example
// {"-extension", "MIT-SHM"} for a server without shared memory.
void X11Test::StartServer(const std::vector<std::string>& options) {
    server_ = new XvfbServer(options);
}

void X11WithWindowManagerTest::SetUpTestSuite() {
    X11Test::SetUpTestSuite();
    server_->StartWindowManager();
}

void X11Test::TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
}

void X11Test::SetUp() {
    headless::ResetPlatform();
    auto driver = x11::X11Driver::Open(server_->Name().c_str());
    ASSERT_NE(driver, nullptr) << "no connection to " << server_->Name();
    // The raw pointer is taken before ownership moves into InstallDisplay, and it stays usable
    // only while that driver is installed.
    driver_ = driver.get();
    InstallDisplay(std::move(driver));
    peer_ = XOpenDisplay(server_->Name().c_str());
    ASSERT_NE(peer_, nullptr);
}

void X11Test::TearDown() {
    // User state is reset while the X11 driver is still installed, before the plain DisplayDriver
    // replaces it.
    ResetUserState();
    InstallDisplay(std::make_unique<DisplayDriver>());
    if (peer_) {
        XCloseDisplay(Peer(peer_));
    }
}

// WaitForInput takes an absolute time on the display's clock, so each round waits at most 20 ms
// and done() is checked again at least that often. With the default 5000 ms and a quiet server,
// that is about 250 rounds.
bool X11Test::PumpUntil(const std::function<bool()>& done, int timeLimitMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // done() is asked once more at the deadline, so a condition met by the last pump still
            // counts.
            return done();
        }
        PumpMessages();
        Display().WaitForInput(Display().GetClock().NowMilliseconds() + 20);
    }
    return true;
}

void X11Test::Settle(int ms) {
    // The condition is never true, so this pumps for the full time, then once more for anything
    // that arrived during the last wait.
    PumpUntil([] { return false; }, ms);
    PumpMessages();
}

void X11Test::Xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The layer keeps handling what the server sends meanwhile: xdotool waits for nothing of it.
    ASSERT_TRUE(RunOnDisplay(server_->Name(), command)) << arguments.front();
}

PeerView X11Test::Look(HWND window) {
    XDisplay* d = Peer(peer_);
    ::Window w = XWindow(window);
    PeerView view;
    XWindowAttributes attributes;
    // A window of 0 means the layer has no X window for it, and the view keeps its defaults.
    if (!w || !XGetWindowAttributes(d, w, &attributes)) {
        return view;
    }
    view.overrideRedirect = attributes.override_redirect != False;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    // Coordinates are translated to the root window because a reparenting window manager makes the
    // attribute position relative to its frame.
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    view.onScreen = RECT{x, y, x + attributes.width, y + attributes.height};
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(d, w, &hints, &supplied)) {
        // The size counts as fixed only when both the minimum and the maximum are supplied and
        // they are equal.
        view.fixedSize = (hints.flags & PMinSize) && (hints.flags & PMaxSize) &&
                         hints.min_width == hints.max_width && hints.min_height == hints.max_height;
        view.minWidth = hints.min_width;
        view.minHeight = hints.min_height;
    }
    ::Window owner = 0;
    if (XGetTransientForHint(d, w, &owner)) {
        view.transientFor = owner;
    }
    Property motif = Read(d, w, "_MOTIF_WM_HINTS");
    // The Motif hints hold flags, functions and decorations in that order, so fewer than three
    // items leaves both at -1.
    if (motif.numbers.size() >= 3) {
        view.motifFunctions = motif.numbers[1];
        view.motifDecorations = motif.numbers[2];
    }
    view.windowType = AtomNames(d, Read(d, w, "_NET_WM_WINDOW_TYPE"));
    view.state = AtomNames(d, Read(d, w, "_NET_WM_STATE"));
    view.allowedActions = AtomNames(d, Read(d, w, "_NET_WM_ALLOWED_ACTIONS"));
    Property icon = Read(d, w, "_NET_WM_ICON");
    view.hasIcon = icon.type != None;
    view.icon = icon.numbers;
    view.utf8Name = Read(d, w, "_NET_WM_NAME").bytes;
    view.latin1Name = Read(d, w, "WM_NAME").bytes;
    XClassHint classHint{};
    if (XGetClassHint(d, w, &classHint)) {
        view.className = classHint.res_class ? classHint.res_class : "";
        XFree(classHint.res_name);
        XFree(classHint.res_class);
    }
    return view;
}

void X11Test::PressCloseBox(HWND window) {
    XDisplay* d = Peer(peer_);
    XEvent event{};
    // With no event mask, the event goes to the client that created the window, as a window
    // manager's WM_DELETE_WINDOW message would.
    event.xclient.type = ClientMessage;
    event.xclient.window = XWindow(window);
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, XWindow(window), False, NoEventMask, &event);
    // The peer connection buffers requests, so the flush makes the server see them before the test
    // pumps.
    XFlush(d);
}

void X11Test::ConfigureFromOutside(HWND window, const RECT& r) {
    XDisplay* d = Peer(peer_);
    XMoveResizeWindow(d, XWindow(window), r.left, r.top, static_cast<unsigned>(r.right - r.left),
                      static_cast<unsigned>(r.bottom - r.top));
    XFlush(d);
}

const Received* LastReceived(UINT message, HWND window) {
    const Received* found = nullptr;
    // The whole log is walked and each match replaces the last, so the latest message wins.
    for (const Received& r : MessageLog()) {
        if (r.message == message && r.window == window) {
            found = &r;
        }
    }
    return found;
}
