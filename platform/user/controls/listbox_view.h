// Which part of the list shows: the top line, the horizontal scroll, the scroll bars that
// follow them, and the answers about where lines are.
#pragma once

#include <optional>

#include "platform/user/controls/listbox_state.h"

// LB_GETTOPINDEX, LB_SETTOPINDEX, LB_GETITEMRECT, LB_ITEMFROMPOINT, LB_GET/SETITEMHEIGHT,
// LB_GET/SETHORIZONTALEXTENT, WM_VSCROLL, WM_HSCROLL and WM_MOUSEWHEEL; nullopt for others.
std::optional<LRESULT> ListViewMessage(ListBoxState& box, UINT message, WPARAM wParam,
                                       LPARAM lParam);

// Scrolls so that the line is the first shown (as far as the list allows), moving the pixels
// that stay in view.
void SetTopLine(ListBoxState& box, int top);
// Scrolls as little as needed to show the line whole.
void ScrollIntoView(ListBoxState& box, int index);
// Shows, hides and sets the scroll bars for the lines and the extent.
void PlaceScrollBars(ListBoxState& box);
// The line under a client point, or the nearest one; outside says the point is on no line.
int LineAt(const ListBoxState& box, POINT p, bool* outside);
