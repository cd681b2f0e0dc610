#!/usr/bin/env bash
# Installs what is missing, builds build/ and runs the client's main job.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_TESTS=OFF -DCLIENT_BENCH=OFF
exec "$root/build/bin/client" "$@"
