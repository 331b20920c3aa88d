/*
 * Keeps the library's bookkeeping over POSIX sockets: a count of open WSAStartup uses, a
 * per-thread last error and a process-wide time-out. A failure stores either a Windows Sockets
 * code or WSABASEERR plus the POSIX errno, which WSAGetLastError reads back.
 */
#include "platform/winsock/winsock.h"

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int openUses = 0;
thread_local int lastError = 0;
DWORD timeoutMs = kDefaultSocketTimeoutMs;

void CopyText(char* dst, size_t room, const char* src) {
    std::strncpy(dst, src, room - 1);  // bound: the WSADATA field's room
    dst[room - 1] = '\0';
}

}  // namespace

// The low byte is the major version and the high byte the minor. Version 1.0 and 0.x are refused,
// while a request for 1.1 or anything higher gets version 1.1 back.
int WSAStartup(WORD versionRequested, WSADATA* data) {
    if (LOBYTE(versionRequested) < 1 ||
        (LOBYTE(versionRequested) == 1 && HIBYTE(versionRequested) < 1)) {
        lastError = WSAVERNOTSUPPORTED;
        return WSAVERNOTSUPPORTED;
    }
    if (data == nullptr) {
        lastError = WSABASEERR + EFAULT;
        return lastError;
    }
    // Windows sockets raise no signals: a peer that closes early makes send fail, it must not
    // end the program.
    signal(SIGPIPE, SIG_IGN);
    data->wVersion = MAKEWORD(1, 1);
    data->wHighVersion = MAKEWORD(1, 1);
    CopyText(data->szDescription, sizeof data->szDescription, "POSIX sockets");
    CopyText(data->szSystemStatus, sizeof data->szSystemStatus, "Running");
    data->iMaxSockets = 1024;
    data->iMaxUdpDg = 65467;
    data->lpVendorInfo = nullptr;
    ++openUses;
    return 0;
}

int WSACleanup() {
    // A cleanup without a matching start-up fails instead of driving the count below zero.
    if (openUses == 0) {
        lastError = WSANOTINITIALISED;
        return SOCKET_ERROR;
    }
    --openUses;
    return 0;
}

int closesocket(SOCKET s) {
    // On success the last error is left as it was.
    if (close(s) != 0) {
        lastError = WSABASEERR + errno;
        return SOCKET_ERROR;
    }
    return 0;
}

int WSAGetLastError() {
    return lastError;
}

int WinsockOpenUses() {
    return openUses;
}

void SetSocketTimeoutMs(DWORD milliseconds) {
    timeoutMs = milliseconds;
}

DWORD SocketTimeoutMs() {
    return timeoutMs;
}

int ApplySocketTimeouts(SOCKET s) {
    timeval limit{};
    // Milliseconds split into seconds and microseconds: 1500 gives 1 s and 500000 µs, and the
    // default 30000 gives 30 s.
    limit.tv_sec = static_cast<time_t>(timeoutMs / 1000);
    limit.tv_usec = static_cast<suseconds_t>((timeoutMs % 1000) * 1000);
    // On Linux the send time-out also bounds a blocking connect.
    if (setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0 ||
        setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) {
        lastError = WSABASEERR + errno;
        return SOCKET_ERROR;
    }
    return 0;
}
