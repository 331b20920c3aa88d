// Mouse capture, keyboard focus, the active window and the keyboard state.
#pragma once

#include "platform/win_types.h"

// Every mouse message of the program goes to the window, over any of the program's windows,
// until ReleaseCapture. The window losing the capture gets WM_CAPTURECHANGED.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// Sends WM_KILLFOCUS to the window losing the focus and WM_SETFOCUS to the one receiving it,
// activating its top-level window first when needed. Returns the window that had it.
HWND SetFocus(HWND window);
HWND GetFocus();
// The top-level window that receives keyboard input and is drawn with an active caption.
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND window);

// The key's state as of the last input message taken from the queue: 0x8000 (a negative
// SHORT) while held down, bit 0 toggled by every press (Caps Lock, Num Lock ... are on while
// it is set).
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
// 256 bytes, one per virtual key: 0x80 held down, 0x01 toggled.
BOOL GetKeyboardState(BYTE* state);
BOOL SetKeyboardState(const BYTE* state);

// The pointer, in screen coordinates, as of the last mouse input.
BOOL GetCursorPos(POINT* point);
// The window under a screen point, and the child of parent under a point of its client area.
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT point);

// Two presses closer in time than this (and within SM_CXDOUBLECLK x SM_CYDOUBLECLK) are a
// double-click.
UINT GetDoubleClickTime();
