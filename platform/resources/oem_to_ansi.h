// Character-set conversion between the OEM and the ANSI code pages. Text here is one 8-bit
// encoding throughout, so there is nothing to convert: the functions copy.
#pragma once

#include "platform/win_types.h"

// Copies source into dest (the same buffer is allowed). dest must hold the whole string, as
// on the platform. Always TRUE.
BOOL OemToAnsiA(LPCSTR source, LPSTR dest);
BOOL AnsiToOemA(LPCSTR source, LPSTR dest);
#define OemToAnsi OemToAnsiA
#define AnsiToOem AnsiToOemA
