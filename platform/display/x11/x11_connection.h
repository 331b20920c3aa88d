// The connection to the X server: the visual the program's windows use, the atoms it speaks,
// the extensions it found, and what happens when the server goes away.
#pragma once

#include <memory>

#include "platform/display/x11/xlib.h"

namespace x11 {

struct Atoms {
    Atom wmProtocols, wmDeleteWindow, wmState;
    Atom utf8String, targets, incr, clipboard, transferProperty;
    Atom netWmName, netWmIcon, netWmPid, netWmState, netWmStateAbove, netActiveWindow;
    Atom netWmWindowType, netWmWindowTypeNormal, netWmWindowTypeDialog, netWmWindowTypeSplash,
        netWmWindowTypePopupMenu;
    Atom netFrameExtents, netRequestFrameExtents, netSupportingWmCheck;
    Atom motifWmHints;
};

class Connection {
public:
    // Null when no X server can be reached at name (null: $DISPLAY) or it offers no visual of
    // 24 or 32 bits TrueColor.
    static std::unique_ptr<Connection> Open(const char* name = nullptr);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    XDisplay* X() const { return display_; }
    int Screen() const { return screen_; }
    ::Window Root() const { return root_; }
    Visual* TheVisual() const { return visual_; }
    int Depth() const { return depth_; }
    Colormap TheColormap() const { return colormap_; }
    // The graphics context that puts images on the program's windows (one for them all).
    GC ImageGc() const { return gc_; }
    const Atoms& Names() const { return atoms_; }
    int Fd() const;

    bool HasShm() const { return shm_; }
    // Whether a window manager runs (it frames, titles and places the windows).
    bool HasWindowManager();
    // Asks the window manager something about a window (a client message to the root window,
    // as the window-manager conventions have it).
    void AskWindowManager(::Window window, Atom question, long first = 0, long second = 0,
                          long source = 1);

    // The server went away (an I/O error): nothing may be asked of Xlib any more.
    bool Lost() const { return lost_; }
    // The last protocol error since the previous call (0 for none); requests that may fail
    // (a window already gone, shared memory refused) are checked this way.
    int TakeError();

private:
    Connection() = default;
    static void OnConnectionLost(XDisplay* display, void* self);

    XDisplay* display_ = nullptr;
    int screen_ = 0;
    ::Window root_ = 0;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    Colormap colormap_ = 0;
    bool ownColormap_ = false;
    GC gc_ = nullptr;
    bool ownGc_ = false;
    bool shm_ = false;
    bool lost_ = false;
    Atoms atoms_{};
};

}  // namespace x11
