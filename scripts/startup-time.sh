#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program takes from its start until the input window is mapped
# on the X server, under a virtual X server: the median of several starts, in
# milliseconds. The waiter (bench/startup_wait.cpp) hears the map on its own
# X connection, so the figure has no polling in it.
#   scripts/startup-time.sh [build-dir] [runs] [other radeff...]
# Defaults: build, 15. Other builds of the program given after the runs are
# started in turn with this one, so that all meet the same machine load.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${1:-build}"
RUNS="${2:-15}"
shift $(($# < 2 ? $# : 2))
# The waiter is a benchmark target: a build folder made without them gets them.
if [[ -f "$BUILD_DIR/build.ninja" ]]; then
  cmake "$BUILD_DIR" -DRADEFF_BENCHMARKS=ON >/dev/null
else
  scripts/setup.sh "$BUILD_DIR" -DRADEFF_BENCHMARKS=ON
fi
cmake --build "$BUILD_DIR" --target radeff radeff_bench_startup >/dev/null
source scripts/program-version.sh

# Each program is a copy beside a settings file of its own, of the program's
# own version, with the automatic update check off: the figure is the
# program's, not the network's.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
programs=()
n=0
for program in "$BUILD_DIR/app/radeff" "$@"; do
  n=$((n + 1))
  mkdir "$work/$n"
  cp "$program" "$work/$n/radeff"
  quiet_settings_file "$work/$n/radeff.ini"
  programs+=("$work/$n/radeff")
  echo "$work/$n/radeff: $program"
done

# A server number of its own: several virtual servers may be starting at once.
xvfb-run -a -n $((100 + RANDOM % 900)) -s "-screen 0 1600x1200x24" \
  "$BUILD_DIR/bench/radeff_bench_startup" "$RUNS" "RADEFF V" "${programs[@]}"
