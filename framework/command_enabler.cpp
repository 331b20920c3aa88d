/*
 * Records a command's enabled state and, for a menu item, also grays, enables or checks the item
 * at its position in the menu.
 */
#include "framework/command_enabler.h"

#include "platform/user/menus/menu.h"

void TCommandEnabler::Enable(bool enable) {
    enabled_ = enable;
}

void TCommandEnabler::SetCheck(int) {}

void TMenuItemEnabler::Enable(bool enable) {
    TCommandEnabler::Enable(enable);
    EnableMenuItem(menu_, static_cast<UINT>(position_),
                   MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
}

void TMenuItemEnabler::SetCheck(int state) {
    // Only state 1 checks; 0 and 2 both show unchecked.
    CheckMenuItem(menu_, static_cast<UINT>(position_),
                  MF_BYPOSITION | (state == 1 ? MF_CHECKED : MF_UNCHECKED));
}
