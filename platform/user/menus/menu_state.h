// What the window layer keeps for menus and accelerator tables: part of its process-global
// state (platform/user/internal/user_state.h), so the one reset clears it.
#pragma once

#include "platform/user/menus/accelerator_tables.h"
#include "platform/user/menus/menu_object.h"

class MenuTracker;

struct MenuState {
    MenuTable menus;
    AcceleratorTables accelerators;
    MenuTracker* tracker = nullptr;  // the menu that is open now, if any
};
