#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program takes from its start until the input window is shown
# (mapped on the X server), under a virtual X server: the median of several
# runs, in milliseconds. The window is looked for every 10 ms or so, so the
# figure includes up to one polling interval.
#   scripts/startup-time.sh [build-dir] [runs]      (defaults: build, 15)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" == "--measure" ]]; then
  program="$2" runs="$3"
  # The virtual server answers before the clock starts.
  until xdotool getmouselocation >/dev/null 2>&1; do sleep 0.05; done
  times=() failed=0
  while ((${#times[@]} < runs)); do
    start=$(date +%s%N)
    "$program" 2>/dev/null & pid=$!
    until xdotool search --onlyvisible --name '^RADEFF V' >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.005
    done
    end=$(date +%s%N)
    if ! kill "$pid" 2>/dev/null; then
      # Now and then the program cannot connect to the busy virtual server;
      # such a start is tried again and not counted.
      ((++failed <= 5)) || { echo "the program keeps ending before its window shows" >&2; exit 1; }
      continue
    fi
    wait "$pid" 2>/dev/null || true
    times+=($(((end - start) / 1000000)))
  done
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "runs (ms): ${times[*]}"
  ((failed == 0)) || echo "starts that could not connect, not counted: $failed"
  echo "median: ${sorted[$((runs / 2))]} ms"
  exit 0
fi

BUILD_DIR="${1:-build}"
RUNS="${2:-15}"
[[ -x "$BUILD_DIR/app/radeff" ]] || scripts/setup.sh "$BUILD_DIR"
source scripts/program-version.sh
VERSION=$(program_version)

# A copy beside a settings file of its own, of the program's own version,
# with the automatic update check off: the figure is the program's, not the
# network's.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$BUILD_DIR/app/radeff" "$work/"
printf '[Version]\r\nVersion=%s\r\n\r\n[AutoUpdateCheck]\r\nUpdateCheck=off\r\n' "$VERSION" >"$work/radeff.ini"

# A server number of its own: several virtual servers may be starting at once.
xvfb-run -a -n $((100 + RANDOM % 900)) -s "-screen 0 1600x1200x24" "$0" --measure "$work/radeff" "$RUNS"
