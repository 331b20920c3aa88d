// Which display the program runs on: decided once, at start-up, here and nowhere else.
#pragma once

// Installs the display for this run: a real one when the program has a screen to show its
// windows on, otherwise the headless display (windows in memory, for screenshots).
void ChooseDisplay();
