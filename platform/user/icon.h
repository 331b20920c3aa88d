// Icons: the program's own from its resources, drawn with their transparency, and the icons a
// window shows in its caption.
#pragma once

#include "platform/display/cursor_shape.h"
#include "platform/win_types.h"

// WM_SETICON and WM_GETICON: which of a window's two icons.
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// DrawIconEx flags (the picture is always drawn with its mask).
constexpr UINT DI_MASK = 0x0001;
constexpr UINT DI_IMAGE = 0x0002;
constexpr UINT DI_NORMAL = DI_MASK | DI_IMAGE;

// The icon resource of that name in the program (its large and small pictures), or null.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// Draws the icon's picture nearest the size (0: the large size) at (x, y), scaled to it.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step,
                HBRUSH background, UINT flags);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// The icon's picture that DrawIconEx scales to that size (0: the large one): its straight-alpha
// pixels, for a display that shows the icon itself (a window manager's icon). Null for no icon.
const CursorImage* IconPicture(HICON icon, int size);
BOOL DestroyIcon(HICON icon);

#define LoadIcon LoadIconA
