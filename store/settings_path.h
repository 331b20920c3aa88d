// Where the settings file lives: beside the executable, named after it.
#pragma once

#include <string>

// The executable's directory and name with its extension replaced by ".INI":
// "/opt/boxpeek/boxpeek" gives "/opt/boxpeek/boxpeek.INI".
std::string SettingsPathFor(const std::string& executablePath);

// The running program's own path: its real path from the module-file-name function, or argv0
// when that cannot be had.
std::string ExecutablePathOf(const char* argv0);

// The settings path of the running program.
std::string SettingsPathOfThisProgram(const char* argv0);

// The directory part of a path, with its final '/' ("" for a bare name).
std::string DirectoryOf(const std::string& path);
