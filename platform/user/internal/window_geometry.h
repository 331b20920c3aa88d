// Where a window is on the screen and on its top-level window's surface. No messages.
#pragma once

#include "platform/user/internal/window_object.h"

// Screen coordinates of the client area's top-left corner.
POINT ClientOriginOnScreen(const Window* window);
RECT WindowRectOnScreen(const Window* window);
RECT ClientRectOnScreen(const Window* window);
// The window's own size and its client area's.
int WindowWidth(const Window* window);
int WindowHeight(const Window* window);
// Where the top-level window's surface starts, in screen coordinates: inside the display's
// decoration, if it draws one.
POINT SurfaceOriginOnScreen(Window* window);
