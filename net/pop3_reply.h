// Reading POP3 replies, apart from the socket, so the rules can be tested on bytes alone.
#pragma once

#include <cstddef>

// A reply is positive when its first three bytes are "+OK" (exactly, case-sensitive).
bool IsPositiveReply(const char* reply, size_t length);

// The message count of a positive STAT reply.
struct StatCount {
    bool present;  // false: the reply does not carry the count yet, read another
    short count;   // 0..32767: a negative count is taken as 0, a larger one as 32767
};

// The count is read from offset 4 (after "+OK" and the byte that follows it): blanks, an
// optional sign, then digits up to the first non-digit; none gives 0. A count of 0 is taken
// as carried only when the byte at offset 4 is "0".
StatCount ParseStatCount(const char* reply, size_t length);
