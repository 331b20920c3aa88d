#include "net/pop3.h"

#include <cstdio>
#include <cstring>

#include "net/pop3_reply.h"

namespace {

// Only one probe runs at a time, so all probes share these.
char sendBuffer[256];
char receiveBuffer[256];

// One read is one reply. Returns its length, or -1 when the peer closed or the read failed.
int ReadReply(SOCKET s) {
    ssize_t n = recv(s, receiveBuffer, sizeof receiveBuffer, 0);
    return n > 0 ? static_cast<int>(n) : -1;
}

// Sends "<command><argument>\r\n" with one send. False when the send fails, or when the line
// would not fit the buffer (nothing is sent then: a cut line would send a wrong command).
bool SendLine(SOCKET s, const char* command, const char* argument) {
    int length = std::snprintf(sendBuffer, sizeof sendBuffer, "%s%s\r\n", command, argument);
    if (length < 0 || static_cast<size_t>(length) >= sizeof sendBuffer) {
        return false;
    }
    return send(s, sendBuffer, static_cast<size_t>(length), 0) != SOCKET_ERROR;
}

bool ReadPositiveReply(SOCKET s, int& length) {
    length = ReadReply(s);
    return length > 0 && IsPositiveReply(receiveBuffer, static_cast<size_t>(length));
}

}  // namespace

short Pop3Connect(const char* host, unsigned short port, SOCKET* connection) {
    *connection = INVALID_SOCKET;
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0) {
        return kStatusNoWinsock;
    }
    hostent* entry = gethostbyname(host);
    if (entry == nullptr || entry->h_addrtype != AF_INET || entry->h_addr_list[0] == nullptr) {
        return kStatusHostNotFound;
    }
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET) {
        return kStatusInvalidSocket;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    std::memcpy(&address.sin_addr, entry->h_addr_list[0], 4);
    if (ApplySocketTimeouts(s) == SOCKET_ERROR ||
        connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // WSACleanup cannot release a socket here as it does on Windows: close it, or every
        // failed check would leak a descriptor for the rest of the run.
        closesocket(s);
        return kStatusSocketError;
    }
    *connection = s;
    return 0;
}

short Pop3Dialogue(SOCKET s, const char* user, const char* password) {
    int length = 0;
    if (!ReadPositiveReply(s, length)) {
        return length < 0 ? kStatusReceiveError : kStatusBadUser;
    }
    if (!SendLine(s, "USER ", user)) {
        return kStatusSendError;
    }
    if (!ReadPositiveReply(s, length)) {
        return length < 0 ? kStatusReceiveError : kStatusBadUser;
    }
    if (!SendLine(s, "PASS ", password)) {
        return kStatusSendError;
    }
    if (!ReadPositiveReply(s, length)) {
        return length < 0 ? kStatusReceiveError : kStatusBadPassword;
    }
    if (!SendLine(s, "STAT", "")) {
        return kStatusSendError;
    }
    // A positive reply without the count ("+OK" alone) means the count is still to come. A
    // server that never sends one must not hold the program for ever.
    constexpr int kMostStatReads = 64;
    StatCount stat{false, 0};
    for (int reads = 0; !stat.present; ++reads) {
        if (reads == kMostStatReads) {
            return kStatusSocketError;
        }
        if (!ReadPositiveReply(s, length)) {
            return length < 0 ? kStatusReceiveError : kStatusSocketError;
        }
        stat = ParseStatCount(receiveBuffer, static_cast<size_t>(length));
    }
    // The count is known: whatever QUIT meets changes nothing.
    if (SendLine(s, "QUIT", "")) {
        ReadReply(s);
    }
    return stat.count;
}
