// Formatted text in a rectangle: alignment, line breaking, tabs and '&' mnemonics.
#pragma once

#include "platform/win_types.h"

constexpr UINT DT_TOP = 0x00000000;
constexpr UINT DT_LEFT = 0x00000000;
constexpr UINT DT_CENTER = 0x00000001;
constexpr UINT DT_RIGHT = 0x00000002;
constexpr UINT DT_VCENTER = 0x00000004;  // with DT_SINGLELINE
constexpr UINT DT_BOTTOM = 0x00000008;   // with DT_SINGLELINE
constexpr UINT DT_WORDBREAK = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_EXPANDTABS = 0x00000040;
constexpr UINT DT_TABSTOP = 0x00000080;  // bits 8-15 then give the tab width in characters
constexpr UINT DT_NOCLIP = 0x00000100;
constexpr UINT DT_EXTERNALLEADING = 0x00000200;
constexpr UINT DT_CALCRECT = 0x00000400;
constexpr UINT DT_NOPREFIX = 0x00000800;
constexpr UINT DT_INTERNAL = 0x00001000;
constexpr UINT DT_EDITCONTROL = 0x00002000;
constexpr UINT DT_HIDEPREFIX = 0x00100000;
constexpr UINT DT_PREFIXONLY = 0x00200000;

// Draws text (count -1: up to its terminating NUL) in rect with the DC's font, colours and
// background mode; clipped to rect unless DT_NOCLIP. '&' underlines the next character and
// "&&" shows one '&' unless DT_NOPREFIX. With DT_CALCRECT nothing is drawn: rect's right and
// bottom are set to bound the text, its left and top kept. Returns the height of the text.
int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);

#define DrawText DrawTextA
