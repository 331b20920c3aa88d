// What the standard controls do alike: their font, their colours from the parent, telling the
// parent what happened, and greyed text.
#pragma once

#include "platform/win_types.h"

// The font a control draws with: the one WM_SETFONT gave it, else the default GUI font.
HFONT ControlFont(HFONT given);

// WM_COMMAND to the parent: the control's id and code in wParam, the control in lParam.
void NotifyParent(HWND control, WORD code);

// Asks the parent (WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT, WM_CTLCOLORBTN) for the colours of
// dc; returns the background brush. A parent that gives none gets the system's.
HBRUSH ControlColors(HWND control, HDC dc, UINT message);

// Text that cannot be used: etched into the face, white under grey.
int DrawGrayedText(HDC dc, LPCSTR text, RECT rect, UINT format);

// The client coordinates in a mouse message's lParam.
POINT MousePoint(LPARAM lParam);

// Redraws the whole client area at the next paint, without erasing first: every control
// paints all of itself.
void Repaint(HWND control);
