// Painting: what needs drawing (the update region), WM_PAINT and WM_ERASEBKGND, and device
// contexts onto windows.
//
// A window's drawing is clipped to its parent's client area (and its ancestors'), to what is
// not covered by its siblings above when it has WS_CLIPSIBLINGS, and to what is not covered by
// its children when it has WS_CLIPCHILDREN. A parent without WS_CLIPCHILDREN draws under its
// children, and invalidating it invalidates the children it covers, which paint after it: the
// children always end up on top.
#pragma once

#include "platform/win_types.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;   // the background still needs erasing (WM_ERASEBKGND did not do it)
    RECT rcPaint;  // the bounds of what needs drawing, in client coordinates
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// Adds the rectangle (client coordinates; null: the whole client area) to what needs
// painting; erase asks for WM_ERASEBKGND before the paint. One WM_PAINT comes later for all
// that was added. A null window invalidates every top-level window.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// The bounds of the update region; with erase, the background is erased now if it was asked.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// Sends WM_PAINT now to the window, and then to its children, that have something to paint.
BOOL UpdateWindow(HWND window);
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);

// Takes the update region: the frame is drawn if it needs it (WM_NCPAINT), the background is
// erased (WM_ERASEBKGND) if that was asked, and the DC is clipped to what was invalid.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// A DC on the client area (null window: the whole screen), until ReleaseDC.
HDC GetDC(HWND window);
// A DC on the whole window, frame included.
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
