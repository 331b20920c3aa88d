#include "platform/user/controls/standard_controls.h"

#include "platform/user/scrollbar.h"

void RegisterStandardControls() {
    // Each control adds its own registration here.
    // Not a class, but every window's frame needs its scroll bars from the same moment on.
    RegisterWindowScrollBars();
}
