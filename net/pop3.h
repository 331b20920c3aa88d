// The POP3 probe: how many messages wait in one mailbox.
//
// One check is one short connection: Pop3Connect starts the sockets library and connects,
// Pop3Dialogue logs in with USER and PASS, asks STAT and ends with QUIT. The caller closes
// the socket and calls WSACleanup after every check, also after a failed connect.
#pragma once

#include "net/mailbox_status.h"
#include "platform/winsock/winsock.h"

// Starts the library, resolves host and connects to port (host byte order). Returns 0 with
// the socket in *connection, or kStatusNoWinsock, kStatusHostNotFound, kStatusInvalidSocket
// or kStatusSocketError. The socket travels apart from the code, so no handle value can ever
// be read as a status.
short Pop3Connect(const char* host, unsigned short port, SOCKET* connection);

// Runs USER, PASS, STAT and QUIT on a connected socket. Returns the message count (0..32767)
// or kStatusReceiveError, kStatusSendError, kStatusBadUser, kStatusBadPassword or
// kStatusSocketError. Never closes the socket.
short Pop3Dialogue(SOCKET s, const char* user, const char* password);
