/*
 * Counts the entries in /proc/self/fd, or returns -1 when it cannot be read. The count includes .
 * and .., so only differences between two counts mean anything.
 */
#include "tests/support/descriptors.h"

#include <dirent.h>

int OpenDescriptors() {
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) {
        return -1;
    }
    while (readdir(dir) != nullptr) {
        ++count;
    }
    closedir(dir);
    return count;
}
