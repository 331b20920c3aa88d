// "BorBtn": a push button that works as BUTTON does and draws itself in the custom look. With
// no text it shows the usual caption of its id (1 OK, 2 Cancel, 6 Yes, 7 No, 998 Help), with a
// small picture for those ids; with BBS_BITMAP it shows the bitmap resources above its id and
// leaves Enter to the dialog's default button even while it has the focus.
#pragma once

bool RegisterBorButtonClass();
