// What a display's window manager does to the program's top-level windows, as it arrives among
// the input events: moves and sizes, the close box, the keyboard focus coming and going, and
// the end of the program. The layer answers each the way it answers its own frame's doings.
#pragma once

#include "platform/display/input_event.h"

// Handles e when it is one of these kinds; false for any other kind.
bool HandleWindowManagerEvent(const InputEvent& e);

// Sets the lock keys' toggle bits from what the display says the keyboard shows.
void TakeLockKeys(int lockKeys);
