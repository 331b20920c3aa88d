#include "platform/user/menus/accelerator.h"

#include <algorithm>

#include "platform/user/input.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_object.h"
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

// The platform lets a window's enablers see its menu before an accelerator runs one of the
// menu's commands, unless the window cannot take the input or the mouse is held by someone.
void InitMenuFor(HWND window, HMENU menu, const MenuItemPlace& place) {
    if (!IsWindowEnabled(window) || GetCapture()) {
        return;
    }
    SendMessageA(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    if (place.menu == menu) {
        return;
    }
    MenuItemPlace opener = FindPopupOpener(menu, place.menu);
    if (opener.item) {
        SendMessageA(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(place.menu),
                     MAKELPARAM(static_cast<WORD>(opener.index), FALSE));
    }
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
    HMENU menu = GetMenu(window);
    if (MenuItemPlace place = FindMenuItem(menu, command, MF_BYCOMMAND); place.item) {
        InitMenuFor(window, menu, place);
        // The enablers may have changed the item: look again.
        place = FindMenuItem(GetMenu(window), command, MF_BYCOMMAND);
        if (place.item && (place.item->Inactive() || IsIconic(window))) {
            return 1;
        }
    }
    if (!IsWindow(window)) {
        return 1;
    }
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return 1;
}
