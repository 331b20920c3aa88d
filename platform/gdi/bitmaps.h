// Device-dependent bitmaps: 32-bit colour ones like the screen, and monochrome ones.
#pragma once

#include "platform/win_types.h"

struct BITMAP {
    LONG bmType;  // 0
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;  // bytes per row, rounded up to a WORD
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;  // null: the bits are reached through GDI calls only
};

// A bitmap the size given, in the format of the DC's surface (32 bits per pixel), or a
// monochrome one when the DC is a memory DC still holding its monochrome default bitmap.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Monochrome (1 plane, 1 bit) or 32-bit colour. bits, if given, are rows of WORD-aligned
// bytes: one bit a pixel, most significant first (1 = white), or four bytes B, G, R, 0.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
