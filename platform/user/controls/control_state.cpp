/*
 * Hands the templates the window record's state slot, or null otherwise.
 */
#include "platform/user/controls/control_state.h"

#include "platform/user/internal/user_state.h"

std::any* ControlStateSlot(HWND window) {
    Window* w = FindWindowObject(window);
    return w ? &w->controlState : nullptr;
}
