// The SMTP sender: one message to the fixed bug-report address through the fixed mail host.
#pragma once

#include "platform/winsock/winsock.h"

// Reserved names until the maker has a real mail host: a report then ends cleanly at
// "Could not get IP address!".
constexpr char kSmtpMailHost[] = "mail.boxpeek.example";
constexpr char kSmtpGreetingDomain[] = "boxpeek.example";
constexpr char kSmtpRecipient[] = "bugs@boxpeek.example";

// Starts the sockets library and connects to the mail host on the "mail" service's port (else
// 25). Returns the socket, or INVALID_SOCKET after an error box has told the user why.
SOCKET SmtpConnect();

// The same to any host and port (network byte order): the way tests reach a local server.
SOCKET SmtpConnectTo(const char* host, u_short networkPort);

// Sends HELO, MAIL FROM, RCPT TO, DATA, the lines (each ending in "\r\n"; a line may hold
// several), the end of data and QUIT. The first failure or unexpected reply code ends the
// dialogue at once, silently. Always closes the socket and ends the library's use.
bool SmtpSendMessage(SOCKET s, const char* sender, const char* const* lines, int lineCount);
