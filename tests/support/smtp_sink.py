"""A real SMTP server for tests: aiosmtpd on a free 127.0.0.1 port, keeping each message.

Usage: smtp_sink.py DIRECTORY [--refuse-recipients]

Once it listens it writes its port to DIRECTORY/port. For message N it writes
DIRECTORY/message-N.data (the data as received, after the server has undone the
dot-stuffing) and then DIRECTORY/message-N.envelope (lines "helo NAME",
"mail_from ADDRESS", "rcpt_to ADDRESS"...), each by renaming a finished file into place.
It ends on SIGTERM, when its parent goes away, or after a fixed lifetime.
"""

import asyncio
import os
import sys

from aiosmtpd.smtp import SMTP

# The server's own name in its greeting; given, so that it never asks the resolver.
SERVER_NAME = "sink.boxpeek.test"
# No test needs the server for longer; an orphan must not linger.
LIFETIME_SECONDS = 300


def write_file(path, data):
    temporary = path + ".part"
    with open(temporary, "wb") as f:
        f.write(data)
    os.rename(temporary, path)


class Sink:
    def __init__(self, directory, refuse_recipients):
        self.directory = directory
        self.refuse_recipients = refuse_recipients
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.refuse_recipients:
            return "550 no such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        stem = os.path.join(self.directory, "message-%d" % self.count)
        write_file(stem + ".data", envelope.original_content)
        lines = ["helo " + (session.host_name or ""), "mail_from " + envelope.mail_from]
        lines += ["rcpt_to " + address for address in envelope.rcpt_tos]
        write_file(stem + ".envelope", ("\n".join(lines) + "\n").encode())
        return "250 Message accepted for delivery"


async def main():
    directory = sys.argv[1]
    sink = Sink(directory, "--refuse-recipients" in sys.argv[2:])
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(sink, hostname=SERVER_NAME, loop=loop), "127.0.0.1", 0)
    port = server.sockets[0].getsockname()[1]
    write_file(os.path.join(directory, "port"), b"%d\n" % port)
    parent = os.getppid()
    for _ in range(LIFETIME_SECONDS * 2):
        if os.getppid() != parent:
            break
        await asyncio.sleep(0.5)
    server.close()


asyncio.run(main())
