// WinHelp: the program's help file shown in the layer's help viewer. The commands (HELP_*) are
// those of platform/resources/help_commands.h; the file format is platform/resources/help_file.h.
#pragma once

#include "platform/resources/help_commands.h"
#include "platform/win_types.h"

// HELP_CONTENTS shows the file's contents topic, HELP_CONTEXT the topic whose context number is
// data, each in the viewer (made, or brought up, as needed); HELP_QUIT closes the viewer. A
// file named bare is looked for in the current directory, then beside the executable. A file
// that cannot be found or read, or a context number without a topic, is reported in a message
// box owned by window, and the answer is FALSE.
BOOL WinHelpA(HWND window, LPCSTR file, UINT command, ULONG_PTR data);

#define WinHelp WinHelpA
