#include "platform/kernel/module.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string& Fallback() {
    static std::string path;
    return path;
}

}  // namespace

void SetModuleFileNameFallback(const char* argv0) {
    Fallback() = argv0 != nullptr ? argv0 : "";
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    if (module != nullptr || buffer == nullptr || size == 0) {
        return 0;
    }
    // The kernel's link names the real file, wherever the program was started from; argv[0]
    // is often a bare name found through PATH.
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string found;
    if (length > 0) {
        found.assign(path, static_cast<size_t>(length));
    } else if (!Fallback().empty()) {
        char* resolved = realpath(Fallback().c_str(), nullptr);
        found = resolved != nullptr ? resolved : Fallback();
        std::free(resolved);
    } else {
        buffer[0] = '\0';
        return 0;
    }
    size_t copied =
        found.size() < size - 1 ? found.size() : size - 1;  // bound: the caller's buffer
    std::memcpy(buffer, found.data(), copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(copied);
}
