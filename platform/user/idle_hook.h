// A function that runs whenever a message loop (GetMessage, WaitMessage) finds the queue empty,
// before it waits: once each time the queue runs dry, also inside nested modal loops. Tests use
// it to act inside a dialog's or a message box's own loop. An empty function removes it.
#pragma once

#include <functional>

void SetIdleHook(std::function<void()> hook);
