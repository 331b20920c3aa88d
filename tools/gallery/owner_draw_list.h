// The gallery's "Mailboxes" window: a modeless dialog around an owner-drawn list box of a few
// hundred mailboxes. The list keeps no strings, only each line's mailbox number; the dialog
// draws every line in two columns (the address, and what its last check found) wider than the
// box, so the list scrolls sideways as well.
#pragma once

#include "platform/win_types.h"

constexpr int kMailboxListId = 401;

void RegisterOwnerDrawList();
// Shows the dialog, owned by owner; null when it cannot be made.
HWND OpenOwnerDrawList(HWND owner);
