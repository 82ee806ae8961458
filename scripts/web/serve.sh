#!/usr/bin/env bash
# Serves the browser build on this machine only, for testing:
#   scripts/web/serve.sh [FOLDER] [PORT]     (default: build/web/site, port 8080)
# Then open http://127.0.0.1:PORT/ . Any static file server does the same job: the folder is all
# there is to the game (to play on a phone, serve it from a host the phone can reach).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
site="${1:-$root/build/web/site}"
port="${2:-8080}"
if [ ! -f "$site/index.html" ]; then
  echo "serve.sh: no browser build in $site (build it with scripts/web/build.sh)" >&2
  exit 2
fi
echo "serving $site on http://127.0.0.1:$port/"
# Python's static server, with what a real host of the game should do too (see the README):
#  - a file the build compressed (NAME.br, NAME.gz beside NAME) is sent compressed to a browser
#    that accepts it, with "Content-Encoding" and "Vary: Accept-Encoding";
#  - "Cache-Control: no-cache": the browser may keep a file but asks whether it changed (an
#    unchanged file is a bodiless 304), so a new version reaches it at once; the service worker
#    is what keeps the game for offline play;
#  - the two headers that isolate the page from other sites: the browser then times with
#    microseconds (performance.now), which the frame statistics need; the game plays without them.
exec /usr/bin/python3 -u -c '
import email.utils, functools, http.server, os, sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".otf": "font/otf"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) or not os.path.isfile(path):
            return super().send_head()
        accepted = [part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")]
        encoding, sent = None, path
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(path + suffix):
                encoding, sent = name, path + suffix
                break
        stat = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        f = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        return f

site, port = sys.argv[1], int(sys.argv[2])
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=site))
print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]}", flush=True)
server.serve_forever()
' "$site" "$port"
