#include "platform/user/menus/accelerator.h"

#include <algorithm>

#include "platform/user/input.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/menus/system_menu.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

AcceleratorTables& Tables() {
    return User().menuState.accelerators;
}

bool Held(int key) {
    return GetKeyState(key) < 0;
}

// The window's enablers see a menu before an accelerator runs one of its commands, unless the
// window cannot take input now or the mouse is held by someone.
bool MayInitMenus(HWND window) {
    return IsWindowEnabled(window) && !GetCapture();
}

void InitBarFor(HWND window, HMENU bar, const MenuItemPlace& place) {
    SendMessageA(window, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    if (place.menu == bar) {
        return;
    }
    MenuItemPlace opener = FindPopupOpener(bar, place.menu);
    if (opener.item) {
        SendMessageA(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(place.menu),
                     MAKELPARAM(static_cast<WORD>(opener.index), FALSE));
    }
}

// Whether the command's item is there and may be chosen, as the enablers left it.
bool ItemChoosable(HMENU menu, UINT command) {
    MenuItemPlace place = FindMenuItem(menu, command, MF_BYCOMMAND);
    return place.item && !place.item->Inactive();
}

// A command of the menu bar runs only as the menu would run it: not while the window is
// minimized (its bar is out of reach), and not when its item is grayed.
void RunBarCommand(HWND window, HMENU bar, const MenuItemPlace& place, WORD command) {
    if (IsIconic(window)) {
        return;
    }
    if (MayInitMenus(window)) {
        InitBarFor(window, bar, place);
    }
    // The enablers may have changed the item, or the whole menu: look again.
    if (IsWindow(window) && ItemChoosable(GetMenu(window), command)) {
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    }
}

// A key for an item of the window menu chooses it as that menu does, as a system command, and
// nothing when the item does not apply to the window now. False when it is no such item.
bool RunWindowMenuCommand(HWND window, WORD command) {
    if (!(GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU)) {
        return false;
    }
    HMENU menu = MakeSystemMenu(window);
    if (!FindMenuItem(menu, command, MF_BYCOMMAND).item) {
        DestroyMenu(menu);
        return false;
    }
    if (MayInitMenus(window)) {
        SendMessageA(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        SendMessageA(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
    }
    bool choosable = ItemChoosable(menu, command);
    DestroyMenu(menu);
    if (choosable && IsWindow(window)) {
        SendMessageA(window, WM_SYSCOMMAND, MAKEWPARAM(command, 1), 0);
    }
    return true;
}

}  // namespace

HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
    const AcceleratorTable* resource = FindAcceleratorTable(instance, name);
    return resource ? Tables().AddResource(resource) : nullptr;
}

HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count) {
    if (!entries || count <= 0) {
        return nullptr;
    }
    return Tables().AddCopy(std::vector<ACCEL>(entries, entries + count));
}

BOOL DestroyAcceleratorTable(HACCEL table) {
    return Tables().Destroy(table) ? TRUE : FALSE;
}

int CopyAcceleratorTableA(HACCEL table, ACCEL* entries, int count) {
    const AcceleratorTable* t = Tables().Find(table);
    if (!t) {
        return 0;
    }
    int size = static_cast<int>(t->entries.size());
    if (!entries) {
        return size;
    }
    int copied = std::clamp(count, 0, size);
    std::copy_n(t->entries.begin(), copied, entries);
    return copied;
}

int TranslateAcceleratorA(HWND window, HACCEL table, const MSG* message) {
    if (!message || !IsWindow(window) ||
        (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) {
        return 0;
    }
    const AcceleratorTable* t = Tables().Find(table);
    if (!t) {
        return 0;
    }
    const ACCEL* entry = MatchAccelerator(*t, static_cast<WORD>(message->wParam), Held(VK_SHIFT),
                                          Held(VK_CONTROL), Held(VK_MENU));
    if (!entry) {
        return 0;
    }
    WORD command = entry->cmd;
    HMENU bar = GetMenu(window);
    if (MenuItemPlace place = FindMenuItem(bar, command, MF_BYCOMMAND); place.item) {
        RunBarCommand(window, bar, place, command);
    } else if (!RunWindowMenuCommand(window, command)) {
        // A command of no menu goes at once, even to a minimized window.
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    }
    return 1;
}
