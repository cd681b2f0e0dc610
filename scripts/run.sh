#!/usr/bin/env bash
# Installs what is missing, builds build/ and runs the client's main job against the loopback
# realm: the realm's game server on a port the system picks, and the client connected to it with
# its log on standard error, for RUN_SECONDS seconds (default 30). Extra arguments go to the client.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF

# The realm's lines go to standard error as they happen, each marked as the realm's, and into a
# file where the port is looked up.
log=$(mktemp)
"$root/build/bin/realm" > >(sed -u '/^realm: /!s/^/realm: /' | tee "$log" >&2) 2>&1 &
realm_pid=$!
trap 'kill "$realm_pid" 2>/dev/null; wait "$realm_pid" 2>/dev/null; rm -f "$log"' EXIT

port=
for _ in $(seq 100); do
    port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")
    [ -n "$port" ] && break
    kill -0 "$realm_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "run: the realm did not start" >&2
    exit 1
fi
"$root/build/bin/client" --connect "127.0.0.1:$port" --log --run-seconds "${RUN_SECONDS:-30}" "$@"
