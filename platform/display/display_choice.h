// Which display the program runs on: decided once, at start-up, here and nowhere else.
#pragma once

// Installs the X11 display when an X server can be reached ($DISPLAY). When none can, says so
// in one line on stderr, naming the program, $DISPLAY and the headless checker, and returns
// false: the window program then exits with a failure. Tests install the headless display
// themselves instead.
bool InstallDisplayForProgram(const char* programName);
