// Reading SMTP replies, apart from the socket.
#pragma once

#include <cstddef>

// True when the bytes received so far hold a whole reply: they end in a line feed and their
// last line is not a continuation line ("250-..." announces more lines of the same reply).
bool IsCompleteReply(const char* text, size_t length);

// The reply code: the decimal number at the start (blanks skipped, optional sign; none is 0).
long ReplyCode(const char* text);
