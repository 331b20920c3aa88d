// DefWindowProcA's handling of the frame and of system commands.
#pragma once

#include <optional>

#include "platform/win_types.h"

// The default answer when message concerns the frame, the system commands or the system
// keys; nothing for other messages.
std::optional<LRESULT> DefaultNonClient(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
