/*
 * Parses POP3 reply bytes without a socket: IsPositiveReply checks the "+OK" prefix, and
 * ParseStatCount pulls out the message count that follows it, bounded to fit a short.
 */
#include "net/pop3_reply.h"

#include <cstring>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool IsPositiveReply(const char* reply, size_t length) {
    return length >= 3 && std::memcmp(reply, "+OK", 3) == 0;
}

StatCount ParseStatCount(const char* reply, size_t length) {
    constexpr size_t kCountOffset = 4;
    constexpr long kLargest = 32767;
    size_t at = kCountOffset;
    while (at < length && IsBlank(reply[at])) {
        ++at;
    }
    bool negative = false;
    if (at < length && (reply[at] == '+' || reply[at] == '-')) {
        negative = reply[at] == '-';
        ++at;
    }
    long magnitude = 0;
    while (at < length && reply[at] >= '0' && reply[at] <= '9') {
        magnitude = magnitude * 10 + (reply[at] - '0');
        // Saturating at 32768 keeps the long from overflowing on a long run of digits; the return
        // then caps it to 32767.
        if (magnitude > kLargest) {
            magnitude = kLargest + 1;  // saturate: only "more than fits" matters
        }
        ++at;
    }
    // No digits also leaves 0, so only a "0" right at offset 4 counts as present: "+OK 0 0" gives
    // {true, 0}, while "+OK  0" and "+OK" give {false, 0} and the caller reads again.
    if (magnitude == 0) {
        bool carried = length > kCountOffset && reply[kCountOffset] == '0';
        return {carried, 0};
    }
    if (negative) {
        return {true, 0};  // a server that counts below zero has no mail for us
    }
    return {true, static_cast<short>(magnitude > kLargest ? kLargest : magnitude)};
}
