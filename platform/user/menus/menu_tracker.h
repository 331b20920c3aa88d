// The menu that is open: the bar or popup it started from, the popups open below it, which item
// each one highlights, and what was chosen. The menu loop (menu_loop.h) feeds it the keys and
// the mouse; it tells the owner window what happens and keeps the drawing up to date.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/user/menus/menu_metrics.h"
#include "platform/user/menus/menu_paint.h"
#include "platform/win_types.h"

// One menu on the screen: a window's menu bar, or a popup with its own window.
struct MenuLevel {
    HMENU menu = nullptr;
    bool isBar = false;
    RECT bounds{0, 0, 0, 0};  // on the screen: the bar, or the popup's window
    std::vector<RECT> items;  // on the screen
    PopupLayout layout;       // a popup's, in its window's coordinates
    HWND window = nullptr;    // a popup's window
    int highlight = -1;       // the highlighted item, -1 for none
};

// Which item of a popup that opens is highlighted first.
enum class FirstHighlight { None, First, Last };

class MenuTracker {
public:
    // notify: the owner gets WM_INITMENUPOPUP and WM_MENUSELECT (not with TPM_NONOTIFY).
    MenuTracker(HWND owner, bool notify);
    // Closes what is still open and draws the bar plain again.
    ~MenuTracker();
    MenuTracker(const MenuTracker&) = delete;
    MenuTracker& operator=(const MenuTracker&) = delete;

    HWND Owner() const { return owner_; }
    bool Ended() const;
    void End() { ended_ = true; }
    // The command chosen, once the menu has ended with one.
    std::optional<UINT> Chosen() const { return chosen_; }

    // The first level: the owner's menu bar (false when it shows none), or a popup at a screen
    // point, placed by the TPM_ alignment flags.
    bool StartWithBar();
    bool StartWithPopup(HMENU popup, POINT at, UINT alignment);

    size_t Depth() const { return levels_.size(); }
    MenuLevel& Level(size_t index) { return *levels_[index]; }
    MenuLevel& Deepest() { return *levels_.back(); }
    bool HasBar() const { return !levels_.empty() && levels_.front()->isBar; }
    // How the highlighted bar item looks: pushed in while its popup is open.
    BarItemLook BarLook() const;
    int BarHighlight() const { return HasBar() ? levels_.front()->highlight : -1; }

    // Moves the level's highlight (-1: none), closing the popups below the level unless the
    // highlight stays where it was, and tells the owner.
    void Highlight(size_t level, int index, bool byMouse);
    // Opens the popup of the level's highlighted item, below the bar or beside the popup.
    bool OpenSubmenu(size_t level, FirstHighlight first);
    // Closes the popups from this level down (the bar stays).
    void CloseFrom(size_t level);
    // Chooses the level's highlighted item if it is a command that can be chosen; the menu
    // then ends.
    void Choose(size_t level);

    struct Hit {
        int level = -1;  // the deepest level whose bounds hold the point, -1 for none
        int item = -1;
    };
    Hit HitTest(POINT screen) const;

    // Chooses a command that is no item of the menu; the menu ends.
    void ChooseCommand(UINT command);

    // Alt or F10 pressed with nothing after it: the menu ends when the key comes up.
    BYTE leavingKey = 0;
    // The window menu (the system menu): the owner is told so, and a second press on the box
    // that opened it, soon enough, closes the window as a double-click there does.
    bool systemMenu = false;
    RECT systemBox{0, 0, 0, 0};
    DWORD openedAt = 0;

private:
    void SetHilite(MenuLevel& level, int index, bool on);
    void Repaint(MenuLevel& level, int before, int after);
    void SendSelect(const MenuLevel& level, int index, bool byMouse);
    RECT PlacePopup(const MenuLevel& parent, int item, SIZE size) const;

    HWND owner_;
    bool notify_;
    bool ended_ = false;
    std::optional<UINT> chosen_;
    std::vector<std::unique_ptr<MenuLevel>> levels_;
};

// The menu open now, or null.
MenuTracker* ActiveMenuTracker();
// The first (step 1) or last (step -1) item that a highlight may rest on, or -1.
int FirstSelectable(HMENU menu, int step);
// The next item from index in the step's direction that a highlight may rest on, wrapping
// around; -1 when there is none.
int NextSelectable(HMENU menu, int index, int step);
