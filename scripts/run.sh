#!/usr/bin/env bash
# Installs what is missing, builds build/ and runs the client's main job against the loopback
# realm: the realm serves build/resources/ over HTTP (and its game server) on ports the system
# picks, a copy of the demo package has its resource host pointed at it, and the client starts
# from that package with a fresh data folder, patches, starts up, fetches the server list, closes
# the notice board, presses enter and signs in. It runs twice against the one realm, RUN_SECONDS
# seconds each (default 30): the first run signs in to an account without roles, creates the role
# "侠客" and watches the intro video; the second signs in again, finds "侠客" in slot 1 of role
# selection, enters the world with it, waits for the HUD and holds its stick, taps the ground so
# that the hero walks there, meets the realm's scripted boss fight (the realm plays it to the first
# hero that enters the world): strikes, casts and fights on its own for a while, then opens the role
# window and prints the screens, the account and the HUD.
# Extra arguments go to both runs (--log opens the log, --dump-ui prints the screens, the account
# and the HUD at the end, --dump-world and --dump-role the world and the role).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF

# The realm's lines go to standard error as they happen, each marked as the realm's, and into a
# file where its ports are looked up. It writes its certificate (which the client trusts) and the
# sign-in credential of its account without roles, "fresh", and marks its notice for automatic
# display.
work=$(mktemp -d)
log="$work/realm.log"
: >"$log"
"$root/build/bin/realm" --resources "$root/build/resources" --ca-file "$work/realm-ca.pem" \
    --fresh-sign-in-file "$work/fresh.json" --fight --notice-eject --notice "欢迎=欢迎来到江湖，祝您游戏愉快！" \
    > >(sed -u '/^realm: /!s/^/realm: /' | tee "$log" >&2) 2>&1 &
realm_pid=$!
trap 'kill "$realm_pid" 2>/dev/null; wait "$realm_pid" 2>/dev/null; rm -rf "$work"' EXIT

port=
for _ in $(seq 100); do
    port=$(sed -n 's/.*resources on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")
    grep -q "game server listening" "$log" && [ -n "$port" ] && break
    kill -0 "$realm_pid" 2>/dev/null || break
    sleep 0.1
done
list_port=$(sed -n 's/.*server list on 127\.0\.0\.1:\([0-9]*\) fallback.*/\1/p' "$log")
fallback_port=$(sed -n 's/.*server list on .* fallback 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")
if [ -z "$port" ] || [ -z "$list_port" ] || [ -z "$fallback_port" ]; then
    echo "run: the realm did not start" >&2
    exit 1
fi
cp -r "$root/build/package" "$work/package"
# Field 4 of version.txt is the resource host.
awk -F, -v OFS=, -v host="127.0.0.1:$port" 'NR == 1 { $5 = host } { print }' \
    "$root/build/package/version.txt" >"$work/package/version.txt"
# The client asks the realm's list service for the servers (the package names it 127.0.0.1), trusts
# the realm's certificate, signs in with the fresh account's credential and follows a script. Both
# runs share the data folder, so the second finds its bundles patched and its login record kept.
cd "$root"
run_client() {
    local script=$1
    shift
    "$root/build/bin/client" --package "$work/package" --data "$work/data" --run-seconds "${RUN_SECONDS:-30}" \
        --setting serverList.ports="$list_port" --setting serverList.fallbackHost=127.0.0.1 \
        --setting serverList.fallbackPort="$fallback_port" --setting http.caFile="$work/realm-ca.pem" \
        --sign-in "$work/fresh.json" --script "$root/fixtures/demo/login/$script" "$@"
}
echo "run: first run: create the role 侠客" >&2
run_client create.script "$@"
echo "run: second run: select 侠客, enter to the HUD, walk, fight the boss, open the role window and dump the HUD" >&2
run_client play.script --dump-ui "$@"
