// What a BUTTON window keeps between messages.
#pragma once

#include "platform/win_types.h"

struct ButtonState {
    LRESULT check = 0;       // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    bool pushed = false;     // drawn pushed in (BST_PUSHED)
    bool focused = false;    // shows the focus rectangle (BST_FOCUS)
    bool mouseDown = false;  // the left button went down on it and is still held
    bool spaceDown = false;  // Space went down while it had the focus
    HFONT font = nullptr;    // WM_SETFONT's; null for the default
    LPARAM image = 0;        // BM_SETIMAGE's bitmap or icon, shown instead of the text
    WPARAM imageType = 0;    // IMAGE_BITMAP or IMAGE_ICON
};
