#!/usr/bin/env python3
"""HTTP server for the download tests, on 127.0.0.1 and a free port.

Prints "PORT <n>" on stdout once it listens, then serves until killed,
until its standard input closes, or for --max-seconds (600) at most.

  /files/<name>        the file <root>/<name>, or 404 when it is missing
  /files/              a directory URL: a small body
  /truncated/<name>    announces the whole file but closes after half of it
  /stall/<name>        sends the headers and the first bytes, then nothing
  /slow/<name>         sends the file in small pieces with short pauses
  /redirect/<target>   302 to /<target>
"""
import argparse
import os
import sys
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from test_server_support import end_with_parent


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = "."

    def log_message(self, fmt, *args):
        pass

    def read_file(self, name):
        name = urllib.parse.unquote(name)
        path = os.path.join(self.root, name)
        if "/" in name or name in ("", ".", "..") or not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def head(self, code, length, ctype="application/octet-stream"):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(length))
        self.end_headers()

    def not_found(self):
        body = b"not found"
        self.head(404, len(body), "text/plain")
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        parts = path.split("/", 2)
        kind = parts[1] if len(parts) > 1 else ""
        rest = parts[2] if len(parts) > 2 else ""

        if kind == "redirect":
            self.send_response(302)
            self.send_header("Location", "/" + rest)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if kind == "files" and rest == "":
            body = b"index"
            self.head(200, len(body), "text/plain")
            self.wfile.write(body)
            return

        data = self.read_file(rest) if kind in ("files", "truncated", "stall", "slow") else None
        if data is None:
            self.not_found()
            return

        if kind == "files":
            self.head(200, len(data))
            self.wfile.write(data)
        elif kind == "truncated":
            self.head(200, len(data))
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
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
    p.add_argument("--max-seconds", type=float, default=600)
    args = p.parse_args()
    end_with_parent(args.max_seconds)
    Handler.root = args.root
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        sys.exit(0)


if __name__ == "__main__":
    main()
