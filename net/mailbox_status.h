// Mailbox status codes: what the last check of a mailbox found, and the text shown for it.
#pragma once

#include <string>

// Zero and above is the number of waiting messages; below zero a state or a failure.
enum MailboxStatus : short {
    kStatusReceiveError = -10,
    kStatusSendError = -9,
    kStatusInvalidSocket = -8,
    kStatusNoWinsock = -7,
    kStatusChecking = -6,
    kStatusHostNotFound = -5,
    kStatusSocketError = -4,
    kStatusBadUser = -3,
    kStatusBadPassword = -2,
    kStatusNotChecked = -1,
};

// "Receive Error", ..., "Not Checked" for -10..-1; every other value, counts included, as
// "%d messages" (no singular: 1 is "1 messages").
std::string MailboxStatusText(short status);
