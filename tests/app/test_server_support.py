"""Pieces shared by the test servers the C++ tests start."""
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def end_with_parent(max_seconds):
    """Ends the server when the test that started it goes away (its end of
    the stdin pipe closes) or after max_seconds, whichever comes first."""
    def watch():
        try:
            while sys.stdin.buffer.read(4096):
                pass
        except OSError:
            pass
        os._exit(0)
    threading.Thread(target=watch, daemon=True).start()
    timer = threading.Timer(max_seconds, os._exit, [0])
    timer.daemon = True
    timer.start()


class QuietHandler(BaseHTTPRequestHandler):
    """A silent HTTP/1.1 handler with the answers both file servers give."""
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def head(self, code, length=None, ctype="application/octet-stream", close=False):
        """The status line and headers; no Content-Length when length is None."""
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        if length is not None:
            self.send_header("Content-Length", str(length))
        if close:
            self.send_header("Connection", "close")
        self.end_headers()

    def not_found(self):
        body = b"not found"
        self.head(404, len(body), "text/plain")
        self.wfile.write(body)

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def send_truncated(self, data):
        """Announces the whole of data, sends half of it and closes."""
        self.head(200, len(data))
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        self.close_connection = True
        self.connection.shutdown(2)

    def send_trickle(self, data, every):
        """Announces the whole of data, then sends it one byte every
        `every` seconds, until it is sent or the client goes."""
        self.head(200, len(data))
        try:
            for i in range(len(data)):
                self.wfile.write(data[i:i + 1])
                self.wfile.flush()
                time.sleep(every)
        except OSError:
            pass

    def send_steady(self, block, every):
        """Announces far more than it will ever send, then sends block
        every `every` seconds, until the client goes."""
        self.close_connection = True
        self.head(200, 1 << 40, close=True)
        try:
            while True:
                self.wfile.write(block)
                self.wfile.flush()
                time.sleep(every)
        except OSError:
            pass

    def send_endless(self, block):
        """Sends block after block without a length, until the client goes."""
        self.close_connection = True
        self.head(200, None, close=True)
        try:
            while True:
                self.wfile.write(block)
                self.wfile.flush()
        except OSError:
            pass


class TlsHTTPServer(ThreadingHTTPServer):
    """Speaks TLS with the context; each handshake runs in the request's
    thread, so a client that refuses the certificate stops no other."""
    tls = None

    def finish_request(self, request, client_address):
        try:
            request = self.tls.wrap_socket(request, server_side=True)
        except OSError:
            return
        super().finish_request(request, client_address)


def serve(handler, max_seconds, tls=None):
    """Serves with handler on 127.0.0.1 and a free port, printed as
    "PORT <n>" once it listens, until the test goes away or max_seconds;
    with tls (an ssl.SSLContext) over https."""
    end_with_parent(max_seconds)
    if tls is None:
        server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
    else:
        TlsHTTPServer.tls = tls
        server = TlsHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        sys.exit(0)
