// Owner-drawn controls: WM_DRAWITEM, WM_MEASUREITEM and WM_DELETEITEM reach the parent's
// virtual operations, which pass them on to the child object with the control's id.
#include "framework/window.h"
#include "platform/user/owner_draw.h"

namespace {

// The control object below parent that the request is about; never parent itself, so a
// request only ever travels down.
template <class Item>
TWindow* Target(const TWindow& parent, const Item& item) {
    TWindow* child = parent.ChildWithId(static_cast<int>(item.CtlID));
    return child != &parent ? child : nullptr;
}

}  // namespace

void TWindow::DrawItem(DRAWITEMSTRUCT& item) {
    if (TWindow* child = Target(*this, item)) {
        child->DrawItem(item);
    }
}

void TWindow::MeasureItem(MEASUREITEMSTRUCT& item) {
    if (TWindow* child = Target(*this, item)) {
        child->MeasureItem(item);
    }
}

void TWindow::DeleteItem(DELETEITEMSTRUCT& item) {
    if (TWindow* child = Target(*this, item)) {
        child->DeleteItem(item);
    }
}

LRESULT TWindow::EvDrawItem(WPARAM, LPARAM lParam) {
    DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    return TRUE;
}

LRESULT TWindow::EvMeasureItem(WPARAM, LPARAM lParam) {
    MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    return TRUE;
}

LRESULT TWindow::EvDeleteItem(WPARAM, LPARAM lParam) {
    DeleteItem(*reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
    return TRUE;
}
