#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test VeltoStudios (run as root).
set -euo pipefail

packages=(
    build-essential cmake pkg-config ccache
    clang libclang-rt-14-dev
    juce-modules-source
    libgtest-dev libbenchmark-dev
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
