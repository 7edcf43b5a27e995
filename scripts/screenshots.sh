#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the input and results windows for docs/: a first start of
# the program (no settings file) under a virtual X server, as
# scripts/first-start.sh drives it: the box of the update check that a first
# start runs closed, the input window taken, Enter (Start Calculation for
# today and the month's shower), the results window taken.
#   scripts/screenshots.sh [build-dir]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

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

mkdir -p docs "$work/shots"
# A server number of its own: several virtual servers may be starting at
# once. Now and then a start cannot connect to the fresh virtual server; it
# is tried again, as a first start again.
for try in 1 2 3; do
  rm -f "$work/bin/radeff.ini"
  xvfb-run -a -n $((100 + RANDOM % 900)) -s "-screen 0 1600x1200x24" \
    scripts/first-start.sh "$work/bin" "$work/shots" "$work/bin/radeff" >/dev/null && break
  ((try < 3)) || exit 1
done
cp "$work/shots/input-window.png" "$work/shots/results-window.png" docs/
echo "Saved docs/input-window.png and docs/results-window.png"
