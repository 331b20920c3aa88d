/*
 * Checks that MailboxStatusText gives each status code from -10 to -1 its fixed text and shows any
 * other value through the "<n> messages" format. That includes 0, the short maximum 32767, and -11
 * just below the table.
 */
#include "net/mailbox_status.h"

#include <gtest/gtest.h>

namespace {

TEST(MailboxStatusText, EveryCodeHasItsText) {
    struct Case {
        short status;
        const char* text;
    };
    const Case cases[] = {
        {-10, "Receive Error"}, {-9, "Send Error"},
        {-8, "Invalid Socket"}, {-7, "No Winsock DLL"},
        {-6, "Checking..."},    {-5, "Host Not Found"},
        {-4, "Socket Error"},   {-3, "Bad User"},
        {-2, "Bad Password"},   {-1, "Not Checked"},
        {0, "0 messages"},      {1, "1 messages"},
        {3, "3 messages"},      {32767, "32767 messages"},
        {-11, "-11 messages"},  // below the table: shown through the count format
    };
    for (const Case& c : cases) {
        // Streaming the status names the failing code in the message, since the expected text
        // alone may not show which case broke.
        EXPECT_EQ(MailboxStatusText(c.status), c.text) << c.status;
    }
}

}  // namespace
