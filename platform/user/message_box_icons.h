// The four message box pictures, drawn by the layer itself in the classic manner: a red disk
// with a white cross (MB_ICONHAND), a speech balloon with a blue question mark
// (MB_ICONQUESTION) or a blue "i" (MB_ICONASTERISK), and a yellow warning triangle with an
// exclamation mark (MB_ICONEXCLAMATION).
#pragma once

#include "platform/win_types.h"

constexpr int kMessageBoxIconSize = 32;

// Draws the picture of the MB_ICON* value in type (nothing for none) with its top-left
// corner at (x, y); the pixels around the shape are left as they are.
void DrawMessageBoxIcon(HDC dc, int x, int y, UINT type);
