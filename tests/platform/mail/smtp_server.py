#!/usr/bin/python3
"""A local SMTP server for the mail tests: TLS from the first byte (no STARTTLS) on 127.0.0.1.

Usage: smtp_server.py FOLDER USER PASSWORD

Makes a self-signed certificate for 127.0.0.1 in FOLDER (cert.pem, which the test trusts, and
key.pem), listens on a free port, prints the port on the first line of its output and serves
until its standard input closes. AUTH LOGIN and PLAIN are offered; only USER with PASSWORD is
accepted, and mail is taken only after a login. Each message received is written to FOLDER as
message-N.eml (the bytes as received), message-N.json (envelope, login mechanism, the raw Subject
header lines, From, To, the decoded text and the attachments' names and types) and
message-N-attachment-K.bin (each attachment's decoded bytes).
"""

import asyncio
import email
import email.policy
import json
import logging
import os
import socket
import ssl
import subprocess
import sys

from aiosmtpd.smtp import SMTP, AuthResult

logging.disable(logging.CRITICAL)


def make_certificate(folder):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
         "-addext", "subjectAltName=IP:127.0.0.1"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def header_lines(raw, name):
    head = raw.split(b"\r\n\r\n", 1)[0]
    return [line.decode("latin-1") for line in head.split(b"\r\n") if line.lower().startswith(name.lower() + b":")]


class Authenticator:
    def __init__(self, user, password):
        self.user, self.password = user.encode(), password.encode()

    def __call__(self, server, session, envelope, mechanism, auth_data):
        session.vrf_mechanism = mechanism
        session.vrf_login = auth_data.login.decode("utf-8", "replace")
        ok = auth_data.login == self.user and auth_data.password == self.password
        return AuthResult(success=ok, handled=False)


class Recorder:
    def __init__(self, folder):
        self.folder, self.count = folder, 0

    def path(self, name):
        return os.path.join(self.folder, name)

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        stem = "message-%d" % self.count
        raw = envelope.original_content or envelope.content
        with open(self.path(stem + ".eml"), "wb") as out:
            out.write(raw)
        message = email.message_from_bytes(raw, policy=email.policy.compat32)
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "mechanism": getattr(session, "vrf_mechanism", None),
            "login": getattr(session, "vrf_login", None),
            "subject_lines": header_lines(raw, b"Subject"),
            "from": message["From"],
            "to": message["To"],
            "content_type": message.get_content_type(),
            "text": "",
            "attachments": [],
        }
        for part in message.walk():
            if part.is_multipart():
                continue
            if part.get_filename():
                index = len(record["attachments"]) + 1
                with open(self.path("%s-attachment-%d.bin" % (stem, index)), "wb") as out:
                    out.write(part.get_payload(decode=True))
                record["attachments"].append({"filename": part.get_filename(), "type": part.get_content_type()})
            elif part.get_content_type() == "text/plain":
                record["text"] += part.get_payload(decode=True).decode(part.get_content_charset() or "ascii")
        with open(self.path(stem + ".json"), "w", encoding="utf-8") as out:
            json.dump(record, out, ensure_ascii=False)
        return "250 OK"


async def serve(folder, user, password):
    cert, key = make_certificate(folder)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    recorder = Recorder(folder)
    # The TLS is the listener's own, so the SMTP layer never offers STARTTLS; it does not know
    # the connection is encrypted, hence auth_require_tls=False.
    server = await asyncio.get_running_loop().create_server(
        lambda: SMTP(recorder, authenticator=Authenticator(user, password), auth_required=True,
                     auth_require_tls=False, hostname="test.example"),
        sock=listener, ssl=context)
    print(listener.getsockname()[1], flush=True)
    stdin_closed = asyncio.get_running_loop().run_in_executor(None, sys.stdin.buffer.read)
    await stdin_closed
    server.close()


if __name__ == "__main__":
    asyncio.run(serve(*sys.argv[1:4]))
