/* The floor of the POP3 benchmark: boxpeek-check's job with nothing but the dialogue.
 *
 * pop3_raw_client SETTINGS-FILE reads the same settings file (plain words only, dotted IPv4
 * hosts only), runs USER, PASS, STAT and QUIT for each mailbox in turn over a plain blocking
 * socket and prints the same "host<TAB>user<TAB>status" lines. No library beyond libc, no
 * time-outs, no resolver: whatever boxpeek-check costs above this is its own. */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

static char reply[256];

/* One read is one reply, as the probe takes it. */
static int Positive(int s) {
    ssize_t n = recv(s, reply, sizeof reply - 1, 0);
    if (n <= 0) {
        return 0;
    }
    reply[n] = '\0';
    return n >= 3 && memcmp(reply, "+OK", 3) == 0;
}

static int Command(int s, const char* line) {
    size_t length = strlen(line);
    return send(s, line, length, 0) == (ssize_t)length && Positive(s);
}

/* The message count, or a negative code as boxpeek-check would show it. */
static const char* Check(const char* host, int port, const char* user, const char* password,
                         long* count) {
    struct sockaddr_in address;
    char line[128];
    const char* failure = NULL;
    int s = socket(AF_INET, SOCK_STREAM, 0);
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons((unsigned short)port);
    if (inet_pton(AF_INET, host, &address.sin_addr) != 1) {
        failure = "Host Not Found";
    } else if (connect(s, (struct sockaddr*)&address, sizeof address) != 0) {
        failure = "Socket Error";
    } else if (!Positive(s)) {
        failure = "Bad User";
    } else if (snprintf(line, sizeof line, "USER %s\r\n", user), !Command(s, line)) {
        failure = "Bad User";
    } else if (snprintf(line, sizeof line, "PASS %s\r\n", password), !Command(s, line)) {
        failure = "Bad Password";
    } else if (!Command(s, "STAT\r\n")) {
        failure = "Socket Error";
    } else {
        *count = strtol(reply + 4, NULL, 10);
        if (send(s, "QUIT\r\n", 6, 0) == 6) {
            (void)recv(s, reply, sizeof reply, 0);
        }
    }
    close(s);
    return failure;
}

int main(int argc, char** argv) {
    char host[64];
    char user[64];
    char password[32];
    int notify;
    int minutes;
    int port;
    FILE* file;
    if (argc != 2 || (file = fopen(argv[1], "r")) == NULL) {
        fprintf(stderr, "usage: pop3_raw_client SETTINGS-FILE\n");
        return 2;
    }
    if (fscanf(file, "%d %d", &notify, &minutes) != 2) {
        return 0;
    }
    while (fscanf(file, "%63s %d %63s %31s", host, &port, user, password) == 4) {
        long count = 0;
        const char* failure = Check(host, port, user, password, &count);
        if (failure != NULL) {
            printf("%s\t%s\t%s\n", host, user, failure);
        } else {
            printf("%s\t%s\t%ld messages\n", host, user, count);
        }
    }
    fclose(file);
    return 0;
}
