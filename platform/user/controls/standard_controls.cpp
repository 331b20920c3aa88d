#include "platform/user/controls/standard_controls.h"

#include "platform/user/controls/button.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/listbox.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/scrollbar.h"

void RegisterStandardControls() {
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterEditClass();
    RegisterListBoxClass();
    // Not a class, but every window's frame needs its scroll bars from the same moment on.
    RegisterWindowScrollBars();
    // And its menu bar, with the keys and presses that open it and the window menu.
    PlugInMenuBar();
}
