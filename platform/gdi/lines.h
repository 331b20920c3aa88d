// Lines and outlined shapes drawn with the DC's pen and mix mode.
#pragma once

#include "platform/win_types.h"

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// From the current position to (x, y), which is not drawn, so joined lines meet without
// drawing the joint twice (an XOR polyline stays clean). (x, y) becomes the current position.
BOOL LineTo(HDC dc, int x, int y);
// Joined lines through the points; the current position is neither used nor changed.
BOOL Polyline(HDC dc, const POINT* points, int count);
// Outline in the pen, inside filled with the brush; right and bottom exclusive.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
