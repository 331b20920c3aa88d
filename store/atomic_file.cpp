/*
 * Replaces a file by writing a temporary file beside it, flushing it to disk, then renaming it
 * over the target. WriteAll loops because write may store only part of the buffer.
 */
#include "store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

bool WriteAll(int fd, const std::string& content) {
    size_t written = 0;
    while (written < content.size()) {
        ssize_t n = write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A zero-byte write counts as failure, so the loop cannot spin for ever.
        if (n <= 0) {
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& content) {
    std::string pattern = path + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = mkstemp(temporary.data());  // created with mode 0600: the file holds passwords
    if (fd < 0) {
        return false;
    }
    bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
    // close runs even after an earlier failure, before ok is tested, so the descriptor is always
    // closed.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.data(), path.c_str()) == 0;
    if (!ok) {
        // On any failure the temporary file is removed, and the target has not been touched.
        unlink(temporary.data());
    }
    return ok;
}
