// The keyboard (and mouse button) state as of the last input message taken from the queue.
#pragma once

#include <array>

#include "platform/win_types.h"

class KeyState {
public:
    static constexpr BYTE kHeld = 0x80;
    static constexpr BYTE kToggled = 0x01;

    bool Held(BYTE key) const { return (state_[key] & kHeld) != 0; }
    bool Toggled(BYTE key) const { return (state_[key] & kToggled) != 0; }
    // A press toggles the key unless it was already held (a repeat). Shift, Control and Alt
    // keep their left/right forms and their common form in step.
    void Press(BYTE key);
    void Release(BYTE key);
    // For a display that knows which lock keys are on.
    void SetToggled(BYTE key, bool on) {
        state_[key] = static_cast<BYTE>(on ? (state_[key] | kToggled) : (state_[key] & ~kToggled));
    }
    // MK_* flags for the wParam of mouse messages.
    WPARAM MouseKeyFlags() const;

    BYTE* Bytes() { return state_.data(); }
    void Clear() { state_.fill(0); }

private:
    std::array<BYTE, 256> state_{};
};
