// The mouse in an open menu: pressing or moving along the bar opens its popups, moving over a
// popup highlights its items, releasing on an item chooses it, pressing anywhere else leaves.
#include "platform/user/input.h"
#include "platform/user/menus/menu_input.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/rect_functions.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window_messages.h"

namespace {

enum class Motion { Move, Press, Release };

Motion MotionOf(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONDBLCLK:
        case WM_NCMBUTTONDOWN:
        case WM_NCMBUTTONDBLCLK:
            return Motion::Press;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_NCLBUTTONUP:
        case WM_NCRBUTTONUP:
        case WM_NCMBUTTONUP:
            return Motion::Release;
        default:
            return Motion::Move;
    }
}

bool ButtonHeld() {
    return GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0;
}

const MenuItem* ItemAt(MenuTracker& menu, int level, int index) {
    return MenuItemAt(menu.Level(static_cast<size_t>(level)).menu, index);
}

void OnBar(MenuTracker& menu, int index, Motion motion) {
    bool popupOpen = menu.Depth() > 1;
    const MenuItem* item = ItemAt(menu, 0, index);
    if (!item || item->IsSeparator()) {
        if (motion == Motion::Press) {
            menu.End();
        }
        return;
    }
    // The owner may change its menus when told of a highlight: what matters is read first.
    bool command = !item->OpensPopup();
    if (motion == Motion::Press && index == menu.BarHighlight() && popupOpen) {
        menu.End();  // a second press on the open item closes the menu
        return;
    }
    // Once a popup is open, or while the button is held, the popups follow the pointer along
    // the bar; an item picked with the keyboard stays put under a pointer just passing.
    if (motion == Motion::Move && !popupOpen && !ButtonHeld()) {
        return;
    }
    if (index != menu.BarHighlight() || !popupOpen) {
        menu.Highlight(0, index, true);
        if (!menu.Ended()) {
            menu.OpenSubmenu(0, FirstHighlight::None);
        }
    }
    if (motion == Motion::Release && command) {
        menu.Choose(0);  // a command on the bar itself
    }
}

void OnPopup(MenuTracker& menu, int level, int index, Motion motion) {
    const MenuItem* item = ItemAt(menu, level, index);
    auto at = static_cast<size_t>(level);
    if (!item || item->IsSeparator()) {
        // Between items the highlight goes, unless it opens the popup the pointer may be
        // heading for.
        const MenuItem* current = ItemAt(menu, level, menu.Level(at).highlight);
        if (!current || !current->OpensPopup()) {
            menu.Highlight(at, -1, true);
        }
        return;
    }
    bool opensPopup = item->OpensPopup();
    if (index != menu.Level(at).highlight) {
        menu.Highlight(at, index, true);
        if (opensPopup && !menu.Ended()) {
            menu.OpenSubmenu(at, FirstHighlight::None);
        }
    }
    if (motion == Motion::Release) {
        menu.Choose(at);  // only a command that can be chosen ends the menu
    }
}

}  // namespace

void HandleMenuMouse(MenuTracker& menu, UINT message, POINT screen, DWORD time) {
    Motion motion = MotionOf(message);
    MenuTracker::Hit hit = menu.HitTest(screen);
    if (hit.level < 0) {
        if (motion != Motion::Press) {
            return;
        }
        // A press outside the menu leaves it, and is not passed on; on the system-menu box
        // that has just opened it, it makes the double-click that closes the window.
        bool left = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
                    message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK;
        if (menu.systemMenu && left && PtInRect(&menu.systemBox, screen) &&
            time - menu.openedAt <= GetDoubleClickTime()) {
            menu.ChooseCommand(SC_CLOSE);
        } else {
            menu.End();
        }
        return;
    }
    if (menu.Level(static_cast<size_t>(hit.level)).isBar) {
        OnBar(menu, hit.item, motion);
    } else {
        OnPopup(menu, hit.level, hit.item, motion);
    }
}
