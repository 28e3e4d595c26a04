#!/usr/bin/env python3
"""Serves the browser build with the headers it needs (cross-origin isolation, for its threads).

    serve.py DIR [--port 8080] [--bind 127.0.0.1] [--cert CERT.pem --key KEY.pem]

Binds to loopback unless --bind names another address. A browser grants the cross-origin
isolation the game's threads need only to a secure page: loopback, or HTTPS. So a phone on the
same network needs --bind 0.0.0.0 with --cert and --key (then https://THIS-MACHINE:PORT/), or,
over USB, `adb reverse tcp:PORT tcp:PORT` and http://127.0.0.1:PORT/ on the phone. Files whose
names carry their contents' hash (the code, the packs) may be kept by a browser for good; the rest
is asked after each time.
"""
import argparse
import email.utils
import functools
import http.server
import os
import re
import ssl
import sys


HASHED = re.compile(r'-[0-9a-f]{12}\.[a-z.]+$')


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream',
                      '.pack': 'application/octet-stream', '.webmanifest': 'application/manifest+json'}

    def send_head(self):
        # A file with a fresh compressed copy beside it (the game's code, its packs, the page)
        # goes compressed to a browser that takes it: Brotli where it can, else gzip.
        path = self.translate_path(self.path)
        taken = {e.split(';')[0].strip() for e in self.headers.get('Accept-Encoding', '').split(',')}
        copy = next(((name, path + suffix) for name, suffix in (('br', '.br'), ('gzip', '.gz'))
                     if name in taken and os.path.isfile(path) and os.path.isfile(path + suffix)
                     and os.path.getmtime(path + suffix) >= os.path.getmtime(path)), None)
        if copy is None:
            return super().send_head()
        encoding, packed = copy
        f = open(packed, 'rb')
        st = os.fstat(f.fileno())
        since = self.headers.get('If-Modified-Since')
        if since and 'If-None-Match' not in self.headers:
            try:
                if int(st.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    f.close()
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError, IndexError):
                pass
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(st.st_size))
        self.send_header('Last-Modified', self.date_time_string(st.st_mtime))
        self.end_headers()
        return f

    def end_headers(self):
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('Cross-Origin-Resource-Policy', 'same-origin')
        # A file whose name carries its contents' hash (the packs, the game's code) never changes:
        # a browser keeps it for good. Everything else is asked after again each time.
        hashed = HASHED.search(self.path.split('?', 1)[0])
        self.send_header('Cache-Control', 'public, max-age=31536000, immutable' if hashed else 'no-cache')
        super().end_headers()

    def log_message(self, fmt, *args):
        if '--quiet' not in sys.argv:
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('dir')
    ap.add_argument('--port', type=int, default=8080)
    ap.add_argument('--bind', default='127.0.0.1')
    ap.add_argument('--cert', help='serve HTTPS with this certificate (PEM)')
    ap.add_argument('--key', help="the certificate's private key (PEM)")
    ap.add_argument('--quiet', action='store_true')
    args = ap.parse_args()
    if bool(args.cert) != bool(args.key):
        ap.error('--cert and --key go together')
    handler = functools.partial(Handler, directory=args.dir)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as httpd:
        scheme = 'http'
        if args.cert:
            tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            tls.load_cert_chain(args.cert, args.key)
            httpd.socket = tls.wrap_socket(httpd.socket, server_side=True)
            scheme = 'https'
        host, port = httpd.server_address[:2]
        print('Fashion Stage is served at %s://%s:%d/fashion-stage.html' % (scheme, host, port), flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
