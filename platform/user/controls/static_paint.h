// Drawing a static control: its text, rectangle, frame, etched line or picture.
#pragma once

#include "platform/win_types.h"

struct StaticState {
    HFONT font = nullptr;  // WM_SETFONT's; null for the default
    LPARAM image = 0;      // a bitmap or an icon, by STM_SETIMAGE or named in the template
    WPARAM imageType = 0;  // IMAGE_BITMAP or IMAGE_ICON
};

void PaintStatic(HWND window, HDC dc, const StaticState& state);
