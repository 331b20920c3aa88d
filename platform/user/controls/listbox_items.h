// The lines themselves: adding (in order with LBS_SORT), inserting, deleting, their texts and
// item data, and finding them by text.
#pragma once

#include <optional>

#include "platform/user/controls/listbox_state.h"

// LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT, LB_GETTEXT,
// LB_GETTEXTLEN, LB_GETITEMDATA, LB_SETITEMDATA, LB_FINDSTRING, LB_FINDSTRINGEXACT and
// LB_SELECTSTRING; nullopt for others.
std::optional<LRESULT> ListItemMessage(ListBoxState& box, UINT message, WPARAM wParam,
                                       LPARAM lParam);

// Every line goes, the owner hearing WM_DELETEITEM for each (the list is being destroyed).
void DeleteAllLines(ListBoxState& box);
// The next line after start (wrapping round) whose text begins with prefix, or -1.
int FindLine(const ListBoxState& box, int start, const char* prefix, bool exact);
