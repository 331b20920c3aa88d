// What a press of the left button on a window scroll bar does, until the button goes up.
#pragma once

#include "platform/win_types.h"

// hit: HTVSCROLL or HTHSCROLL; screen: where the press was.
void TrackScrollBarPress(HWND window, LRESULT hit, POINT screen);
