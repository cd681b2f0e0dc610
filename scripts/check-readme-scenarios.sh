#!/usr/bin/env bash
# Fails when the README's scenarios and the demo folders disagree: every scenario folder
# (fixtures/demo/NAME/ with NAME.script) has its row and page, every row names such a folder, and
# the table of subsystems has one row for each of the 33, each naming at least one scenario, and
# every scenario it names exists.
#
#   scripts/check-readme-scenarios.sh [ROOT]     (default: the repository root)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
readme="$root/README.md"
failed=0
fail() {
    echo "$1" >&2
    failed=1
}

# The scenario table's rows: | [`NAME`](fixtures/demo/NAME/README.md) | ... |
mapfile -t listed < <(sed -n 's/^| \[`\([^`]*\)`\](fixtures\/demo\/\([^/]*\)\/README\.md) |.*/\1 \2/p' "$readme")
declare -A rows=()
for entry in "${listed[@]}"; do
    name=${entry% *} folder=${entry#* }
    [ "$name" = "$folder" ] || fail "README: the row of $name links the folder $folder"
    rows[$name]=1
    [ -f "$root/fixtures/demo/$name/$name.script" ] || fail "README: $name has no fixtures/demo/$name/$name.script"
    [ -f "$root/fixtures/demo/$name/README.md" ] || fail "README: $name has no page fixtures/demo/$name/README.md"
done
for script in "$root"/fixtures/demo/*/*.script; do
    name=$(basename "$(dirname "$script")")
    [ "$(basename "$script")" = "$name.script" ] || continue
    [ -n "${rows[$name]:-}" ] || fail "README: the scenario $name has no row"
done

# The subsystem table's rows: | N | Subsystem | folders | `a`, `b` |
for n in $(seq 1 33); do
    row=$(grep -E "^\| $n \| " "$readme" || true)
    if [ -z "$row" ]; then
        fail "README: subsystem $n has no row"
        continue
    fi
    shown=$(printf '%s\n' "$row" | awk -F'|' '{print $5}' | grep -o '`[^`]*`' | tr -d '`' || true)
    [ -n "$shown" ] || fail "README: subsystem $n names no scenario"
    for name in $shown; do
        [ -n "${rows[$name]:-}" ] || fail "README: subsystem $n names $name, which is no scenario of the list"
    done
done
[ "$failed" -eq 0 ] && echo "${#listed[@]} scenarios, 33 subsystems each shown"
exit "$failed"
