#include "platform/user/controls/standard_controls.h"

#include "platform/user/controls/button.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/listbox.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/scrollbar.h"

void RegisterStandardControls() {
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterEditClass();
    RegisterListBoxClass();
    // Not a class, but every window's frame needs its scroll bars from the same moment on.
    RegisterWindowScrollBars();
}
