/*
 * Tracks the 256 virtual keys, one byte each, with a held bit and a toggle bit. Press and Release
 * also keep each modifier's common form in step with its left and right forms, so a query for
 * either form stays right.
 */
#include "platform/user/internal/key_state.h"

#include "platform/user/virtual_keys.h"
#include "platform/user/window_messages.h"

namespace {

struct ModifierForms {
    BYTE common;
    BYTE left;
    BYTE right;
};
// For each modifier: its common, left and right keys.
constexpr ModifierForms kModifiers[] = {
    {VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
    {VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
    {VK_MENU, VK_LMENU, VK_RMENU},
};

}  // namespace

void KeyState::Press(BYTE key) {
    // Only a fresh press flips the toggle: pressing Caps Lock turns it on, auto-repeat leaves it,
    // and the next fresh press turns it off.
    if (!Held(key)) {
        state_[key] ^= kToggled;
    }
    state_[key] |= kHeld;
    for (const auto& m : kModifiers) {
        if (key == m.left || key == m.right) {
            state_[m.common] |= kHeld;
        } else if (key == m.common && !Held(m.right)) {
            state_[m.left] |= kHeld;  // a driver that does not tell the sides apart
        }
    }
}

void KeyState::Release(BYTE key) {
    state_[key] &= static_cast<BYTE>(~kHeld);
    for (const auto& m : kModifiers) {
        if (key == m.common) {
            state_[m.left] &= static_cast<BYTE>(~kHeld);
            state_[m.right] &= static_cast<BYTE>(~kHeld);
        } else if ((key == m.left || key == m.right) && !Held(m.left) && !Held(m.right)) {
            state_[m.common] &= static_cast<BYTE>(~kHeld);
        }
    }
}

// Alt has no MK_* flag and is left out.
WPARAM KeyState::MouseKeyFlags() const {
    WPARAM flags = 0;
    if (Held(VK_LBUTTON)) {
        flags |= MK_LBUTTON;
    }
    if (Held(VK_RBUTTON)) {
        flags |= MK_RBUTTON;
    }
    if (Held(VK_MBUTTON)) {
        flags |= MK_MBUTTON;
    }
    if (Held(VK_SHIFT)) {
        flags |= MK_SHIFT;
    }
    if (Held(VK_CONTROL)) {
        flags |= MK_CONTROL;
    }
    return flags;
}
