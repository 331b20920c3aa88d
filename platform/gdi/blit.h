// Copying pixels between device contexts with a raster operation.
#pragma once

#include "platform/win_types.h"

constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;
constexpr int STRETCH_ANDSCANS = BLACKONWHITE;
constexpr int STRETCH_DELETESCANS = COLORONCOLOR;

// Combines source pixels, the destination DC's brush and the destination by rop (SRCCOPY,
// SRCAND, SRCPAINT, SRCINVERT, ...). A monochrome source becomes the destination's text colour
// (black bits) and background colour (white bits); a colour source going into a monochrome
// bitmap becomes white where it has the source DC's background colour, black elsewhere.
// source may be null for operations that do not read it.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
// As BitBlt, scaled to the destination size by taking the nearest source pixel; negative
// sizes mirror.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
// Accepted for compatibility: stretching always takes the nearest pixel.
int SetStretchBltMode(HDC dc, int mode);
