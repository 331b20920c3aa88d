/*
 * Keeps each parent's children in stacking order, topmost first. PlaceInStack removes the child
 * and puts it back inside its group. Among top-level windows, the WS_EX_TOPMOST ones form the
 * leading group, so a place asked for outside the child's group ends up at that group's edge.
 * TellDisplayStacking sends the top-level order to the display and must be called after placing.
 */
#include "platform/user/internal/window_stack.h"

#include <algorithm>

#include "platform/display/display_driver.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"

bool IsTopmostWindow(const Window* w) {
    return w->IsTopLevel() && (w->exStyle & WS_EX_TOPMOST);
}

void RemoveFromStack(Window* w) {
    if (!w->parent) {
        return;
    }
    auto& siblings = w->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
}

void PlaceInStack(Window* parent, Window* child, HWND insertAfter) {
    RemoveFromStack(child);
    auto& siblings = parent->children;
    bool topLevel = parent->IsDesktop();
    // HWND_TOPMOST and HWND_NOTOPMOST take effect only for children of the desktop: they change
    // the flag, then act as HWND_TOP within the new group.
    if (topLevel && insertAfter == HWND_TOPMOST) {
        child->exStyle |= WS_EX_TOPMOST;
        insertAfter = HWND_TOP;
    } else if (topLevel && insertAfter == HWND_NOTOPMOST) {
        child->exStyle &= ~WS_EX_TOPMOST;
        insertAfter = HWND_TOP;
    }
    // Among top-level windows the topmost ones come first, whatever place was asked for.
    auto firstNotTopmost = std::find_if(siblings.begin(), siblings.end(),
                                        [](const Window* w) { return !IsTopmostWindow(w); });
    // For child windows nothing counts as topmost, so the group is the whole list.
    auto groupBegin = IsTopmostWindow(child) ? siblings.begin() : firstNotTopmost;
    auto groupEnd = IsTopmostWindow(child) ? firstNotTopmost : siblings.end();

    auto position = groupBegin;
    if (insertAfter == HWND_BOTTOM) {
        position = groupEnd;
    } else if (insertAfter != HWND_TOP) {
        Window* after = FindWindowObject(insertAfter);
        auto it = std::find(siblings.begin(), siblings.end(), after);
        if (it != siblings.end()) {
            // With siblings T1, T2 (both topmost), A, B, a non-topmost child placed after T1 lands
            // before A. If insertAfter is not found, the child goes to the front of its group.
            position = std::clamp(it + 1, groupBegin, groupEnd);
        }
    }
    siblings.insert(position, child);
}

void TellDisplayStacking() {
    std::vector<HWND> order;
    for (Window* w : User().windows.Desktop()->children) {
        // The desktop's children are sent in stacking order, topmost first.
        order.push_back(w->handle);
    }
    Display().RestackTopLevels(order);
}
