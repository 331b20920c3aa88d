// Raw input as a display delivers it: what the pointer and the keys did, in screen
// coordinates, before the window layer decides which window it is for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win_types.h"

enum class InputKind : std::uint8_t {
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
    KeyDown,
    KeyUp,
    Character,  // a character that no key of the layout types
    // What a window manager did to one of the program's top-level windows (window):
    WindowMoved,        // moved or resized it; rect is where it now is, its frame included
    WindowClose,        // its close box was pressed
    WindowActivated,    // it got the keyboard focus
    WindowDeactivated,  // the keyboard focus went to another program
    // The program is to end (a signal, the display gone): its windows close as if the user
    // closed them, then the message loop ends.
    EndProgram,
};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

// The lock keys' lights, for a display that knows the keyboard's own state.
enum LockKeys : int { kCapsLockOn = 1, kNumLockOn = 2, kScrollLockOn = 4 };

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    POINT screen{0, 0};  // pointer events: where the pointer is
    MouseButton button = MouseButton::Left;
    int wheelDelta = 0;   // Wheel: multiples of 120, positive away from the user
    BYTE virtualKey = 0;  // KeyDown, KeyUp
    char character = 0;   // Character
    // KeyDown: what the key types on the display's own keyboard (its layout, its input method),
    // in the program's code page; empty when it types nothing. Without it the window layer's
    // own layout decides.
    std::optional<std::string> typed;
    std::uint64_t timeMs = 0;  // on the display's clock
    HWND window = nullptr;     // the Window* kinds: the top-level window it happened to
    RECT rect{0, 0, 0, 0};     // WindowMoved: screen coordinates
    // Any kind: the LockKeys lit as the event happened; -1 when the display does not know.
    int lockKeys = -1;
};
