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
