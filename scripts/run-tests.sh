#!/usr/bin/env bash
# Builds everything and runs every test:
#  1. the release build: unit, measurement, editor (under a virtual X server when there is
#     no display), stress and host-level tests;
#  2. a clang build with AddressSanitizer and UndefinedBehaviorSanitizer: the stress suite
#     and a bounded fuzz run of saved-state input;
#  3. a clang build with ThreadSanitizer: the stress suite's threaded part.
# VELTO_QUICK=1 runs step 1 only.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs="$(nproc)"

run_ctest() {
    if [ -n "${DISPLAY:-}" ]; then
        ctest --test-dir "$1" --output-on-failure "${@:2}"
    else
        xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir "$1" --output-on-failure "${@:2}"
    fi
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs"

if [ "${VELTO_QUICK:-0}" != "1" ]; then
    CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELTO_SANITIZERS=ON -DVELTO_FUZZ=ON -DVELTO_BUILD_BENCHMARKS=OFF
    cmake --build build-asan --parallel "$jobs" --target VeltoStressTests VeltoStateFuzzer

    CC=clang CXX=clang++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELTO_THREAD_SANITIZER=ON -DVELTO_BUILD_BENCHMARKS=OFF
    cmake --build build-tsan --parallel "$jobs" --target VeltoStressTests

    UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan -R 'VeltoStressTests|VeltoStateFuzz'
    TSAN_OPTIONS=halt_on_error=1 run_ctest build-tsan -R VeltoStressTests
fi

run_ctest build
