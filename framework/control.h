// TControl: a control window, made in code at a position or bound to a dialog's item by id.
#pragma once

#include "framework/window.h"

class TControl : public TWindow {
public:
    // Made in code, as a child at x, y with width w and height h.
    TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
             HINSTANCE module = nullptr);
    // Bound to the parent dialog's item with that id when the dialog is set up.
    TControl(TWindow* parent, int resourceId, HINSTANCE module = nullptr);
};
