/*
 * Judges received SMTP bytes: whether a reply is whole yet, and which code it starts with.
 */
#include "net/smtp_reply.h"

#include <cstdlib>

bool IsCompleteReply(const char* text, size_t length) {
    if (length == 0 || text[length - 1] != '\n') {
        return false;
    }
    size_t lastLine = length - 1;
    while (lastLine > 0 && text[lastLine - 1] != '\n') {
        --lastLine;
    }
    // A last line shorter than four bytes has no continuation mark; "250-x\r\n" alone keeps the
    // reader waiting.
    return length - lastLine < 4 || text[lastLine + 3] != '-';
}

long ReplyCode(const char* text) {
    return std::strtol(text, nullptr, 10);
}
