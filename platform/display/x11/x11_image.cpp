/*
 * Puts a window's 32-bit surface on its X window through one XImage kept the size of the surface.
 * Put clips the area to the surface, and Fit keeps the image when the size matches; otherwise it
 * rebuilds it, trying a shared-memory segment first and falling back to pixels from malloc. Copy
 * then writes the area into the image, and the put goes from there to the window. With shared
 * memory the server reads the pixels after the request has gone, so putPending_ makes the next Put
 * wait for it before writing over them. Release undoes whichever kind of image is there.
 */
#include "platform/display/x11/x11_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace x11 {

namespace {

// Where a channel of 8 bits goes in a pixel of the visual, from its mask.
int ShiftOf(unsigned long mask) {
    // Counts the zero bits below the mask: 0xFF00 gives 8, 0xFF0000 gives 16; a zero mask gives 0.
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

WindowImage::~WindowImage() {
    Release();
}

void WindowImage::Release() {
    if (!image_) {
        return;
    }
    // The server is told to detach before the image goes and the segment is unmapped; with the
    // connection lost there is nobody to tell.
    if (shared_) {
        if (!x_.Lost()) {
            XShmDetach(x_.X(), &segment_);
        }
        XDestroyImage(image_);
        shmdt(segment_.shmaddr);
    } else {
        XDestroyImage(image_);  // frees the pixels too, which came from malloc
    }
    image_ = nullptr;
    shared_ = false;
    // No put is pending on an image that no longer exists.
    putPending_ = false;
}

bool WindowImage::MakeShared(int width, int height) {
    image_ =
        XShmCreateImage(x_.X(), x_.TheVisual(), static_cast<unsigned>(x_.Depth()), ZPixmap, nullptr,
                        &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image_) {
        return false;
    }
    // Example: 800 pixels at 32 bits are 3200 bytes a line, so 600 lines take 1,920,000 bytes.
    size_t bytes = static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(height);
    segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment_.shmid < 0) {
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    void* address = shmat(segment_.shmid, nullptr, 0);
    // Marked for removal at once: it goes away with the last detach, also if the program dies.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) {
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    segment_.shmaddr = image_->data = static_cast<char*>(address);
    segment_.readOnly = False;
    // Clears any earlier error, so the one read after XSync belongs to the attach; XSync waits for
    // the server's answer, so a refused attach is known before shared_ is set.
    x_.TakeError();
    XShmAttach(x_.X(), &segment_);
    XSync(x_.X(), False);
    if (x_.TakeError() != 0) {
        // A server on another machine cannot see this memory.
        shmdt(address);
        // Nulled so XDestroyImage does not free memory that came from shmat.
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    shared_ = true;
    return true;
}

bool WindowImage::MakePlain(int width, int height) {
    image_ =
        XCreateImage(x_.X(), x_.TheVisual(), static_cast<unsigned>(x_.Depth()), ZPixmap, 0, nullptr,
                     static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!image_) {
        return false;
    }
    size_t bytes = static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(height);
    image_->data = static_cast<char*>(std::malloc(bytes));
    if (!image_->data) {
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    return true;
}

bool WindowImage::Fit(int width, int height) {
    // Any other size, also after a failed make, releases and starts over; a zero or negative size
    // leaves no image.
    if (image_ && image_->width == width && image_->height == height) {
        return true;
    }
    Release();
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Shared only where the connection offers it and making it works; any failure there falls back
    // to plain.
    return (x_.HasShm() && MakeShared(width, height)) || MakePlain(width, height);
}

void WindowImage::Copy(const Surface& surface, const RECT& area) {
    const Visual* v = x_.TheVisual();
    // When the visual lays out pixels as the surface's 0x00RRGGBB words, least significant byte
    // first, rows are copied as they are.
    bool direct = image_->bits_per_pixel == 32 && v->red_mask == 0xFF0000 &&
                  v->green_mask == 0xFF00 && v->blue_mask == 0xFF && image_->byte_order == LSBFirst;
    int red = ShiftOf(v->red_mask);
    int green = ShiftOf(v->green_mask);
    int blue = ShiftOf(v->blue_mask);
    size_t width = static_cast<size_t>(area.right - area.left);
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = surface.Row(y) + area.left;
        if (direct) {
            // The image is the surface's size, so both share coordinates: a row is bytes_per_line
            // on, and the area starts 4 bytes a pixel into it.
            char* to = image_->data + static_cast<size_t>(y) * image_->bytes_per_line +
                       static_cast<size_t>(area.left) * 4;
            std::memcpy(to, from, width * 4);
            continue;
        }
        for (int x = area.left; x < area.right; ++x, ++from) {
            std::uint32_t p = *from;
            // Example: with masks 0xFF, 0xFF00 and 0xFF0000 the shifts are 0, 8 and 16, so red
            // ends in the low byte.
            unsigned long pixel =
                ((p >> 16 & 0xFF) << red) | ((p >> 8 & 0xFF) << green) | ((p & 0xFF) << blue);
            XPutPixel(image_, x, y, pixel);
        }
    }
}

void WindowImage::Put(::Window window, const Surface& surface, RECT area) {
    if (x_.Lost()) {
        return;
    }
    // After clamping, an empty area or no image puts nothing.
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    area.right = std::min<LONG>(area.right, surface.width);
    area.bottom = std::min<LONG>(area.bottom, surface.height);
    if (area.left >= area.right || area.top >= area.bottom || !Fit(surface.width, surface.height)) {
        return;
    }
    if (putPending_) {
        XSync(x_.X(), False);  // the server has read the last put before it is written over
        putPending_ = false;
    }
    Copy(surface, area);
    auto w = static_cast<unsigned>(area.right - area.left);
    auto h = static_cast<unsigned>(area.bottom - area.top);
    if (shared_) {
        // Same offset in image and window; no completion event is asked for, which is why the next
        // Put syncs.
        XShmPutImage(x_.X(), window, x_.ImageGc(), image_, area.left, area.top, area.left, area.top,
                     w, h, False);
        putPending_ = true;
    } else {
        XPutImage(x_.X(), window, x_.ImageGc(), image_, area.left, area.top, area.left, area.top, w,
                  h);
    }
}

}  // namespace x11
