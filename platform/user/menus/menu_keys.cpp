// The keyboard in an open menu: arrows move along the bar and down the popups, Enter chooses,
// Esc closes one popup, letters pick items by their mnemonics, Alt or F10 leave.
#include <cctype>
#include <vector>

#include "platform/resources/menu_template.h"
#include "platform/user/menus/menu_input.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window_messages.h"

namespace {

const MenuItem* Highlighted(MenuTracker& menu, size_t level) {
    return MenuItemAt(menu.Level(level).menu, menu.Level(level).highlight);
}

// Enter, or a mnemonic, on the level's highlighted item: a popup opens, a command is chosen.
void Activate(MenuTracker& menu, size_t level) {
    const MenuItem* item = Highlighted(menu, level);
    if (item && item->OpensPopup()) {
        menu.OpenSubmenu(level, FirstHighlight::First);
    } else {
        menu.Choose(level);
    }
}

void Escape(MenuTracker& menu) {
    if (menu.Depth() == 1) {
        menu.End();  // the bar, or the one popup of TrackPopupMenu
        return;
    }
    menu.CloseFrom(menu.Depth() - 1);
}

// Left and Right: into and out of submenus, and along the bar, opening the next bar item's popup
// when one was open.
void Across(MenuTracker& menu, int step) {
    size_t deepest = menu.Depth() - 1;
    if (menu.Deepest().isBar) {
        menu.Highlight(0, NextSelectable(menu.Level(0).menu, menu.Level(0).highlight, step), false);
        return;
    }
    const MenuItem* item = Highlighted(menu, deepest);
    if (step > 0 && item && item->OpensPopup() && !item->Inactive()) {
        menu.OpenSubmenu(deepest, FirstHighlight::First);
        return;
    }
    if (step < 0 && deepest >= 1 && !menu.Level(deepest - 1).isBar) {
        menu.CloseFrom(deepest);
        return;
    }
    if (menu.HasBar()) {
        menu.Highlight(0, NextSelectable(menu.Level(0).menu, menu.Level(0).highlight, step), false);
        menu.OpenSubmenu(0, FirstHighlight::First);
    }
}

// Up and Down: along the popup, past separators; on the bar they open the popup.
void Along(MenuTracker& menu, int step) {
    size_t deepest = menu.Depth() - 1;
    MenuLevel& l = menu.Deepest();
    if (l.isBar) {
        menu.OpenSubmenu(0, step > 0 ? FirstHighlight::First : FirstHighlight::Last);
        return;
    }
    menu.Highlight(deepest, NextSelectable(l.menu, l.highlight, step), false);
}

void Enter(MenuTracker& menu) {
    Activate(menu, menu.Depth() - 1);
}

}  // namespace

bool HandleMenuKey(MenuTracker& menu, UINT message, WPARAM key) {
    bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (!down) {
        // Alt pressed alone, or F10, leaves the menu as it entered it: when the key comes up,
        // so that its release does not open the menu again.
        if (key == menu.leavingKey) {
            menu.End();
        }
        return true;
    }
    menu.leavingKey = (key == VK_MENU || key == VK_F10) ? static_cast<BYTE>(key) : 0;
    switch (key) {
        case VK_MENU:
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_F10:
            return true;
        case VK_ESCAPE:
            Escape(menu);
            return true;
        case VK_LEFT:
            Across(menu, -1);
            return true;
        case VK_RIGHT:
            Across(menu, 1);
            return true;
        case VK_UP:
            Along(menu, -1);
            return true;
        case VK_DOWN:
            Along(menu, 1);
            return true;
        case VK_RETURN:
            Enter(menu);
            return true;
        default:
            return false;
    }
}

void HandleMenuCharacter(MenuTracker& menu, char character) {
    char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    size_t level = menu.Depth() - 1;
    MenuLevel& l = menu.Deepest();
    MenuObject* m = FindMenu(l.menu);
    if (!m || wanted == 0) {
        return;
    }
    std::vector<int> matches;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        if (!item.IsSeparator() && SplitMenuItemText(item.text.c_str()).mnemonic == wanted) {
            matches.push_back(static_cast<int>(i));
        }
    }
    if (matches.empty()) {
        return;
    }
    // Several items with one letter: each press moves to the next of them and chooses nothing.
    int next = matches.front();
    for (int index : matches) {
        if (index > l.highlight) {
            next = index;
            break;
        }
    }
    menu.Highlight(level, next, false);
    if (matches.size() == 1 && !menu.Ended()) {
        Activate(menu, level);
    }
}
