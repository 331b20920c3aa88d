// Keyboard accelerators: keys that send a window's commands without opening its menu. The
// table entries (ACCEL, FVIRTKEY, FSHIFT, ...) are those of platform/resources.
#pragma once

#include "platform/resources/accelerator_table.h"
#include "platform/user/message_loop.h"
#include "platform/win_types.h"

// The program's accelerator resource of that name, or null.
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);
// A table of copies of the entries; null for none.
HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Copies up to count entries into entries and returns how many; with a null entries, the
// table's size.
int CopyAcceleratorTableA(HACCEL table, ACCEL* entries, int count);

// For a WM_KEYDOWN or WM_SYSKEYDOWN whose virtual key and held modifiers (exactly) match an
// entry, SENDS the entry's command to the window and returns nonzero; the caller then neither
// translates nor dispatches the message. Other messages: 0.
//  - A command of the window's menu bar: the window first gets WM_INITMENU and
//    WM_INITMENUPOPUP, as if the menu were opening, so that its enablers run (not while the
//    window is disabled or the mouse is captured); then WM_COMMAND (wParam MAKEWPARAM(command,
//    1), lParam 0) unless the item is grayed or disabled. A minimized window gets nothing.
//  - A command of the window menu (SC_CLOSE, ...): the same, with the window menu, and
//    WM_SYSCOMMAND instead of WM_COMMAND.
//  - Any other command: WM_COMMAND at once, also to a minimized window.
// A matching key is taken (nonzero) even when it sends nothing.
int TranslateAcceleratorA(HWND window, HACCEL table, const MSG* message);

#define LoadAccelerators LoadAcceleratorsA
#define CreateAcceleratorTable CreateAcceleratorTableA
#define CopyAcceleratorTable CopyAcceleratorTableA
#define TranslateAccelerator TranslateAcceleratorA
