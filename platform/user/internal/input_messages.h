// Raw input from the display, turned into messages for windows.
#pragma once

#include "platform/user/message_loop.h"

// Takes the display's next raw event and routes it: the capture window, or the window under
// the pointer (asked WM_NCHITTEST, told WM_SETCURSOR, and WM_MOUSEACTIVATE on a press in an
// inactive window); the focus window for keys. Adds the message to the input queue; returns
// false when the display has no event. An event that reaches no window is dropped.
bool RouteNextInput();
// The keyboard state follows each input message as it is taken out of the queue.
void NoteInputTaken(const MSG& message);
bool IsInputMessage(UINT message);
