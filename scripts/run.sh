#!/usr/bin/env bash
# Installs what is missing, builds build/ and runs the client's main job against the loopback
# realm: the realm serves build/resources/ over HTTP (and its game server) on ports the system
# picks, a copy of the demo package has its resource host pointed at it, and the client starts
# from that package with a fresh data folder, patches, starts up and asks for the server list,
# for RUN_SECONDS seconds (default 30). Extra arguments go to the client (--log opens its log).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF

# The realm's lines go to standard error as they happen, each marked as the realm's, and into a
# file where its port is looked up.
work=$(mktemp -d)
log="$work/realm.log"
"$root/build/bin/realm" --resources "$root/build/resources" \
    > >(sed -u '/^realm: /!s/^/realm: /' | tee "$log" >&2) 2>&1 &
realm_pid=$!
trap 'kill "$realm_pid" 2>/dev/null; wait "$realm_pid" 2>/dev/null; rm -rf "$work"' EXIT

port=
for _ in $(seq 100); do
    port=$(sed -n 's/.*resources on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")
    [ -n "$port" ] && break
    kill -0 "$realm_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "run: the realm did not start" >&2
    exit 1
fi
cp -r "$root/build/package" "$work/package"
# Field 4 of version.txt is the resource host.
awk -F, -v OFS=, -v host="127.0.0.1:$port" 'NR == 1 { $5 = host } { print }' \
    "$root/build/package/version.txt" >"$work/package/version.txt"
"$root/build/bin/client" --package "$work/package" --data "$work/data" --run-seconds "${RUN_SECONDS:-30}" "$@"
