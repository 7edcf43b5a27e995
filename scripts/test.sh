#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite twice: a normal build (with
# the benchmarks, so that they keep compiling), then a build with
# AddressSanitizer, leak checking and UndefinedBehaviorSanitizer. Between the
# two it makes the Debian package by the README's own route (a Release build
# of its own, as scripts/package.sh sets it up) and checks it. Here, unlike a
# user's build, every warning is an error.
# A failed step does not stop the later ones; the run fails at the end and
# names them.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
JOBS=$(nproc)

failed=()
step() {
  local name="$1"
  shift
  "$@" || failed+=("$name")
}

# A build that fails leaves nothing to test: that stops the run at once.
scripts/setup.sh build -DRADEFF_BENCHMARKS=ON -DRADEFF_WERROR=ON
step "tests" ctest --test-dir build --output-on-failure -j "$JOBS"
step "Windows suites under Wine" scripts/windows.sh --test
# The page: its WebAssembly module against the tool just built, and the page
# in headless Chromium (installs emscripten, chromium and the npm packages).
step "web page" scripts/web.sh --test

# A folder left from an earlier run is configured anew, as on a fresh clone.
rm -rf build-release
step "package" scripts/package.sh --check build-release -DRADEFF_WERROR=ON

# This build also turns on the strict warnings (conversions, shadowing,
# C-style casts), as errors.
scripts/setup.sh build-asan -DRADEFF_SANITIZE=ON -DRADEFF_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug -DRADEFF_STRICT_WARNINGS=ON -DRADEFF_WERROR=ON
# Leaks are checked; what Qt and the libraries under it keep until the
# process ends is listed in scripts/lsan.supp.
step "tests under the sanitizers" \
  env ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"

if ((${#failed[@]})); then
  printf 'FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "All tests passed."
