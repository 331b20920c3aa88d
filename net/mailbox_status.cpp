/*
 * Turns a mailbox status into the text shown for it: each named negative code has its own phrase,
 * and any other value is printed as a message count.
 */
#include "net/mailbox_status.h"

std::string MailboxStatusText(short status) {
    switch (status) {
        case kStatusReceiveError:
            return "Receive Error";
        case kStatusSendError:
            return "Send Error";
        case kStatusInvalidSocket:
            return "Invalid Socket";
        case kStatusNoWinsock:
            return "No Winsock DLL";
        case kStatusChecking:
            return "Checking...";
        case kStatusHostNotFound:
            return "Host Not Found";
        case kStatusSocketError:
            return "Socket Error";
        case kStatusBadUser:
            return "Bad User";
        case kStatusBadPassword:
            return "Bad Password";
        case kStatusNotChecked:
            return "Not Checked";
        // Counts and unnamed negative values alike land here: 3 gives "3 messages", and -11 gives
        // "-11 messages".
        default:
            return std::to_string(status) + " messages";
    }
}
