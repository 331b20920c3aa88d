#!/usr/bin/python3
"""boxpeek-check's job done with Python's poplib, a peer for the POP3 benchmark.

poplib_check.py SETTINGS-FILE reads the settings file (plain words only), logs in to each
mailbox in turn with USER and PASS, asks STAT, ends with QUIT, and prints the same
"host<TAB>user<TAB>status" lines as boxpeek-check.
"""
import poplib
import socket
import sys


def check(host, port, user, password):
    try:
        client = poplib.POP3(host, port)
    except socket.gaierror:
        return "Host Not Found"
    except OSError:
        return "Socket Error"
    try:
        client.user(user)
        try:
            client.pass_(password)
        except poplib.error_proto:
            return "Bad Password"
        count, _size = client.stat()
        client.quit()
        return "%d messages" % count
    except poplib.error_proto:
        return "Bad User"
    finally:
        client.close()


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: poplib_check.py SETTINGS-FILE")
    with open(sys.argv[1], encoding="latin-1") as settings:
        words = settings.read().split()
    records = words[2:]
    for i in range(0, len(records) - 3, 4):
        host, port, user, password = records[i:i + 4]
        print("%s\t%s\t%s" % (host, user, check(host, int(port), user, password)))


main()
