/*
 * Reads a file into a string in 4096-byte chunks until read returns 0, retrying whenever read is
 * interrupted by EINTR.
 */
#include "store/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool ReadWholeFile(const char* path, std::string* content) {
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // If fstat failed, info stays zeroed, so S_ISDIR is false and fstat's errno is kept. errno
        // is saved across close, which may change it.
        int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        close(fd);
        errno = error;
        return false;
    }
    // content is cleared only once the file is open and known not to be a directory. A read error
    // leaves the bytes read so far.
    content->clear();
    char chunk[4096];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            int error = errno;
            close(fd);
            errno = error;
            return false;
        }
        if (n == 0) {
            break;
        }
        content->append(chunk, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}
