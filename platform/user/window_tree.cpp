/*
 * Answers questions about the window tree: parents, owners, ancestors, siblings and children. It
 * also searches by class, text or control id. All of these follow the parent, owner and children
 * links held in the shared window table. Enumeration copies each level's children to handles first
 * and skips any that are gone by their turn, so a callback can destroy windows without breaking
 * the walk.
 */
#include <strings.h>

#include <algorithm>
#include <vector>

#include "platform/user/internal/user_state.h"
#include "platform/user/window.h"

namespace {

std::vector<HWND> Handles(const std::vector<Window*>& windows) {
    std::vector<HWND> handles;
    for (const Window* w : windows) {
        handles.push_back(w->handle);
    }
    return handles;
}

HWND HandleOf(const Window* w) {
    return w ? w->handle : nullptr;
}

// Parents before children; false when the procedure asked to stop.
bool EnumDescendants(HWND parent, WNDENUMPROC procedure, LPARAM data) {
    Window* p = FindWindowObject(parent);
    if (!p) {
        return true;
    }
    for (HWND child : Handles(p->children)) {
        if (!FindWindowObject(child)) {
            continue;
        }
        // A false result, from the procedure or from deeper in the tree, ends the whole walk.
        if (!procedure(child, data) || !EnumDescendants(child, procedure, data)) {
            return false;
        }
    }
    return true;
}

}  // namespace

HWND GetDesktopWindow() {
    return User().windows.Desktop()->handle;
}

HWND GetParent(HWND window) {
    Window* w = FindWindowObject(window);
    if (!w || w->IsDesktop()) {
        return nullptr;
    }
    if (!w->IsTopLevel()) {
        return w->parent->handle;
    }
    // A top-level window that is not a popup reports no parent, even when it has an owner.
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND GetAncestor(HWND window, UINT relation) {
    Window* w = FindWindowObject(window);
    if (!w || w->IsDesktop()) {
        return nullptr;
    }
    switch (relation) {
        case GA_PARENT:
            return w->parent->handle;
        case GA_ROOT:
            return w->TopLevel()->handle;
        case GA_ROOTOWNER: {
            Window* root = w->TopLevel();
            // Follows owner links from the top-level ancestor until the owner handle names no
            // window.
            while (Window* owner = FindWindowObject(root->owner)) {
                root = owner;
            }
            return root->handle;
        }
        default:
            return nullptr;
    }
}

HWND GetWindow(HWND window, UINT relation) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return nullptr;
    }
    // GW_CHILD and GW_OWNER are answered even for the desktop.
    if (relation == GW_CHILD) {
        return w->children.empty() ? nullptr : w->children.front()->handle;
    }
    if (relation == GW_OWNER) {
        return w->owner;
    }
    if (w->IsDesktop()) {
        return nullptr;
    }
    const auto& siblings = w->parent->children;
    // The search finds w, since every non-desktop window is in its parent's children.
    auto it = std::find(siblings.begin(), siblings.end(), w);
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings.front()->handle;
        case GW_HWNDLAST:
            return siblings.back()->handle;
        case GW_HWNDNEXT:
            return it + 1 == siblings.end() ? nullptr : HandleOf(*(it + 1));
        case GW_HWNDPREV:
            return it == siblings.begin() ? nullptr : HandleOf(*(it - 1));
        default:
            return nullptr;
    }
}

HWND GetTopWindow(HWND parent) {
    return GetWindow(parent ? parent : GetDesktopWindow(), GW_CHILD);
}

BOOL IsChild(HWND parent, HWND window) {
    Window* p = FindWindowObject(parent);
    Window* w = FindWindowObject(window);
    if (!p || !w) {
        return FALSE;
    }
    // The climb stops at a top-level window, so owned windows never count as children, and a
    // window is not its own child.
    for (; w && !w->IsTopLevel() && !w->IsDesktop(); w = w->parent) {
        if (w->parent == p) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL EnumWindows(WNDENUMPROC procedure, LPARAM data) {
    for (HWND top : Handles(User().windows.Desktop()->children)) {
        if (FindWindowObject(top) && !procedure(top, data)) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC procedure, LPARAM data) {
    return EnumDescendants(parent ? parent : GetDesktopWindow(), procedure, data);
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
    // Only top-level windows are searched, and the first match is returned. A string class name is
    // compared without case, an integer one by atom, and a null class or title matches anything.
    for (Window* top : User().windows.Desktop()->children) {
        if (className && !IS_INTRESOURCE(className) &&
            strcasecmp(top->windowClass->name.c_str(), className) != 0) {
            continue;
        }
        if (className && IS_INTRESOURCE(className) &&
            top->windowClass->atom != reinterpret_cast<ULONG_PTR>(className)) {
            continue;
        }
        if (windowName && strcasecmp(top->text.c_str(), windowName) != 0) {
            continue;
        }
        return top->handle;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window) {
    Window* w = FindWindowObject(window);
    // Top-level windows and the desktop report 0.
    return (w && !w->IsTopLevel() && !w->IsDesktop()) ? static_cast<int>(w->id) : 0;
}

HWND GetDlgItem(HWND parent, int id) {
    Window* p = FindWindowObject(parent);
    if (!p) {
        return nullptr;
    }
    // Only direct children are searched, and the first with the id wins.
    for (Window* child : p->children) {
        if (child->id == id) {
            return child->handle;
        }
    }
    return nullptr;
}
