#include "net/smtp.h"

#include <cstdio>
#include <cstring>

#include "net/smtp_reply.h"
#include "net/user_message.h"

namespace {

constexpr char kCaption[] = "Quick SMTP";
constexpr UINT kErrorBoxFlags = MB_OK | MB_ICONHAND;

// One buffer serves every outgoing line and every reply.
char lineBuffer[4096];

SOCKET Fail(const char* text, const char* caption) {
    ShowUserMessage(text, caption, kErrorBoxFlags);
    WSACleanup();
    return INVALID_SOCKET;
}

// Collects one reply across reads. Returns its length; 0 when nothing came, or when the reply
// would not fit the buffer (it cannot be read then, and nothing is written past the buffer).
size_t ReadReply(SOCKET s) {
    size_t received = 0;
    lineBuffer[0] = '\0';
    while (!IsCompleteReply(lineBuffer, received)) {
        size_t room = sizeof lineBuffer - 1 - received;  // bound: one byte kept for the NUL
        if (room == 0) {
            return 0;
        }
        ssize_t n = recv(s, lineBuffer + received, room, 0);
        if (n <= 0) {
            break;  // closed or failed: the reply is what came
        }
        received += static_cast<size_t>(n);
        lineBuffer[received] = '\0';
    }
    return received;
}

bool ExpectReply(SOCKET s, long code) {
    return ReadReply(s) > 0 && ReplyCode(lineBuffer) == code;
}

bool SendBuffer(SOCKET s, size_t length) {
    return send(s, lineBuffer, length, 0) == static_cast<ssize_t>(length);
}

// Formats "<prefix><argument><suffix>" into the buffer and sends it whole; a line that would
// not fit is not sent at all.
bool SendLine(SOCKET s, const char* prefix, const char* argument, const char* suffix) {
    int length = std::snprintf(lineBuffer, sizeof lineBuffer, "%s%s%s", prefix, argument, suffix);
    if (length < 0 || static_cast<size_t>(length) >= sizeof lineBuffer) {
        return false;
    }
    return SendBuffer(s, static_cast<size_t>(length));
}

// Sends one message line, doubling the full stop that begins any of the lines inside it so
// that none can be taken for the end of data. A line longer than the buffer goes in pieces.
bool SendMessageLine(SOCKET s, const char* line) {
    size_t used = 0;
    auto put = [&](char c) {
        if (used == sizeof lineBuffer - 1) {
            if (!SendBuffer(s, used)) {
                return false;
            }
            used = 0;
        }
        lineBuffer[used++] = c;
        return true;
    };
    bool atLineStart = true;
    for (const char* p = line; *p != '\0'; ++p) {
        if (atLineStart && *p == '.' && !put('.')) {
            return false;
        }
        if (!put(*p)) {
            return false;
        }
        atLineStart = *p == '\n';
    }
    return used == 0 || SendBuffer(s, used);
}

bool RunDialogue(SOCKET s, const char* sender, const char* const* lines, int lineCount) {
    if (!ExpectReply(s, 220) || !SendLine(s, "HELO ", kSmtpGreetingDomain, "\r\n") ||
        !ExpectReply(s, 250) || !SendLine(s, "MAIL FROM:<", sender, ">\r\n") ||
        !ExpectReply(s, 250) || !SendLine(s, "RCPT TO:<", kSmtpRecipient, ">\r\n") ||
        !ExpectReply(s, 250) || !SendLine(s, "DATA", "", "\r\n") || !ExpectReply(s, 354)) {
        return false;
    }
    for (int i = 0; i < lineCount; ++i) {
        if (!SendMessageLine(s, lines[i])) {
            return false;
        }
    }
    if (!SendLine(s, ".", "", "\r\n") || !ExpectReply(s, 250) || !SendLine(s, "QUIT", "", "\r\n")) {
        return false;
    }
    // Any reply to QUIT will do; only a connection closed instead of one counts as failure.
    return ReadReply(s) > 0;
}

}  // namespace

SOCKET SmtpConnectTo(const char* host, u_short networkPort) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0) {
        ShowUserMessage("Could not load Windows Sockets DLL.", kCaption, kErrorBoxFlags);
        return INVALID_SOCKET;
    }
    hostent* entry = gethostbyname(host);
    if (entry == nullptr || entry->h_addrtype != AF_INET || entry->h_addr_list[0] == nullptr) {
        return Fail("Could not get IP address!", host);
    }
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET) {
        return Fail("Invalid socket!!", kCaption);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = networkPort;
    std::memcpy(&address.sin_addr, entry->h_addr_list[0], 4);
    if (ApplySocketTimeouts(s) == SOCKET_ERROR ||
        connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        closesocket(s);  // WSACleanup does not release sockets here as it does on Windows
        return Fail("Error connecting socket!!", kCaption);
    }
    return s;
}

SOCKET SmtpConnect() {
    servent* service = getservbyname("mail", nullptr);
    // The services database keeps its port in network byte order already.
    u_short port = service != nullptr ? static_cast<u_short>(service->s_port) : htons(25);
    return SmtpConnectTo(kSmtpMailHost, port);
}

bool SmtpSendMessage(SOCKET s, const char* sender, const char* const* lines, int lineCount) {
    bool sent = RunDialogue(s, sender, lines, lineCount);
    closesocket(s);
    WSACleanup();
    return sent;
}
