/*
 * Sets up a control's window attributes: made in code as a visible, grouped tab-stop child at
 * given bounds, or bound by id to a dialog item.
 */
#include "framework/control.h"

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                   HINSTANCE module)
    : TWindow(parent, title, module) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
}

TControl::TControl(TWindow* parent, int resourceId, HINSTANCE module)
    : TWindow(parent, nullptr, module) {
    Attr.Id = resourceId;
    MarkFromResource();
}
