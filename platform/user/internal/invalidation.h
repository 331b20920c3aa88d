// What needs painting. Each window keeps an update region in client coordinates and a flag
// for its frame; WM_PAINT is made from them when the queue is otherwise empty.
#pragma once

#include "platform/user/internal/window_object.h"

// Adds r (client coordinates, clipped to the client area) to the update region. A window
// without WS_CLIPCHILDREN draws under its children, so the children it covers there are
// invalidated too, and paint after it.
void InvalidateClient(Window* window, const RECT& r, bool erase);
void InvalidateWholeClient(Window* window, bool erase);
// The frame, the client area with erasing, and the same for every child: after a resize or
// when a window is shown.
void InvalidateEverything(Window* window);
// What a child window covered, in its parent, when it goes away or moves (r in the parent's
// client coordinates).
void InvalidateUncovered(Window* parent, const RECT& r);
void ValidateClient(Window* window, const RECT* r);
bool NeedsPaint(const Window* window);
