#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the input and results windows for docs/: starts the program
# under a virtual X server, takes the input window as it opens, presses Enter
# (Start Calculation for today and the month's shower) and takes the results
# window.
#   scripts/screenshots.sh [build-dir]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

CAPTION='^RADEFF V'

# The first visible window of program $1 other than $2, by its X window id;
# fails when the program has ended.
wait_for_window() {
  local pid="$1" except="${2:-}" id
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || return 1
    for id in $(xdotool search --onlyvisible --name "$CAPTION" 2>/dev/null); do
      [[ "$id" != "$except" ]] && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# Runs inside the virtual X server.
capture() {
  local program="$1" out="$2" input="" results pid
  # Now and then a start cannot connect to the fresh virtual server; it is
  # tried again.
  for _ in 1 2 3; do
    "$program" & pid=$!
    input=$(wait_for_window "$pid") && break
    kill "$pid" 2>/dev/null || true
  done
  [[ -n "$input" ]] || { echo "the input window did not appear" >&2; return 1; }
  trap 'kill "$pid" 2>/dev/null || true' RETURN
  sleep 0.5  # painted
  import -window "$input" "$out/input-window.png"
  xdotool windowfocus --sync "$input" key Return
  results=$(wait_for_window "$pid" "$input") || { echo "the results window did not appear" >&2; return 1; }
  sleep 0.5
  import -window "$results" "$out/results-window.png"
}

if [[ "${1:-}" == "--capture" ]]; then
  capture "$2" "$3"
  exit 0
fi

BUILD_DIR="${1:-build}"
scripts/setup.sh "$BUILD_DIR"
source scripts/program-version.sh

# The program keeps its settings file beside itself: a copy in a scratch
# folder gets one of its own, of the program's own version (an older one
# would be rewritten with the update check on), with the automatic update
# check off so that neither the network nor a message box comes into it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$BUILD_DIR/app/radeff" "$work/"
quiet_settings_file "$work/radeff.ini" $'\r\n[Position]\r\nLeft= 1500\r\nTop= 1500\r\n'

mkdir -p docs
# A server number of its own: several virtual servers may be starting at once.
xvfb-run -a -n $((100 + RANDOM % 900)) -s "-screen 0 1600x1200x24" "$0" --capture "$work/radeff" "$PWD/docs"
echo "Saved docs/input-window.png and docs/results-window.png"
