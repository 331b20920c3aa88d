/*
 * Holds the one installed message-box function that ShowUserMessage forwards to, with standard
 * error as the fallback.
 */
#include "net/user_message.h"

#include <cstdio>

namespace {

int MessageToStandardError(const char* text, const char* caption, UINT /*flags*/) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return IDOK;
}

UserMessageBoxFunction installed = MessageToStandardError;

}  // namespace

void SetUserMessageBox(UserMessageBoxFunction function) {
    // A null function restores the standard-error fallback, so installed is never null when
    // called.
    installed = function != nullptr ? function : MessageToStandardError;
}

int ShowUserMessage(const char* text, const char* caption, UINT flags) {
    return installed(text, caption, flags);
}
