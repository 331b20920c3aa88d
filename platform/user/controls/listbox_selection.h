// Which lines are selected, and the caret: the LB_ messages that read and set them, and the
// changes that the mouse and keys make. A change hides the focus rectangle, scrolls the caret
// into view, draws the lines whose selection changed (ODA_SELECT) and shows the rectangle at
// the caret again (ODA_FOCUS).
#pragma once

#include <optional>
#include <vector>

#include "platform/user/controls/listbox_state.h"

// LB_SETSEL, LB_SETCURSEL, LB_GETSEL, LB_GETCURSEL, LB_GETSELCOUNT, LB_GETSELITEMS,
// LB_SELITEMRANGE(EX), LB_SET/GETCARETINDEX, LB_SET/GETANCHORINDEX; nullopt for others.
std::optional<LRESULT> ListSelectionMessage(ListBoxState& box, UINT message, WPARAM wParam,
                                            LPARAM lParam);

// Gives the lines the selection in selected (one flag a line), and puts the caret on a line,
// scrolling it into view when it moves. With notify (the user's doing), the parent hears
// LBN_SELCHANGE when the selection changed. Returns whether it changed.
bool ChangeSelection(ListBoxState& box, const std::vector<bool>& selected, int caret, bool notify);
// The current selection, to be changed and given back.
std::vector<bool> SelectionOf(const ListBoxState& box);
// Only the line selected (or none for -1).
std::vector<bool> OnlyLine(const ListBoxState& box, int index);
// first to last selected (either order), the others kept or cleared.
std::vector<bool> RangeSelected(const ListBoxState& box, int first, int last, bool keepOthers);

// The focus rectangle comes and goes with the keyboard focus.
void ListFocusChanged(ListBoxState& box, bool focused);
// The notification to the parent, for a list box with LBS_NOTIFY.
void NotifyListParent(const ListBoxState& box, WORD code);
