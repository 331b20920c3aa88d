// What a press of the left button on a window's frame does: a caption box is pushed in while
// the pointer stays on it and acts when released there; the caption moves the window and a
// sizing border sizes it, following the pointer until the button is released. Each runs a
// loop of its own, as a modal loop does, which still dispatches everything else.
#pragma once

#include "platform/win_types.h"

void TrackFramePress(HWND window, LRESULT hit, POINT screen);
