// Filling areas: rectangles with brushes, raster operations without a source, inversion and
// the dotted focus frame.
#pragma once

#include "platform/win_types.h"

// Raster operations (pattern, source, destination) for PatBlt and BitBlt.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// The brush may be a system colour index plus one, as window classes use.
// Right and bottom edges are not filled.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A one-pixel frame just inside the rectangle, in the brush.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// The DC's brush combined with the destination by a raster operation that takes no source.
// Negative width or height extends left or up from (x, y).
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL InvertRect(HDC dc, const RECT* rect);
// Every other pixel of the rectangle's one-pixel frame inverted; drawing it again restores
// what was there.
BOOL DrawFocusRect(HDC dc, const RECT* rect);
