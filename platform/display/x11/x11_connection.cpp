#include "platform/display/x11/x11_connection.h"

namespace x11 {

namespace {

int g_lastError = 0;

// Errors of requests on windows that are already gone, and refused shared memory, are
// expected; they are noted, never fatal.
int NoteError(XDisplay*, XErrorEvent* error) {
    g_lastError = error->error_code;
    return 0;
}

// Xlib's own handler prints and leaves; the exit handler below decides what happens instead.
int QuietIoError(XDisplay*) {
    return 0;
}

Atoms InternAtoms(XDisplay* d) {
    auto a = [d](const char* name) { return XInternAtom(d, name, False); };
    Atoms atoms{};
    atoms.wmProtocols = a("WM_PROTOCOLS");
    atoms.wmDeleteWindow = a("WM_DELETE_WINDOW");
    atoms.wmState = a("WM_STATE");
    atoms.utf8String = a("UTF8_STRING");
    atoms.targets = a("TARGETS");
    atoms.incr = a("INCR");
    atoms.clipboard = a("CLIPBOARD");
    atoms.transferProperty = a("BOXPEEK_SELECTION");
    atoms.netWmName = a("_NET_WM_NAME");
    atoms.netWmIcon = a("_NET_WM_ICON");
    atoms.netWmPid = a("_NET_WM_PID");
    atoms.netWmState = a("_NET_WM_STATE");
    atoms.netWmStateAbove = a("_NET_WM_STATE_ABOVE");
    atoms.netActiveWindow = a("_NET_ACTIVE_WINDOW");
    atoms.netWmWindowType = a("_NET_WM_WINDOW_TYPE");
    atoms.netWmWindowTypeNormal = a("_NET_WM_WINDOW_TYPE_NORMAL");
    atoms.netWmWindowTypeDialog = a("_NET_WM_WINDOW_TYPE_DIALOG");
    atoms.netWmWindowTypeSplash = a("_NET_WM_WINDOW_TYPE_SPLASH");
    atoms.netWmWindowTypePopupMenu = a("_NET_WM_WINDOW_TYPE_POPUP_MENU");
    atoms.netFrameExtents = a("_NET_FRAME_EXTENTS");
    atoms.netRequestFrameExtents = a("_NET_REQUEST_FRAME_EXTENTS");
    atoms.netSupportingWmCheck = a("_NET_SUPPORTING_WM_CHECK");
    atoms.motifWmHints = a("_MOTIF_WM_HINTS");
    return atoms;
}

// The surfaces hold 32-bit pixels with 8 bits a channel: any TrueColor visual of depth 24 or
// 32 shows them with at most a shuffle of the channels.
bool FindVisual(XDisplay* d, int screen, Visual*& visual, int& depth) {
    Visual* standard = DefaultVisual(d, screen);
    int standardDepth = DefaultDepth(d, screen);
    if (standard->c_class == TrueColor && (standardDepth == 24 || standardDepth == 32)) {
        visual = standard;
        depth = standardDepth;
        return true;
    }
    XVisualInfo info;
    for (int candidate : {24, 32}) {
        if (XMatchVisualInfo(d, screen, candidate, TrueColor, &info)) {
            visual = info.visual;
            depth = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const char* name) {
    XDisplay* display = XOpenDisplay(name);
    if (!display) {
        return nullptr;
    }
    std::unique_ptr<Connection> c(new Connection);
    c->display_ = display;
    c->screen_ = DefaultScreen(display);
    c->root_ = RootWindow(display, c->screen_);
    if (!FindVisual(display, c->screen_, c->visual_, c->depth_)) {
        return nullptr;
    }
    if (c->visual_ == DefaultVisual(display, c->screen_)) {
        c->colormap_ = DefaultColormap(display, c->screen_);
        // The screen's own: it goes with the connection, also one that was lost.
        c->gc_ = DefaultGC(display, c->screen_);
    } else {
        c->colormap_ = XCreateColormap(display, c->root_, c->visual_, AllocNone);
        c->ownColormap_ = true;
        Pixmap sample = XCreatePixmap(display, c->root_, 1, 1, static_cast<unsigned>(c->depth_));
        c->gc_ = XCreateGC(display, sample, 0, nullptr);
        c->ownGc_ = true;
        XFreePixmap(display, sample);
    }
    XSetErrorHandler(NoteError);
    XSetIOErrorHandler(QuietIoError);
    XSetIOErrorExitHandler(display, OnConnectionLost, c.get());
    c->atoms_ = InternAtoms(display);
    c->shm_ = XShmQueryExtension(display) != False;
    Bool detectable = False;
    // Held keys repeat as presses alone, so a repeat reads as one (the previous-state bit).
    XkbSetDetectableAutoRepeat(display, True, &detectable);
    return c;
}

Connection::~Connection() {
    if (display_ && !lost_) {
        if (ownColormap_) {
            XFreeColormap(display_, colormap_);
        }
        if (ownGc_) {
            XFreeGC(display_, gc_);
        }
        XCloseDisplay(display_);
    }
}

// Returning from here, rather than exiting as Xlib would, leaves the connection dead but the
// program running: the display then ends the message loop so the program shuts down itself.
void Connection::OnConnectionLost(XDisplay*, void* self) {
    static_cast<Connection*>(self)->lost_ = true;
}

int Connection::Fd() const {
    return lost_ ? -1 : ConnectionNumber(display_);
}

bool Connection::HasWindowManager() {
    if (lost_) {
        return false;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(display_, root_, atoms_.netSupportingWmCheck, 0, 1, False,
                                    XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                 type == XA_WINDOW && count == 1;
    if (data) {
        XFree(data);
    }
    return found;
}

void Connection::AskWindowManager(::Window window, Atom question, long first, long second,
                                  long source) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = question;
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    event.xclient.data.l[3] = source;  // 1: asked by an application
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

int Connection::TakeError() {
    int error = g_lastError;
    g_lastError = 0;
    return error;
}

}  // namespace x11
