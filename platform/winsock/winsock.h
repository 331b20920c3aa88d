// The Windows Sockets 1.1 names the program uses, over POSIX sockets.
//
// gethostbyname, getservbyname, htons, socket, connect, send and recv are the C library's
// own; this layer adds the start-up and clean-up of the library, closesocket, and the
// constants and types that go with them.
#pragma once

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <sys/types.h>

#include "platform/win_types.h"

using SOCKET = int;
constexpr SOCKET INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;

constexpr int WSABASEERR = 10000;
constexpr int WSASYSNOTREADY = 10091;
constexpr int WSAVERNOTSUPPORTED = 10092;
constexpr int WSANOTINITIALISED = 10093;

constexpr int WSADESCRIPTION_LEN = 256;
constexpr int WSASYS_STATUS_LEN = 128;

struct WSADATA {
    WORD wVersion;
    WORD wHighVersion;
    char szDescription[WSADESCRIPTION_LEN + 1];
    char szSystemStatus[WSASYS_STATUS_LEN + 1];
    unsigned short iMaxSockets;
    unsigned short iMaxUdpDg;
    char* lpVendorInfo;
};

// Starts a use of the library. Versions below 1.1 are not supported (WSAVERNOTSUPPORTED);
// 0 on success, and every success needs its WSACleanup.
int WSAStartup(WORD versionRequested, WSADATA* data);

// Ends one use of the library; SOCKET_ERROR when no use is open.
int WSACleanup();

int closesocket(SOCKET s);

// The error of the last library call that failed on this thread.
int WSAGetLastError();

// How many uses of the library are open: what WSAStartup began and WSACleanup has not ended.
int WinsockOpenUses();

// A blocking call must not wait for ever on a silent peer. Every socket the program connects
// gets this send, receive and connect time-out (30 seconds unless changed).
constexpr DWORD kDefaultSocketTimeoutMs = 30000;
void SetSocketTimeoutMs(DWORD milliseconds);
DWORD SocketTimeoutMs();

// Applies the time-outs to s; SOCKET_ERROR when the socket refuses them.
int ApplySocketTimeouts(SOCKET s);
