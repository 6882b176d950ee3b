#!/usr/bin/env python3
"""SMTP server for the mail tests, on 127.0.0.1 and a free port.

Prints "PORT <n>" on stdout once it listens, then serves until killed,
until its standard input closes, or for --max-seconds (3600: longer than any test may run) at most.
Recipients whose address begins with "refused" are refused with 550.
Every accepted message is written to <maildir>/mail-<n>.json with the
envelope and the parsed content; every AUTH attempt is appended to
<maildir>/auth.log as "<mechanism> <login> <ok|refused>".

  --mode plain      plain TCP; AUTH is offered and accepted in plain too,
                    so a test can see that the client does not use it
  --mode starttls   plain with STARTTLS; AUTH only after STARTTLS
  --mode tls        TLS from the first byte (implicit TLS)
  --stall greeting  accept connections but never say anything
  --stall data      stop answering once the message has been sent
"""
import argparse
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

from test_server_support import end_with_parent


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", choices=["plain", "starttls", "tls"], default="plain")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user", default="")
    p.add_argument("--password", default="")
    p.add_argument("--auth-required", action="store_true")
    p.add_argument("--maildir", required=True)
    p.add_argument("--stall", choices=["none", "greeting", "data"], default="none")
    p.add_argument("--max-seconds", type=float, default=3600)
    return p.parse_args()


class Handler:
    def __init__(self, args):
        self.args = args
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused"):
            return "550 5.1.1 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.args.stall == "data":
            await asyncio.sleep(3600)
        msg = email.message_from_bytes(envelope.original_content or envelope.content,
                                       policy=email.policy.default)
        html = None
        for part in msg.walk():
            if part.get_content_type() == "text/html":
                html = part.get_content()
                break
        self.count += 1
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "subject": str(msg["subject"]),
            "from": str(msg["from"]),
            "to": str(msg["to"]),
            "content_type": msg.get_content_type(),
            "charset": msg.get_content_charset(),
            "html": html,
            "authenticated": bool(session.authenticated),
            "login": (session.login_data.decode("utf-8", "replace")
                      if isinstance(session.login_data, bytes) else session.login_data),
            "raw": (envelope.original_content or envelope.content).decode("ascii", "replace"),
        }
        path = os.path.join(self.args.maildir, "mail-%d.json" % self.count)
        tmp = path + ".part"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.replace(tmp, path)
        return "250 OK"


def make_authenticator(args):
    log = os.path.join(args.maildir, "auth.log")

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode("utf-8", "replace") == args.user
              and auth_data.password.decode("utf-8", "replace") == args.password)
        login = auth_data.login.decode("utf-8", "replace") if isinstance(auth_data, LoginPassword) else "?"
        with open(log, "a", encoding="utf-8") as f:
            f.write("%s %s %s\n" % (mechanism, login, "ok" if ok else "refused"))
        if ok:
            return AuthResult(success=True, auth_data=auth_data)
        return AuthResult(success=False, handled=False)

    return authenticate


async def silent(reader, writer):
    await asyncio.sleep(3600)


async def main():
    args = parse_args()
    end_with_parent(args.max_seconds)
    os.makedirs(args.maildir, exist_ok=True)
    loop = asyncio.get_running_loop()

    tls = None
    if args.mode in ("starttls", "tls"):
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(args.cert, args.key)

    if args.stall == "greeting":
        server = await asyncio.start_server(silent, "127.0.0.1", 0,
                                            ssl=tls if args.mode == "tls" else None)
    else:
        handler = Handler(args)

        def factory():
            return SMTP(handler,
                        hostname="mail.test",
                        tls_context=tls if args.mode == "starttls" else None,
                        auth_required=args.auth_required,
                        # Implicit TLS is encrypted from the start; plain
                        # mode offers AUTH so the client's refusal shows.
                        auth_require_tls=(args.mode == "starttls"),
                        authenticator=make_authenticator(args),
                        loop=loop)

        server = await loop.create_server(factory, "127.0.0.1", 0,
                                          ssl=tls if args.mode == "tls" else None)
    port = server.sockets[0].getsockname()[1]
    print("PORT %d" % port, flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    import warnings
    warnings.simplefilter("ignore")
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
