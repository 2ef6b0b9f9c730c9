#!/usr/bin/env bash
# Writes a PNG of each of the editor's eight pages (default 1180 x 760) from a prepared
# processor that is fed a test voice; no sound device needed, and without a display the
# program runs under a virtual X server.
#   scripts/page-snapshots.sh [folder [width height]]     (folder defaults to build/snapshots)
set -euo pipefail
cd "$(dirname "$0")/.."

folder="$(realpath -m "${1:-build/snapshots}")"
shift || true

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build --parallel 3 --target VeltoPageSnapshots

if [ -n "${DISPLAY:-}" ]; then
    build/tools/VeltoPageSnapshots "$folder" "$@"
else
    xvfb-run -a -s "-screen 0 1920x1080x24" build/tools/VeltoPageSnapshots "$folder" "$@"
fi
