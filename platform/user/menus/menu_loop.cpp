#include "platform/user/menus/menu_loop.h"

#include <cctype>
#include <functional>
#include <optional>

#include "platform/resources/menu_template.h"
#include "platform/user/input.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_input.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/menus/menu_tracker.h"
#include "platform/user/menus/system_menu.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

namespace {

bool IsMouseMessage(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
           (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

bool IsKeyMessage(UINT m) {
    return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP;
}

bool IsCharacterMessage(UINT m) {
    return m == WM_CHAR || m == WM_SYSCHAR;
}

// Takes messages until the menu ends. Input is the menu's; everything else (timers, paints,
// posted messages) is dispatched as any loop would.
void RunLoop(MenuTracker& menu) {
    HWND owner = menu.Owner();
    while (!menu.Ended()) {
        MSG m{};
        if (!PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) {
            // About to wait: the owner may act first (context help posts a key here).
            SendMessageA(owner, WM_ENTERIDLE, MSGF_MENU,
                         reinterpret_cast<LPARAM>(menu.Deepest().window));
            if (menu.Ended()) {
                break;
            }
        }
        if (!GetMessageA(&m, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(m.wParam));  // for the loop outside the menu
            break;
        }
        if (IsMouseMessage(m.message)) {
            HandleMenuMouse(menu, m.message, m.pt, m.time);
        } else if (IsKeyMessage(m.message)) {
            if (!HandleMenuKey(menu, m.message, m.wParam)) {
                TranslateMessage(&m);  // its character may be a mnemonic
            }
        } else if (IsCharacterMessage(m.message)) {
            HandleMenuCharacter(menu, static_cast<char>(m.wParam));
        } else if (!(m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST)) {
            DispatchMessageA(&m);
        }
        if (GetCapture() != owner) {
            menu.End();  // the mouse was taken away: the menu gives up
        }
    }
}

// One menu from start to end: the owner is told it is entered, the menu takes the mouse and
// runs until it ends, then everything is closed and the owner told. start opens the first
// level and returns false when there is nothing to open. Returns the command chosen.
std::optional<UINT> RunMenu(HWND owner, bool popupOnly, bool notify,
                            const std::function<bool(MenuTracker&)>& start) {
    if (ActiveMenuTracker() || !IsWindow(owner)) {
        return std::nullopt;  // one menu at a time
    }
    SendMessageA(owner, WM_ENTERMENULOOP, popupOnly ? TRUE : FALSE, 0);
    std::optional<UINT> chosen;
    {
        MenuTracker menu(owner, notify);
        SetCapture(owner);
        if (start(menu) && !menu.Ended()) {
            RunLoop(menu);
        }
        chosen = menu.Chosen();
    }
    if (GetCapture() == owner) {
        ReleaseCapture();
    }
    if (IsWindow(owner) && notify) {
        SendMessageA(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    }
    if (IsWindow(owner)) {
        SendMessageA(owner, WM_EXITMENULOOP, popupOnly ? TRUE : FALSE, 0);
    }
    return chosen;
}

void PostCommand(HWND owner, std::optional<UINT> command) {
    if (command && IsWindow(owner)) {
        PostMessageA(owner, WM_COMMAND, *command, 0);
    }
}

int BarMnemonic(HMENU bar, char mnemonic) {
    MenuObject* m = FindMenu(bar);
    for (size_t i = 0; m && i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        if (!item.IsSeparator() && SplitMenuItemText(item.text.c_str()).mnemonic == mnemonic) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool InitBar(MenuTracker& menu) {
    if (!menu.StartWithBar()) {
        return false;
    }
    SendMessageA(menu.Owner(), WM_INITMENU, reinterpret_cast<WPARAM>(menu.Level(0).menu), 0);
    return !menu.Ended();
}

}  // namespace

void EnterMenuBarByMouse(HWND window, POINT screen) {
    auto start = [&](MenuTracker& menu) {
        if (!InitBar(menu)) {
            return false;
        }
        MenuTracker::Hit hit = menu.HitTest(screen);
        if (hit.level != 0 || hit.item < 0) {
            return false;
        }
        menu.Highlight(0, hit.item, true);
        if (!menu.Ended()) {
            menu.OpenSubmenu(0, FirstHighlight::None);
        }
        return true;
    };
    PostCommand(window, RunMenu(window, false, true, start));
}

void EnterMenuBarByKey(HWND window, char mnemonic) {
    if (mnemonic == ' ') {
        EnterSystemMenu(window);  // Alt+Space
        return;
    }
    char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(mnemonic)));
    // Alt with a letter that no bar item has does not enter the menu at all.
    if (wanted && BarMnemonic(GetMenu(window), wanted) < 0) {
        return;
    }
    auto start = [&](MenuTracker& menu) {
        if (!InitBar(menu)) {
            return false;
        }
        if (!wanted) {
            menu.Highlight(0, FirstSelectable(menu.Level(0).menu, 1), false);
            return true;
        }
        HandleMenuCharacter(menu, wanted);
        return true;
    };
    PostCommand(window, RunMenu(window, false, true, start));
}

void EnterSystemMenu(HWND window) {
    if (!(GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU)) {
        return;
    }
    HMENU menu = MakeSystemMenu(window);
    RECT box = SystemMenuBoxOnScreen(window);
    auto start = [&](MenuTracker& tracker) {
        tracker.systemMenu = true;
        tracker.systemBox = box;
        tracker.openedAt = GetMessageTime();
        SendMessageA(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        return !tracker.Ended() &&
               tracker.StartWithPopup(menu, POINT{box.left, box.bottom}, TPM_LEFTALIGN);
    };
    std::optional<UINT> chosen = RunMenu(window, false, true, start);
    DestroyMenu(menu);
    // As the platform does, the window menu's commands come as system commands.
    if (chosen && IsWindow(window)) {
        PostMessageA(window, WM_SYSCOMMAND, *chosen, 0);
    }
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu) || !IsWindow(owner)) {
        return FALSE;
    }
    bool notify = !(flags & TPM_NONOTIFY);
    auto start = [&](MenuTracker& tracker) {
        if (notify) {
            SendMessageA(owner, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        }
        return !tracker.Ended() && tracker.StartWithPopup(menu, POINT{x, y}, flags);
    };
    std::optional<UINT> chosen = RunMenu(owner, true, notify, start);
    if (flags & TPM_RETURNCMD) {
        return chosen ? static_cast<BOOL>(*chosen) : 0;
    }
    PostCommand(owner, chosen);
    return TRUE;
}

void CancelMenuOf(HWND owner) {
    MenuTracker* open = ActiveMenuTracker();
    if (!open || open->Owner() != owner) {
        return;
    }
    open->CloseFrom(0);
    if (open->HasBar()) {
        open->Highlight(0, -1, false);
    }
    EndMenu();
}

BOOL EndMenu() {
    MenuTracker* open = ActiveMenuTracker();
    if (!open) {
        return FALSE;
    }
    open->End();
    // The loop may be waiting for input: a message wakes it to see that it has ended.
    PostMessageA(open->Owner(), WM_NULL, 0, 0);
    return TRUE;
}
