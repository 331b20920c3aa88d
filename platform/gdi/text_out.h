// Drawing a string at a point with the DC's font, text colour and background.
#pragma once

#include "platform/win_types.h"

constexpr UINT ETO_OPAQUE = 0x0002;   // fill rect with the background colour first
constexpr UINT ETO_CLIPPED = 0x0004;  // draw nothing outside rect

// Where the text goes follows SetTextAlign; in OPAQUE background mode the text's cell is filled
// with the background colour. dx, if given, holds each character's advance.
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const int* dx);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);

#define ExtTextOut ExtTextOutA
#define TextOut TextOutA
