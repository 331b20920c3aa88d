// The parts of a window that its drawing may touch: inside its ancestors' client areas, not
// under siblings above it when it has WS_CLIPSIBLINGS, not under its children when it has
// WS_CLIPCHILDREN. In the coordinates of the top-level window's surface.
#pragma once

#include "platform/user/internal/rect_list.h"
#include "platform/user/internal/window_object.h"

RectList VisibleRegion(Window* window, bool wholeWindow);
