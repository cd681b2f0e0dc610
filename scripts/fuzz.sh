#!/usr/bin/env bash
# Runs every fuzz target in FOLDER within one budget of wall time: first each file of the target's
# seeds alone (a find kept as a seed must stay mended), then fuzzing from those seeds for the
# target's share of the budget. Several targets run at once; a failing one prints its log's tail
# and the stage fails once every target is over.
#   scripts/fuzz.sh FOLDER [BUDGET_SECONDS]     (default 480)
#   FUZZ_PARALLEL   targets at once (default: half the cores, at most 8)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--one" ]; then
    target=$2 seconds=$3 logs=$4
    name=$(basename "$target")
    seeds="$root/fuzz/seeds/${name#fuzz_}"
    log="$logs/$name.log"
    corpus=$(mktemp -d)
    # A target writes the tables it reads into a folder of the temporary directory and keeps it
    # for every input; giving each run a temporary directory of its own lets those go with it.
    scratch=$(mktemp -d)
    trap 'rm -rf "$corpus" "$scratch"' EXIT
    export TMPDIR=$scratch
    status=0
    files=()
    if [ -d "$seeds" ]; then
        mapfile -t files < <(find "$seeds" -type f | sort)
        if [ ${#files[@]} -gt 0 ]; then
            "$target" -timeout=10 -rss_limit_mb=2048 "${files[@]}" >"$log.replay" 2>&1 || status=$?
        fi
        cp -r "$seeds/." "$corpus/"
    fi
    if [ "$status" -eq 0 ]; then
        "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus" >"$log" 2>&1 ||
            status=$?
    else
        mv "$log.replay" "$log"
    fi
    if [ "$status" -ne 0 ]; then
        echo "fuzz ${name#fuzz_}: FAILED (status $status)"
        tail -n 60 "$log"
        exit 1
    fi
    echo "fuzz ${name#fuzz_}: ${#files[@]} seed files replayed, fuzzed ${seconds} s, nothing found"
    exit 0
fi

folder=${1:?usage: scripts/fuzz.sh FOLDER [BUDGET_SECONDS]}
budget=${2:-480}
shopt -s nullglob
targets=("$folder"/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $folder" >&2; exit 1; }

cores=$(nproc)
parallel=${FUZZ_PARALLEL:-$((cores / 2))}
[ "$parallel" -ge 1 ] || parallel=1
[ "$parallel" -le 8 ] || parallel=8
# Each target's share; the replays of the seeds come out of the same budget, so a few seconds
# are kept back for them.
share=$((budget * parallel / ${#targets[@]} - 3))
[ "$share" -ge 5 ] || share=5
echo "fuzzing ${#targets[@]} targets, $parallel at once, ${share} s each (budget ${budget} s)"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
printf '%s\n' "${targets[@]}" |
    xargs -P "$parallel" -I{} bash "$root/scripts/fuzz.sh" --one {} "$share" "$logs"
