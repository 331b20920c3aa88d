// Puts the window layer back to how it starts: no windows, classes, messages, timers, focus,
// capture or keys held. Tests call it between cases; with the headless display,
// headless::ResetPlatform resets the whole platform layer in one step.
#pragma once

void ResetUserState();
