#!/usr/bin/env bash
# Builds everything and runs every test; editor tests need a display, so without one the
# tests run under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)"

cd build
if [ -n "${DISPLAY:-}" ]; then
    ctest --output-on-failure
else
    xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure
fi
