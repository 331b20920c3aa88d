// Single pixels.
#pragma once

#include "platform/win_types.h"

// The colour at (x, y), or CLR_INVALID outside the clipping.
COLORREF GetPixel(HDC dc, int x, int y);
// Sets the pixel (the mix mode does not apply); returns the colour set, or -1 (as a
// COLORREF) when it is clipped away.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
