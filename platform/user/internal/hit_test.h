// Which window is under a screen point: the deepest visible, enabled child that does not
// answer WM_NCHITTEST with HTTRANSPARENT, in the topmost top-level window there.
#pragma once

#include "platform/win_types.h"

struct Hit {
    HWND window = nullptr;
    LRESULT code = 0;  // its WM_NCHITTEST answer
};

Hit HitTestScreen(POINT screen);
