#!/usr/bin/env bash
# Installs what is missing, builds the default configuration and runs the suite in it, builds and
# runs the suite again under AddressSanitizer and UndefinedBehaviorSanitizer with the fuzz targets
# beside it, then gives every fuzz target a share of one time budget. Each stage's wall time is
# printed as it ends and again, with the total, at the end.
#   FUZZ_BUDGET_SECONDS  the fuzz stage's whole budget (default 480)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_budget=${FUZZ_BUDGET_SECONDS:-480}

stages=()
run_start=$(date +%s)
stage() {
    local name=$1 start
    shift
    echo "== $name"
    start=$(date +%s)
    "$@"
    stages+=("$(printf '%-18s %5d s' "$name" $(($(date +%s) - start)))")
    echo "== $name: $(($(date +%s) - start)) s"
}
summary() {
    echo "== time of each stage"
    printf '   %s\n' "${stages[@]}"
    printf '   %-18s %5d s\n' total $(($(date +%s) - run_start))
}
trap summary EXIT

suite() {
    (cd "$root/$1" && ctest --output-on-failure --parallel "$jobs" --timeout 300)
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

stage install "$root/scripts/install-deps.sh"

# The two build folders take about 3 GB from scratch; a full disk shows only as a compiler's
# write error minutes in.
free_gb=$(($(df --output=avail -k "$root" | tail -1) / 1024 / 1024))
if [ "$free_gb" -lt 4 ]; then
    echo "test.sh: only $free_gb GB free under $root; the builds from scratch take about 3 GB" >&2
fi

# The README's own configuration (tests and benchmarks on, developer tools off), so that nothing
# of the suite leans on the developer tools without saying so.
# Its own folder, so that the demo's build in build/ keeps its configuration.
stage "default build" "$root/scripts/build.sh" build-default -DCMAKE_BUILD_TYPE=Release -DCLIENT_WERROR=ON
stage "default suite" suite build-default

# One clang build under AddressSanitizer and UndefinedBehaviorSanitizer serves the suite and the
# fuzz targets: the libraries carry the fuzzer's coverage too, optimised, with assertions kept.
# Shared libraries, so that a hundred test executables hold one copy of the instrumented client
# between them instead of one each. The benchmarks were built with the default configuration;
# they are not run under the sanitizers. Line tables are all the sanitizers' reports need (file and
# line of each frame); full debug information would double the objects and the time to link them.
stage "sanitizer build" env CC=clang CXX=clang++ "$root/scripts/build.sh" build-fuzz \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1" -DCLIENT_FUZZ=ON -DCLIENT_TESTS=ON -DCLIENT_BENCH=OFF \
    -DCLIENT_WERROR=ON -DCLIENT_DEV_TOOLS=ON -DCLIENT_SHARED_LIBS=ON
stage "sanitizer suite" suite build-fuzz
stage fuzz "$root/scripts/fuzz.sh" "$root/build-fuzz/fuzz" "$fuzz_budget"
