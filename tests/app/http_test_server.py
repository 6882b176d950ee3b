#!/usr/bin/env python3
"""HTTP server for the download tests, on 127.0.0.1 and a free port.

Prints "PORT <n>" on stdout once it listens, then serves until killed,
until its standard input closes, or for --max-seconds (3600: longer than any test may run) at most.

  /files/<name>        the file <root>/<name>, or 404 when it is missing
  /files/              a directory URL: a small body
  /truncated/<name>    announces the whole file but closes after half of it
  /stall/<name>        sends the headers and the first bytes, then nothing
  /slow/<name>         sends the file in small pieces with short pauses
  /redirect/<target>   302 to /<target>
  /endless/<anything>  sends bytes without end and without announcing a
                       length, until the client goes away
  /trickle/<name>?every=<s>
                       announces the file, then sends one byte every <s>
                       seconds (1 by default)
  /steady/<anything>   announces 1 TiB, then sends 4 KiB every 50 ms
                       without end, until the client goes away
"""
import argparse
import os
import time
import urllib.parse

from test_server_support import QuietHandler, serve


class Handler(QuietHandler):
    root = "."

    def read_file(self, name):
        name = urllib.parse.unquote(name)
        path = os.path.join(self.root, name)
        if "/" in name or name in ("", ".", "..") or not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def do_GET(self):
        path, _, query = self.path.partition("?")
        params = urllib.parse.parse_qs(query)
        parts = path.split("/", 2)
        kind = parts[1] if len(parts) > 1 else ""
        rest = parts[2] if len(parts) > 2 else ""

        if kind == "redirect":
            self.redirect("/" + rest)
            return
        if kind == "endless":
            self.send_endless(b"1.2.99;" + b"x" * 8185)
            return
        if kind == "steady":
            self.send_steady(b"s" * 4096, 0.05)
            return
        if kind == "files" and rest == "":
            body = b"index"
            self.head(200, len(body), "text/plain")
            self.wfile.write(body)
            return

        data = self.read_file(rest) if kind in ("files", "truncated", "stall", "slow", "trickle") else None
        if data is None:
            self.not_found()
            return

        if kind == "files":
            self.head(200, len(data))
            self.wfile.write(data)
        elif kind == "truncated":
            self.send_truncated(data)
        elif kind == "trickle":
            self.send_trickle(data, float(params.get("every", ["1"])[0]))
        elif kind == "stall":
            self.head(200, len(data))
            self.wfile.write(data[:16])
            self.wfile.flush()
            time.sleep(600)
        elif kind == "slow":
            self.head(200, len(data))
            step = max(1, len(data) // 16)
            for i in range(0, len(data), step):
                self.wfile.write(data[i:i + step])
                self.wfile.flush()
                time.sleep(0.15)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--max-seconds", type=float, default=3600)
    args = p.parse_args()
    Handler.root = args.root
    serve(Handler, args.max_seconds)


if __name__ == "__main__":
    main()
