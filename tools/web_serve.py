#!/usr/bin/env python3
"""Serves the web app (tools/web.sh serve): build-web/site over HTTP with the content types a
browser insists on (the game's .wasm as application/wasm, or it will not compile it as it
streams; the manifest as application/manifest+json), and no caching by the browser's own
cache, so that what the service worker keeps is the only copy that lasts."""

import argparse
import functools
import http.server
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".json": "application/json",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".data": "application/octet-stream",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dir", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.dir)
    server_class = http.server.ThreadingHTTPServer
    if ":" in args.host:
        import socket

        class Server6(server_class):
            address_family = socket.AF_INET6

        server_class = Server6
    try:
        server = server_class((args.host, args.port), handler)
    except OSError as e:
        sys.exit(f"web.sh serve: cannot listen on {args.host}:{args.port}: {e.strerror}")
    shown = f"[{args.host}]" if ":" in args.host else args.host
    print(f"serving {args.dir} at http://{shown}:{args.port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
