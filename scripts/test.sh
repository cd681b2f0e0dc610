#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each fuzz target over a bounded number of inputs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

"$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DCLIENT_SANITIZE=ON -DCLIENT_WERROR=ON \
    -DCLIENT_DEV_TOOLS=ON
(cd "$root/build-asan" && ctest --output-on-failure --parallel "$jobs" --timeout 300)

CC=clang CXX=clang++ "$root/scripts/build.sh" build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_FUZZ=ON \
    -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF -DCLIENT_WERROR=ON -DCLIENT_DEV_TOOLS=ON
shopt -s nullglob
for target in "$root"/build-fuzz/fuzz/fuzz_*; do
    name=$(basename "$target")
    seeds="$root/fuzz/seeds/${name#fuzz_}"
    corpus=$(mktemp -d)
    [ -d "$seeds" ] && cp -r "$seeds/." "$corpus/"
    echo "fuzzing ${name#fuzz_}"
    "$target" -runs=20000 -max_total_time=30 -timeout=10 -rss_limit_mb=2048 "$corpus" >"$corpus.log" 2>&1 ||
        { tail -n 60 "$corpus.log"; exit 1; }
    rm -rf "$corpus" "$corpus.log"
done
