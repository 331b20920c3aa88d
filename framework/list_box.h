// TListBox: a list box control. It takes no part in the record transfer unless a derived
// class gives it one.
#pragma once

#include "framework/control.h"

class TListBox : public TControl {
public:
    // Child, visible, group and tab stop, with a vertical scroll bar, a border, notifications
    // to the parent and sorted lines.
    TListBox(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module = nullptr);
    TListBox(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

protected:
    const char* GetClassName() override;
};
