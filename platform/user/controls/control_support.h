// What the standard controls do alike: their font, their colours from the parent, telling the
// parent what happened, and greyed text.
#pragma once

#include <optional>
#include <string>

#include "platform/user/paint.h"
#include "platform/user/window_class.h"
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

DWORD StyleOf(HWND control);
// The window text, through WM_GETTEXT.
std::string WindowTextOf(HWND control);

// Draws an icon or a bitmap (IMAGE_ICON, IMAGE_BITMAP) at the top left of area, or in its
// middle when centred.
void DrawControlImage(HDC dc, WPARAM type, LPARAM image, const RECT& area, bool centred);

// What the button and static controls answer alike: no erasing (they paint all of
// themselves), a repaint when their text or enabled state changes, and the font. Null for a
// message that is not one of those.
std::optional<LRESULT> CommonControlMessage(HWND control, HFONT& font, UINT message, WPARAM wParam,
                                            LPARAM lParam);

// Answers WM_PAINT with paint, which draws all of the control (none of them is erased first).
template <typename State>
void PaintControl(HWND control, const State& state, void (*paint)(HWND, HDC, const State&)) {
    PAINTSTRUCT ps;
    if (HDC dc = BeginPaint(control, &ps)) {
        paint(control, dc, state);
    }
    EndPaint(control, &ps);
}

// Registers one of the standard classes: global, double-clicks wanted, the cursor given.
void RegisterControlClass(LPCSTR name, WNDPROC procedure, LPCSTR cursor);
