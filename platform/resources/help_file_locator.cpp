/*
 * Finds a help file on disk. A name with a '/' is checked as given. A bare name is tried in the
 * current directory and then in the directory of the running executable. The result is an empty
 * string when none of these is a regular file.
 */
#include "platform/resources/help_file_locator.h"

#include <sys/stat.h>

#include "platform/kernel/module.h"

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    // A failed stat, or a path that names a directory, gives false.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ExecutableDirectory() {
    char path[4096];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string full(path, length);
    // A path without any '/' gives an empty directory, so LocateHelpFile skips the lookup beside
    // the executable.
    size_t slash = full.rfind('/');
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}

}  // namespace

std::string LocateHelpFile(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    if (name.find('/') != std::string::npos) {
        return IsRegularFile(name) ? name : std::string();
    }
    if (IsRegularFile(name)) {
        return name;  // relative to the current directory
    }
    std::string directory = ExecutableDirectory();
    if (!directory.empty()) {
        std::string beside = directory + "/" + name;
        if (IsRegularFile(beside)) {
            return beside;
        }
    }
    return {};
}
