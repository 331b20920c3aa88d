// The EDIT class: single-line and multi-line text boxes. Typing is held to a limit
// (EM_LIMITTEXT) and, without automatic scrolling, to what the box can show; the program may
// put in any text. Selection by mouse and Shift with the movement keys, the clipboard through
// the display, one step of undo, and the notifications EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE,
// EN_CHANGE and EN_MAXTEXT.
#pragma once

void RegisterEditClass();
