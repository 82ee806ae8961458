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
exec /usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$site" "$port"
