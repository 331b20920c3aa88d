/*
 * Both directions go through CopyText, which copies the whole string with its NUL and returns
 * FALSE only when a pointer is null.
 */
#include "platform/resources/oem_to_ansi.h"

#include <cstring>

namespace {

BOOL CopyText(LPCSTR source, LPSTR dest) {
    if (source == nullptr || dest == nullptr) {
        return FALSE;
    }
    if (source != dest) {
        // memmove copes with buffers that overlap.
        std::memmove(dest, source, std::strlen(source) + 1);
    }
    return TRUE;
}

}  // namespace

BOOL OemToAnsiA(LPCSTR source, LPSTR dest) {
    return CopyText(source, dest);
}

BOOL AnsiToOemA(LPCSTR source, LPSTR dest) {
    return CopyText(source, dest);
}
