/*
 * BeginPaint takes over the window's pending update area and erase flag, sending WM_NCPAINT first
 * when the frame is marked and WM_ERASEBKGND on the new DC; EndPaint only frees that DC.
 */
#include <cstring>

#include "platform/gdi/surface_dc.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_dc.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/window_messages.h"

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    Window* w = FindWindowObject(window);
    if (!w || !paint) {
        return nullptr;
    }
    window = w->handle;
    if (w->frameNeedsPaint) {
        w->frameNeedsPaint = false;
        SendMessageA(window, WM_NCPAINT, 1, 0);
        // WM_NCPAINT may destroy the window, so it is looked up again by handle instead of through
        // the old pointer.
        if ((w = FindWindowObject(window)) == nullptr) {
            return nullptr;
        }
    }
    // Everything invalid so far is this paint's; what is invalidated while it runs waits for
    // the next WM_PAINT.
    RectList update = w->update;
    bool erase = w->eraseOnPaint;
    w->update.Clear();
    w->eraseOnPaint = false;

    std::memset(paint, 0, sizeof *paint);
    paint->hdc = MakeWindowDC(w, false, &update);
    paint->rcPaint = update.Bounds();
    if (erase && paint->hdc) {
        LRESULT erased =
            SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0);
        // fErase is TRUE when the handler returned zero, leaving the erasing to the paint code;
        // with no erase pending it stays FALSE from the memset.
        paint->fErase = erased ? FALSE : TRUE;
    }
    return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (paint && paint->hdc) {
        DeleteSurfaceDC(paint->hdc);
    }
    return TRUE;
}
