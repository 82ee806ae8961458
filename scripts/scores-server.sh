#!/usr/bin/env bash
# Starts the online scores service on this machine: Redis (its configuration, AOF and data in
# DIR, on 127.0.0.1), runner-scores on PORT (8787) and WORKERS (2) runner-verify workers. Stops
# them all on exit, Ctrl-C or SIGTERM (Redis last, after writing its AOF).
#   scripts/scores-server.sh DIR [PORT]
# REDIS_PORT (6399) moves Redis; the ticket signing key is made once into DIR/signing.key
# (RUNNER_SCORES_KEY_FILE names another). SCORES_OPTIONS and VERIFY_OPTIONS pass more options
# (runner-scores --help, runner-verify --help), ORIGINS the pages that may call it (CORS).
# The programs come from BUILD (build/release), built there first when missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: scripts/scores-server.sh DIR [PORT]" >&2; exit 2; }
dir="$(mkdir -p "$1" && cd "$1" && pwd)"
port="${2:-8787}"
redis_port="${REDIS_PORT:-6399}"
workers="${WORKERS:-2}"
build="${BUILD:-$root/build/release}"

for program in runner-scores runner-verify; do
  if [ ! -x "$build/server/$program" ]; then
    TARGET="$program" "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
done

key_file="${RUNNER_SCORES_KEY_FILE:-$dir/signing.key}"
if [ ! -s "$key_file" ]; then
  (umask 077 && head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$key_file")
  echo "scores-server: made a new signing key in $key_file"
fi

cat >"$dir/redis.conf" <<CONF
bind 127.0.0.1
port $redis_port
dir $dir
appendonly yes
appendfsync always
save ""
daemonize no
logfile $dir/redis.log
CONF

pids=()
stop_all() {
  trap - EXIT INT TERM
  # The service and the workers first (a worker finishes the run it holds), then Redis.
  for pid in "${pids[@]:1}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]:1}"; do wait "$pid" 2>/dev/null || true; done
  [ ${#pids[@]} -gt 0 ] && { kill -TERM "${pids[0]}" 2>/dev/null || true; wait "${pids[0]}" 2>/dev/null || true; }
  echo "scores-server: stopped"
}
trap stop_all EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

redis-server "$dir/redis.conf" &
pids+=($!)
for _ in $(seq 100); do
  redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break
  sleep 0.1
done
redis-cli -p "$redis_port" ping >/dev/null || { echo "scores-server: Redis did not start (see $dir/redis.log)" >&2; exit 1; }

# shellcheck disable=SC2086
"$build/server/runner-scores" --port "$port" --redis "127.0.0.1:$redis_port" --key-file "$key_file" \
  ${ORIGINS:+--origins "$ORIGINS"} ${SCORES_OPTIONS:-} >>"$dir/scores.log" 2>&1 &
pids+=($!)
for i in $(seq "$workers"); do
  # shellcheck disable=SC2086
  "$build/server/runner-verify" --redis "127.0.0.1:$redis_port" --key-file "$key_file" --consumer "worker-$i" \
    ${VERIFY_OPTIONS:-} >>"$dir/verify-$i.log" 2>&1 &
  pids+=($!)
done
echo "scores-server: http://127.0.0.1:$port/ (Redis on 127.0.0.1:$redis_port, $workers workers; logs in $dir)"
# Until stopped, or until any of them ends (then all of them stop).
wait -n
echo "scores-server: a process ended; stopping the others" >&2
exit 1
