// Mailbox records for tests, in one line each.
#pragma once

#include "store/mailbox.h"

inline MailBox MakeMailBox(const char* host, unsigned short port, const char* user,
                           const char* password) {
    MailBox box;
    SetField(box.host, host);
    box.port = port;
    SetField(box.user, user);
    SetField(box.password, password);
    return box;
}
