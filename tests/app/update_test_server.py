#!/usr/bin/env python3
"""Update server for the update tests, on 127.0.0.1 and a free port.

Prints "PORT <n>" on stdout once it listens, then serves until killed,
until its standard input closes, or for --max-seconds (3600: longer than any test may run) at most.

Every GET path is a file below --root ("/files/ZOVLM/Updates/latestInfo.txt"
is <root>/files/ZOVLM/Updates/latestInfo.txt); a missing file is a 404.
The JSON file --rules (read again for every request, so a test changes it
between cases) maps a path to how it is answered instead:

  "truncate"          announces the whole file, sends half of it and closes
  "nolength"          sends the file in pieces without announcing a length
                      (the end of the body is the end of the connection)
  "redirect:<path>"   302 to <path>
  "missing"           404 even when the file exists
  "endless"           sends bytes without end and without a length, until
                      the client goes away (the file need not exist)
  "trickle:<s>"       announces the file, then sends one byte every <s>
                      seconds
  "status:<n>"        answers with the HTTP status <n> and a short body

With --cert and --key (PEM files) it speaks https with that certificate.
"""
import argparse
import json
import os
import ssl
import time
import urllib.parse

from test_server_support import QuietHandler, serve


class Handler(QuietHandler):
    root = "."
    rules = ""

    def rule(self, path):
        if not self.rules or not os.path.exists(self.rules):
            return ""
        with open(self.rules) as f:
            return json.load(f).get(path, "")

    def read_file(self, path):
        parts = [p for p in urllib.parse.unquote(path).split("/") if p]
        if not parts or any(p in (".", "..") for p in parts):
            return None
        full = os.path.join(self.root, *parts)
        if not os.path.isfile(full):
            return None
        with open(full, "rb") as f:
            return f.read()

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        rule = self.rule(path)
        if rule.startswith("redirect:"):
            self.redirect(rule[len("redirect:"):])
            return
        if rule.startswith("status:"):
            body = b"status"
            self.head(int(rule[len("status:"):]), len(body), "text/plain")
            self.wfile.write(body)
            return
        if rule == "endless":
            self.send_endless(b"9.99;" + b"x" * 8187)
            return
        data = None if rule == "missing" else self.read_file(path)
        if data is None:
            self.not_found()
            return
        if rule.startswith("trickle:"):
            self.send_trickle(data, float(rule[len("trickle:"):]))
        elif rule == "truncate":
            self.send_truncated(data)
        elif rule == "nolength":
            self.close_connection = True
            self.head(200, None, close=True)
            step = max(1, len(data) // 8)
            for i in range(0, len(data), step):
                self.wfile.write(data[i:i + step])
                self.wfile.flush()
                time.sleep(0.05)
        else:
            self.head(200, len(data))
            self.wfile.write(data)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--rules", default="")
    p.add_argument("--max-seconds", type=float, default=3600)
    p.add_argument("--cert", default="")
    p.add_argument("--key", default="")
    args = p.parse_args()
    Handler.root = args.root
    Handler.rules = args.rules
    tls = None
    if args.cert:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(args.cert, args.key)
    serve(Handler, args.max_seconds, tls)


if __name__ == "__main__":
    main()
