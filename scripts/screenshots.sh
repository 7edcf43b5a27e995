#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the input and results windows for docs/: starts the program
# for the first time (no settings file) under a virtual X server, closes the
# box of the update check that a first start runs, takes the input window,
# presses Enter (Start Calculation for today and the month's shower) and
# takes the results window.
#   scripts/screenshots.sh [build-dir]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

CAPTION='^RADEFF V'
FAILED_CHECK='^Update check is not possible$'

# The first visible window of program $1 other than $2 whose name matches $3
# (by default the program's caption), by its X window id; fails when the
# program has ended.
wait_for_window() {
  local pid="$1" except="${2:-}" name="${3:-$CAPTION}" id
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || return 1
    for id in $(xdotool search --onlyvisible --name "$name" 2>/dev/null); do
      [[ "$id" != "$except" ]] && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# Runs inside the virtual X server.
capture() {
  local program="$1" out="$2" box="" input="" results pid
  # Now and then a start cannot connect to the fresh virtual server; it is
  # tried again, as a first start again.
  for _ in 1 2 3; do
    rm -f "$(dirname "$program")/radeff.ini"
    "$program" & pid=$!
    box=$(wait_for_window "$pid" "" "$FAILED_CHECK") && break
    kill "$pid" 2>/dev/null || true
  done
  [[ -n "$box" ]] || { echo "the update check's box did not appear" >&2; return 1; }
  trap 'kill "$pid" 2>/dev/null || true' RETURN
  xdotool windowfocus --sync "$box" key Return
  input=$(wait_for_window "$pid") || { echo "the input window did not appear" >&2; return 1; }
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

# The program keeps its settings file beside itself: a copy in a scratch
# folder starts without one, as on a first start (the update box ticked).
# No HTTPS module lies beside the copy or where it looks for modules, so the
# update check of the first start fails at once without the network, and
# the script closes its box.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$BUILD_DIR/app/radeff" "$work/bin/"

mkdir -p docs
# A server number of its own: several virtual servers may be starting at once.
xvfb-run -a -n $((100 + RANDOM % 900)) -s "-screen 0 1600x1200x24" "$0" --capture "$work/bin/radeff" "$PWD/docs"
echo "Saved docs/input-window.png and docs/results-window.png"
