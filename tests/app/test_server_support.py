"""Pieces shared by the test servers the C++ tests start."""
import os
import sys
import threading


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
