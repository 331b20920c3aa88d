// The commands a program gives the help viewer.
#pragma once

#include "platform/win_types.h"

constexpr UINT HELP_CONTEXT = 0x0001;   // show the topic whose context number is the data
constexpr UINT HELP_QUIT = 0x0002;      // close the viewer
constexpr UINT HELP_CONTENTS = 0x0003;  // show the contents topic
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
