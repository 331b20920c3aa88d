// One watched POP3 mailbox and the program's list of them.
#pragma once

#include <cstddef>
#include <cstring>

#include "classlib/array.h"

struct MailBox {
    char host[64] = {};  // host name or dotted address, at most 63 characters
    unsigned short port = 110;
    char user[64] = {};      // sent with USER, at most 63 characters
    char password[32] = {};  // sent with PASS, at most 31 characters
    short status = -1;       // the last check's status code or message count; never saved
};

// Room for six mailboxes at first, five more at each growth.
constexpr unsigned kMailBoxFirstCapacity = 6;
constexpr unsigned kMailBoxGrowthStep = 5;

using MailBoxList = TArray<MailBox>;

// Copies text into a fixed text field, cut to the field's room less its NUL.
template <size_t N>
void SetField(char (&field)[N], const char* text, size_t length) {
    size_t copied = length < N - 1 ? length : N - 1;  // bound: the field's size less its NUL
    std::memcpy(field, text, copied);
    field[copied] = '\0';
}

template <size_t N>
void SetField(char (&field)[N], const char* text) {
    SetField(field, text, std::strlen(text));
}
