// Keeping a window's client rectangle, and a top-level window's surface, in step with its
// rectangle and styles.
#pragma once

#include "platform/user/internal/window_object.h"

// Asks the window (WM_NCCALCSIZE) where its client area lies in its rectangle.
void CalculateClientArea(HWND window);
// Asks the display whether it draws a top-level window's caption and borders, and how far.
void RefreshDecoration(Window* window);
// Gives a top-level window a surface the size of its rectangle (without the display's
// decoration); true when the surface changed size, and with it lost its contents.
bool SizeSurfaceToWindow(Window* window);
// The frame layout for the window as it is now, and as it would be at another size.
struct FrameLayout;
FrameLayout CurrentFrameLayout(const Window* window);
FrameLayout LayoutFrameAt(const Window* window, int width, int height);
bool HasMenuBar(const Window* window);
