// Stacking order among siblings: the topmost first in the parent's children. Top-level
// windows with WS_EX_TOPMOST stay above the others.
#pragma once

#include "platform/user/internal/window_object.h"

// Puts child into parent's children at the place SetWindowPos's insertAfter names
// (HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling).
void PlaceInStack(Window* parent, Window* child, HWND insertAfter);
void RemoveFromStack(Window* window);
// Tells the display the order of the top-level windows.
void TellDisplayStacking();
bool IsTopmostWindow(const Window* window);
