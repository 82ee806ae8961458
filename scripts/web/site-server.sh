# Sourced by the scripts that drive the browser build in Chromium (test.sh, lighthouse.sh).
# start_site_server SITE LOG WHO: serves SITE with serve.sh on a free port (0: the server picks
# one and says which on its first line), its output into LOG; sets $server (its process id) and
# $port. The caller's EXIT trap stops it ($server may still be empty when the trap runs).
start_site_server() {
  local site="$1" log="$2" who="$3"
  "$(dirname "${BASH_SOURCE[0]}")/serve.sh" "$site" 0 >"$log" 2>&1 &
  server=$!
  port=""
  for _ in $(seq 100); do
    port="$(grep -oE 'port [0-9]+' "$log" | head -n1 | cut -d' ' -f2 || true)"
    [ -n "$port" ] && return 0
    kill -0 "$server" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.1
  done
  echo "$who: the server did not start" >&2
  exit 1
}
