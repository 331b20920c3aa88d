// Building a dialog from its template: the font and its base units, the window, the items,
// WM_INITDIALOG and the first focus.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_build.h"
#include "platform/user/dialog_class.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_state.h"
#include "platform/user/dialog_units.h"
#include "platform/user/input.h"
#include "platform/user/message_loop.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_position.h"

namespace {

// Where a pop-up dialog goes on the screen: its template position counts from the owner's
// client area (from the screen with DS_ABSALIGN or without an owner), DS_CENTER centres it,
// and it is moved back so that it does not hang off the right or bottom of the screen.
POINT PopupPosition(const DialogTemplate& t, POINT position, SIZE outer, HWND owner) {
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (t.style & DS_CENTER) {
        return POINT{(screenWidth - outer.cx) / 2, (screenHeight - outer.cy) / 2};
    }
    if (owner && !(t.style & DS_ABSALIGN)) {
        ClientToScreen(owner, &position);
    }
    if (position.x + outer.cx > screenWidth) {
        position.x = std::max(0, screenWidth - outer.cx);
    }
    if (position.y + outer.cy > screenHeight) {
        position.y = std::max(0, screenHeight - outer.cy);
    }
    return position;
}

bool CreateItems(HWND dialog, const DialogTemplate& t, HINSTANCE instance, HFONT font, SIZE base) {
    for (const DialogItemTemplate& item : t.items) {
        RECT r = DialogUnitsToPixels(item.rect, base);
        const char* className = DialogItemClassName(item);
        HWND control =
            className ? CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, className, item.text,
                                        item.style | WS_CHILD, r.left, r.top, r.right - r.left,
                                        r.bottom - r.top, dialog,
                                        reinterpret_cast<HMENU>(static_cast<LONG_PTR>(item.id)),
                                        instance, nullptr)
                      : nullptr;
        if (!control && !(t.style & DS_NOFAILCREATE)) {
            return false;
        }
        if (control && font) {
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
    }
    return true;
}

// The first push button that the template makes the default one.
int TemplateDefaultId(HWND dialog) {
    for (HWND child : DialogControls(dialog)) {
        if (DialogCode(child) & DLGC_DEFPUSHBUTTON) {
            return GetDlgCtrlID(child);
        }
    }
    return 0;
}

}  // namespace

HWND BuildDialog(HINSTANCE instance, const DialogTemplate* t, HWND parent, DLGPROC proc,
                 LPARAM param, bool modal) {
    if (!t) {
        return nullptr;
    }
    RegisterDialogClass();
    HFONT font = CreateTemplateFont(t->style, t->font);
    SIZE base = FontBaseUnits(font);
    RECT client = DialogUnitsToPixels(t->rect, base);

    DWORD style = t->style & ~WS_VISIBLE;  // shown once it is complete
    DWORD exStyle = t->exStyle | ((t->style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    RECT outer{0, 0, client.right - client.left, client.bottom - client.top};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    SIZE outerSize{outer.right - outer.left, outer.bottom - outer.top};
    POINT at{client.left, client.top};
    if (!(style & WS_CHILD)) {
        at = PopupPosition(*t, at, outerSize, parent ? GetAncestor(parent, GA_ROOT) : nullptr);
    }
    HWND dialog =
        CreateWindowExA(exStyle, t->className ? t->className : WC_DIALOG, t->caption, style, at.x,
                        at.y, outerSize.cx, outerSize.cy, parent, nullptr, instance, nullptr);
    DialogState* state = dialog ? FindDialogState(dialog) : nullptr;
    if (!state) {
        // No window, or one whose class does not build on DefDlgProcA: not a dialog.
        if (dialog) {
            DestroyWindow(dialog);
        }
        DeleteObject(font);
        return nullptr;
    }
    state->font = font;
    state->ownsFont = font != nullptr;
    state->baseUnits = base;
    SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (font) {
        SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (!IsWindow(dialog) || !CreateItems(dialog, *t, instance, font, base)) {
        DestroyWindow(dialog);
        return nullptr;
    }
    if ((state = FindDialogState(dialog)) != nullptr && state->defaultId == 0) {
        state->defaultId = TemplateDefaultId(dialog);
    }
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    LRESULT giveFocus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    if (giveFocus && first) {
        // An inactive dialog keeps it for the moment it is activated.
        if (GetActiveWindow() == GetAncestor(dialog, GA_ROOT)) {
            DialogSetFocus(dialog, first);
        } else if ((state = FindDialogState(dialog)) != nullptr) {
            state->savedFocus = first;
        }
    }
    if ((t->style & WS_VISIBLE) && !modal) {
        ShowWindow(dialog, SW_SHOWNORMAL);
    }
    return IsWindow(dialog) ? dialog : nullptr;
}

HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog, HWND parent,
                                DLGPROC proc, LPARAM param) {
    return BuildDialog(instance, dialog, parent, proc, param, false);
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                        LPARAM param) {
    return BuildDialog(instance, FindDialogTemplate(instance, templateName), parent, proc, param,
                       false);
}

HWND CreateDialogA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc) {
    return CreateDialogParamA(instance, templateName, parent, proc, 0);
}
