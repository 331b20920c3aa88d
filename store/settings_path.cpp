/*
 * Builds the settings path from the executable's path: the directory is kept as it is, and only
 * the last name loses its extension.
 */
#include "store/settings_path.h"

#include <climits>

#include "platform/kernel/module.h"

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SettingsPathFor(const std::string& executablePath) {
    std::string directory = DirectoryOf(executablePath);
    std::string name = executablePath.substr(directory.size());
    size_t dot = name.rfind('.');
    // Only the name's final dot counts: "/a.b/prog.x.exe" gives "/a.b/prog.x.INI", and a name with
    // no dot just gains ".INI".
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return directory + name + ".INI";
}

std::string ExecutablePathOf(const char* argv0) {
    SetModuleFileNameFallback(argv0);
    char path[PATH_MAX];
    // A zero return means the path could not be had, and a null argv0 then gives an empty path.
    if (GetModuleFileNameA(nullptr, path, sizeof path) == 0) {
        return argv0 != nullptr ? argv0 : "";
    }
    return path;
}

std::string SettingsPathOfThisProgram(const char* argv0) {
    return SettingsPathFor(ExecutablePathOf(argv0));
}
