// Keeping a window's client rectangle, and a top-level window's surface, in step with its
// rectangle and styles.
#pragma once

#include "platform/user/internal/window_object.h"

// Asks the window (WM_NCCALCSIZE) where its client area lies in its rectangle.
void CalculateClientArea(HWND window);
// Gives a top-level window a surface the size of its rectangle.
void SizeSurfaceToWindow(Window* window);
// The frame layout for the window as it is now.
struct FrameLayout;
FrameLayout CurrentFrameLayout(const Window* window);
bool HasMenuBar(const Window* window);
