// Device-independent bitmaps: pictures described by a BITMAPINFOHEADER and a colour table,
// turned into device bitmaps.
#pragma once

#include "platform/win_types.h"

struct BITMAPINFOHEADER {
    DWORD biSize;  // 40, or more for the later, longer headers
    LONG biWidth;
    LONG biHeight;  // positive: rows run bottom-up; negative: top-down
    WORD biPlanes;
    WORD biBitCount;  // 1, 4, 8, 16, 24 or 32
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;  // 0: all 2^biBitCount colours for 8 bits or fewer
    DWORD biClrImportant;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];  // the colour table (or bit-field masks) continues in the same block
};

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;

// How a colour table is read: as colours, or as indexes into the DC's selected palette.
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;

// CreateDIBitmap's flag to fill the new bitmap from bits.
constexpr DWORD CBM_INIT = 4;

// A bitmap compatible with dc, the size of header; filled from bits and info when init has
// CBM_INIT. As on the platform, a null dc gives a monochrome bitmap.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
// Sets lines [start, start + lines) of the picture, counted from its bottom row for bottom-up
// pictures, from bits holding those rows. Returns the number of rows set, 0 on failure.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage);
// Draws the whole picture at (x, y) of dc, one pixel for one pixel. Returns rows drawn.
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY,
                      UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
