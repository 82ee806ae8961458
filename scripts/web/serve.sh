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
# Python's static server, plus the two headers that isolate the page from other sites: the
# browser then times with microseconds (performance.now), which the frame statistics need; the
# game itself plays without them.
exec /usr/bin/python3 -u -c '
import functools, http.server, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()
site, port = sys.argv[1], int(sys.argv[2])
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=site))
print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]}", flush=True)
server.serve_forever()
' "$site" "$port"
