#include "framework/list_box.h"

#include "platform/user/controls/listbox_styles.h"

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module)
    : TControl(parent, id, nullptr, x, y, w, h, module) {
    Attr.Style |= WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_SORT;
}

TListBox::TListBox(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module) {}

const char* TListBox::GetClassName() {
    return "LISTBOX";
}

LRESULT TListBox::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    // Before the window exists there are no lines to ask about.
    return GetHandle() ? ::SendMessageA(GetHandle(), message, wParam, lParam) : LB_ERR;
}

int TListBox::AddString(const char* text) {
    return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int TListBox::DeleteString(int index) {
    return static_cast<int>(Send(LB_DELETESTRING, static_cast<WPARAM>(index)));
}

void TListBox::ClearList() {
    Send(LB_RESETCONTENT);
}

int TListBox::GetCount() const {
    return static_cast<int>(Send(LB_GETCOUNT));
}

LPARAM TListBox::GetItemData(int index) const {
    return Send(LB_GETITEMDATA, static_cast<WPARAM>(index));
}

int TListBox::SetItemData(int index, LPARAM data) {
    return static_cast<int>(Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data));
}

void TListBox::SetHorizontalExtent(int extent) {
    Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent));
}

bool TListBox::IsMultipleSelection() const {
    // The live window's style, since a parent may change the mode bits before the window is
    // made; before that, the style it will be made with.
    DWORD style =
        GetHandle() ? static_cast<DWORD>(GetWindowLongA(GetHandle(), GWL_STYLE)) : Attr.Style;
    return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int TListBox::GetSelIndex() const {
    // In a multiple-selection list the current line is only the one with the focus
    // rectangle, not a selection.
    return IsMultipleSelection() ? -1 : static_cast<int>(Send(LB_GETCURSEL));
}

int TListBox::SetSelIndex(int index) {
    return IsMultipleSelection() ? -1
                                 : static_cast<int>(Send(LB_SETCURSEL, static_cast<WPARAM>(index)));
}

int TListBox::GetSelCount() const {
    if (!IsMultipleSelection()) {
        return GetSelIndex() >= 0 ? 1 : 0;
    }
    return static_cast<int>(Send(LB_GETSELCOUNT));
}

int TListBox::GetSelIndexes(int* indexes, int maxCount) const {
    if (!IsMultipleSelection() || maxCount < 0) {
        return -1;
    }
    return static_cast<int>(
        Send(LB_GETSELITEMS, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(indexes)));
}

int TListBox::SetSel(int index, bool select) {
    if (!IsMultipleSelection()) {
        return -1;
    }
    return static_cast<int>(Send(LB_SETSEL, select ? TRUE : FALSE, index));
}
