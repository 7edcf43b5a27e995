#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a new user waits for the window: a fresh clone of a commit, then
# scripts/run.sh with the compiler cache off, timed from its start until the
# input window is mapped on a virtual X server of its own; then the program
# is ended. Prints the wall time and the processor time of the whole start
# (the latter hardly depends on what else the machine is doing).
#   scripts/first-start-time.sh [commit] [scratch-folder]   (defaults: HEAD, a new temporary folder)
# Packages already installed cost nothing here; a truly fresh machine adds
# their download and installation.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
command -v xdotool >/dev/null || { echo "needs xdotool (scripts/setup.sh installs it)" >&2; exit 1; }

if [[ "${1:-}" == "--inner" ]]; then
  dir="$2"
  source "$(dirname "$self")/program-version.sh"
  cd "$dir"
  # No update check over the network at the first start: a settings file of
  # the measured commit's own version.
  mkdir -p build/app
  quiet_settings_file build/app/radeff.ini
  start=$(date +%s%N)
  scripts/run.sh >"$dir.log" 2>&1 & pid=$!
  until xdotool search --onlyvisible --name '^RADEFF V' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "scripts/run.sh ended without a window; see $dir.log" >&2; exit 1; }
    sleep 0.2
  done
  end=$(date +%s%N)
  kill "$pid" && wait "$pid" 2>/dev/null || true
  echo "window after $(((end - start) / 1000000)) ms; build steps: $(grep -o '\[[0-9]*/[0-9]*\]' "$dir.log" | tail -n 1)"
  exit 0
fi

commit=$(git rev-parse "${1:-HEAD}")
dir="${2:-$(mktemp -d)}/radeff"
rm -rf "$dir"
git clone -q . "$dir"
git -C "$dir" checkout -q "$commit"
export CCACHE_DISABLE=1
# A server number of its own: several virtual servers may be starting at once.
TIMEFORMAT='wall %R s, processor %U s user + %S s system'
time xvfb-run -a -n $((100 + RANDOM % 900)) -s "-screen 0 1600x1200x24" "$self" --inner "$dir"
