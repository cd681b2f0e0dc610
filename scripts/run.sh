#!/usr/bin/env bash
# Installs what is missing, builds build/ and runs the client's main job against the loopback
# realm: the realm serves build/resources/ over HTTP (and its game server) on ports the system
# picks, a copy of the demo package has its resource host pointed at it, and the client starts
# from that package with a fresh data folder, patches, starts up, fetches the server list, closes
# the notice board, presses enter and signs in. It runs twice against the one realm, RUN_SECONDS
# seconds each (default 30): the first run signs in to an account without roles, creates the role
# "侠客" and watches the intro video; the second signs in again, finds "侠客" in slot 1 of role
# selection, enters the world with it, waits for the HUD and swipes its stick so that the hero
# walks, taps the ground beside the bandits' chief so that the hero walks there, and meets the
# realm's boss fight (the realm sets the chief on the first hero whose HUD is ready): strikes, casts
# and fights on its own until the chief falls, then opens the role window and prints the screens,
# the account and the HUD. On arrival the realm also tells the map's
# notices, and once the HUD is ready the hero levels up and is told the title it wears.
# Extra arguments go to both runs (--log opens the log, --dump-ui prints the screens, the account
# and the HUD at the end, --dump-world and --dump-role the world and the role).
#
# `run.sh NAME [ARGS...]` runs one named scenario instead: a single run on the demo account "demo"
# driven by fixtures/demo/NAME/NAME.script, the realm started with the options listed in
# fixtures/demo/NAME/realm.options (when there is one) and --print-requests, and the client with those of
# fixtures/demo/NAME/client.options; ARGS go to the client. The run ends 10 s after its script has
# finished (--after-script), or at its run time if that comes first. A scenario whose folder holds
# a file "package" naming a store channel's package ("quarnel") starts the client from that package
# (build/package-quarnel/) instead of the demo's, its Android side the realm's scripted bridge.
# A scenario whose folder holds a file "dev-tools" needs the developer tools, which only a build
# configured with them has: it builds and runs build-dev/ instead of build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

scenario=
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    scenario=$1
    shift
    if [ ! -f "$root/fixtures/demo/$scenario/$scenario.script" ]; then
        echo "run: no scenario '$scenario'; there are:" >&2
        for script in "$root"/fixtures/demo/*/*.script; do
            name=$(basename "$(dirname "$script")")
            [ "$(basename "$script")" = "$name.script" ] && echo "  $name" >&2
        done
        exit 2
    fi
fi

# The options of a scenario's file, one or more a line; "#" starts a comment.
options_of() {
    [ -f "$1" ] || return 0
    sed -e 's/#.*//' "$1" | tr -s ' \t' '\n\n' | sed '/^$/d'
}
realm_options=(--fight --arrival)
client_options=()
package=package
build=build
build_options=()
if [ -n "$scenario" ]; then
    mapfile -t realm_options < <(options_of "$root/fixtures/demo/$scenario/realm.options")
    # A scenario shows a feature's exchange, so the realm prints each request it reads as well.
    realm_options+=(--print-requests)
    mapfile -t client_options < <(options_of "$root/fixtures/demo/$scenario/client.options")
    if [ -f "$root/fixtures/demo/$scenario/package" ]; then
        package=package-$(options_of "$root/fixtures/demo/$scenario/package" | head -n 1)
    fi
    if [ -f "$root/fixtures/demo/$scenario/dev-tools" ]; then
        build=build-dev
        build_options=(-DCLIENT_DEV_TOOLS=ON)
    fi
fi

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF \
    ${build_options[@]+"${build_options[@]}"}

# The realm's lines go to standard error as they happen, each marked as the realm's, and into a
# file where its ports are looked up. It writes its certificate (which the client trusts) and the
# sign-in credentials of its two accounts, "demo" and "fresh" (without roles), and marks its
# notice for automatic display.
work=$(mktemp -d)
log="$work/realm.log"
: >"$log"
if [ "$package" != package ]; then
    realm_options+=(--bridge-script "$work/bridge.txt")
    client_options+=(--bridge "$work/bridge.txt")
fi
"$root/$build/bin/realm" --resources "$root/$build/resources" --ca-file "$work/realm-ca.pem" \
    --sign-in-file "$work/demo.json" --fresh-sign-in-file "$work/fresh.json" \
    --notice-eject --notice "欢迎=欢迎来到江湖，祝您游戏愉快！" ${realm_options[@]+"${realm_options[@]}"} \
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
# A client option may name one of the realm's services as {NAME}, a dash for each space: the
# address the realm gives on its line "realm: NAME on ADDRESS", so that every service listens on a
# port the system chose.
for i in "${!client_options[@]}"; do
    while [[ ${client_options[$i]} =~ \{([a-z-]+)\} ]]; do
        name=${BASH_REMATCH[1]}
        address=$(sed -n "s/^realm: ${name//-/ } on \([^ ]*\)$/\1/p" "$log" | head -n 1)
        if [ -z "$address" ]; then
            echo "run: the realm gave no address for {$name}" >&2
            exit 1
        fi
        client_options[$i]=${client_options[$i]//\{$name\}/$address}
    done
done
cp -r "$root/$build/$package" "$work/package"
# Field 4 of version.txt is the resource host.
awk -F, -v OFS=, -v host="127.0.0.1:$port" 'NR == 1 { $5 = host } { print }' \
    "$root/$build/$package/version.txt" >"$work/package/version.txt"
# The client asks the realm's list service for the servers (the package names it 127.0.0.1), trusts
# the realm's certificate, signs in with an account's credential and follows a script. The runs
# share the data folder, so the second finds its bundles patched and its login record kept.
cd "$root"
run_client() {
    local account=$1 script=$2
    shift 2
    "$root/$build/bin/client" --package "$work/package" --data "$work/data" --run-seconds "${RUN_SECONDS:-30}" \
        --setting serverList.ports="$list_port" --setting serverList.fallbackHost=127.0.0.1 \
        --setting serverList.fallbackPort="$fallback_port" --setting http.caFile="$work/realm-ca.pem" \
        --sign-in "$work/$account.json" --script "$script" "$@"
}
if [ -n "$scenario" ]; then
    echo "run: scenario $scenario" >&2
    run_client demo "$root/fixtures/demo/$scenario/$scenario.script" --after-script 10 \
        ${client_options[@]+"${client_options[@]}"} "$@"
    # A scenario with a second script runs the client again against the same realm, as the
    # default road's second run does.
    if [ -f "$root/fixtures/demo/$scenario/again.script" ]; then
        echo "run: scenario $scenario, second run" >&2
        run_client demo "$root/fixtures/demo/$scenario/again.script" --after-script 10 \
            ${client_options[@]+"${client_options[@]}"} "$@"
    fi
    exit 0
fi
echo "run: first run: create the role 侠客" >&2
run_client fresh "$root/fixtures/demo/login/create.script" "$@"
echo "run: second run: select 侠客, enter to the HUD, walk, fight the boss, open the role window and dump the HUD" >&2
run_client fresh "$root/fixtures/demo/login/play.script" --dump-ui "$@"
