// Raw input as a display delivers it: what the pointer and the keys did, in screen
// coordinates, before the window layer decides which window it is for.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

enum class InputKind : std::uint8_t {
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
    KeyDown,
    KeyUp,
    Character,  // a character that no key of the layout types
};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    POINT screen{0, 0};  // pointer events: where the pointer is
    MouseButton button = MouseButton::Left;
    int wheelDelta = 0;        // Wheel: multiples of 120, positive away from the user
    BYTE virtualKey = 0;       // KeyDown, KeyUp
    char character = 0;        // Character
    std::uint64_t timeMs = 0;  // on the display's clock
};
