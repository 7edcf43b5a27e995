#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite twice: a normal build, then a
# build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
JOBS=$(nproc)

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "$JOBS"

scripts/setup.sh build-asan -DRADEFF_SANITIZE=ON -DRADEFF_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"
