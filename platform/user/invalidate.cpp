// Asking for painting, and painting now.
#include <vector>

#include "platform/user/internal/invalidation.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_dc.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_styles.h"

namespace {

// The client area in client coordinates, with its origin at 0,0; for example, a client rectangle
// {10,30,210,130} gives {0,0,200,100}.
RECT WholeClient(const Window* w) {
    return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

// Copies the handles out first so that UpdateWindow can look each child up again. A child that
// goes away while another window paints is then found missing and is not followed.
std::vector<HWND> ChildHandles(const Window* w) {
    std::vector<HWND> handles;
    for (const Window* child : w->children) {
        handles.push_back(child->handle);
    }
    return handles;
}

// Depth first: each child's whole client is marked, then its own descendants, so the whole subtree
// ends up invalid.
void InvalidateAllChildren(Window* w, bool erase) {
    for (Window* child : w->children) {
        InvalidateWholeClient(child, erase);
        InvalidateAllChildren(child, erase);
    }
}

}  // namespace

// A null window marks every top-level window through InvalidateEverything; rect and erase play no
// part in that case.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    if (!window) {
        for (Window* top : User().windows.Desktop()->children) {
            InvalidateEverything(top);
        }
        return TRUE;
    }
    Window* w = FindWindowObject(window);
    if (!w) {
        return FALSE;
    }
    InvalidateClient(w, rect ? *rect : WholeClient(w), erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect) {
    Window* w = FindWindowObject(window);
    if (!w) {
        // A null handle succeeds and does nothing; any other unknown handle fails.
        return window == nullptr;
    }
    ValidateClient(w, rect);
    return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return FALSE;
    }
    if (rect) {
        *rect = w->update.Bounds();
    }
    // The erase flag is cleared before WM_ERASEBKGND goes out, so a pending erase is done only
    // once. The DC is clipped to a copy of the update region because the handler may change
    // w->update.
    if (erase && w->eraseOnPaint && !w->update.Empty()) {
        w->eraseOnPaint = false;
        RectList update = w->update;
        HDC dc = MakeWindowDC(w, false, &update);
        SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(window, dc);
        // The handler may have destroyed the window, so it is looked up again before its region is
        // read.
        w = FindWindowObject(window);
    }
    return w && !w->update.Empty();
}

BOOL UpdateWindow(HWND window) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return FALSE;
    }
    // Find also takes handles cut to 16 bits; this swaps in the full handle before any message is
    // sent.
    window = w->handle;
    if (w->Visible() && !(w->style & WS_MINIMIZE)) {
        if (!w->update.Empty()) {
            // A pending client update wins: WM_PAINT is sent and frameNeedsPaint is left alone.
            // WM_NCPAINT with wParam 1 goes out only when the client is already valid.
            SendMessageA(window, WM_PAINT, 0, 0);
        } else if (w->frameNeedsPaint) {
            w->frameNeedsPaint = false;
            SendMessageA(window, WM_NCPAINT, 1, 0);
        }
    }
    // Children are updated even when this window is hidden or minimized, but only if the window
    // survived its own painting.
    if ((w = FindWindowObject(window)) != nullptr) {
        for (HWND child : ChildHandles(w)) {
            UpdateWindow(child);
        }
    }
    return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT* rect, HRGN, UINT flags) {
    // A null handle stands for the desktop, which is handled as invalidating every top-level
    // window; rect and every flag except RDW_ERASE are then ignored.
    Window* w = window ? FindWindowObject(window) : User().windows.Desktop();
    if (!w) {
        return FALSE;
    }
    if (w->IsDesktop()) {
        return InvalidateRect(nullptr, nullptr, (flags & RDW_ERASE) != 0);
    }
    RECT area = rect ? *rect : WholeClient(w);
    if (flags & RDW_INVALIDATE) {
        InvalidateClient(w, area, (flags & RDW_ERASE) != 0);
        if (flags & RDW_FRAME) {
            w->frameNeedsPaint = true;
        }
        if (flags & RDW_ALLCHILDREN) {
            InvalidateAllChildren(w, (flags & RDW_ERASE) != 0);
        }
    }
    // Validation runs after invalidation, so with both flags the area ends up valid.
    // ValidateClient gets the caller's rect as given, possibly null, not the computed area.
    if (flags & RDW_VALIDATE) {
        ValidateClient(w, rect);
        if (flags & RDW_NOFRAME) {
            w->frameNeedsPaint = false;
        }
    }
    if (flags & RDW_NOERASE) {
        w->eraseOnPaint = false;
    }
    // Either flag paints the window and its children now through UpdateWindow.
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        UpdateWindow(w->handle);
    }
    return TRUE;
}
