// Device contexts on a window's client area or whole window, optionally clipped further to
// an area in the same coordinates (an update region, the frame).
#pragma once

#include "platform/user/internal/rect_list.h"
#include "platform/user/internal/window_object.h"

HDC MakeWindowDC(Window* window, bool wholeWindow, const RectList* clip);
