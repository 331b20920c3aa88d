// Putting a window's surface on its X window: the dirty part is copied into an image the size
// of the window (in shared memory when the server offers MIT-SHM) and put from there.
#pragma once

#include <sys/ipc.h>
#include <sys/shm.h>

#include "platform/display/x11/x11_connection.h"
#include "platform/gdi/surface.h"
#include "platform/win_types.h"

namespace x11 {

class WindowImage {
public:
    explicit WindowImage(Connection& connection) : x_(connection) {}
    ~WindowImage();
    WindowImage(const WindowImage&) = delete;
    WindowImage& operator=(const WindowImage&) = delete;

    // Puts the part of surface inside area (surface coordinates) on window.
    void Put(::Window window, const Surface& surface, RECT area);

private:
    bool Fit(int width, int height);
    bool MakeShared(int width, int height);
    bool MakePlain(int width, int height);
    void Release();
    void Copy(const Surface& surface, const RECT& area);

    Connection& x_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool shared_ = false;
    bool putPending_ = false;  // the server may still be reading the shared image
};

}  // namespace x11
