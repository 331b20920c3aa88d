// Where a help file named by the program is looked for.
#pragma once

#include <string>

// A bare name ("boxpeek.hlp") is looked for in the current directory, then beside the
// executable; a name with a directory part is taken as it is. Returns the path of the file
// found, or an empty string.
std::string LocateHelpFile(const std::string& name);
