// The executable's own path.
#pragma once

#include "platform/win_types.h"

// Writes the full path of the running executable (module must be null: this process has one
// image) into buffer, NUL-terminated and cut to size - 1 characters. Returns the length
// written, or 0 when the path cannot be had.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
#define GetModuleFileName GetModuleFileNameA

// The argument vector's first element stands in when the kernel cannot tell the path.
void SetModuleFileNameFallback(const char* argv0);
