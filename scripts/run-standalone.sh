#!/usr/bin/env bash
# Builds VeltoStudios (VST3 and standalone) and starts the standalone program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)" --target VeltoStudios_VST3 VeltoStudios_Standalone
exec build/VeltoStudios_artefacts/Release/Standalone/VeltoStudios
