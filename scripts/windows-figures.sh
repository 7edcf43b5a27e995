#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sizes and speed of the Windows build (after scripts/windows.sh):
#   scripts/windows-figures.sh [RUNS]
# The sizes of the Windows programs and packages that are there, and the
# time of one run of radeff-report.exe on the worked case under a Wine server
# that is already running (as in a console where the tool is used again and
# again), beside the Linux tool's on the same machine. RUNS runs each
# (default 20), after one that is not counted.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-20}
OUT=build-windows
exe=$OUT/qt-free/cli/radeff-report.exe
linux=$OUT/linux-tool/cli/radeff-report
[[ -x $linux && -f $exe ]] || { echo "run scripts/windows.sh --test first" >&2; exit 1; }

for f in "$exe" "$OUT"/radeff/app/radeff.exe "$OUT"/radeff-*-win64.zip "$OUT"/radeff-*-win64-setup.exe; do
  [[ -f $f ]] && printf '%-48s %6.1f MB\n' "$f" "$(stat -c %s "$f" | awk '{print $1 / 1e6}')"
done

worked=(--home JN58KH --dx JN41IW --date 1986-12-14 --shower 14 --ra 07:36 --dec 32.2)
prefix=$PWD/$OUT/qt-free/wine
# Milliseconds per run of the command, over RUNS runs after one warm-up run.
per_run() {
  "$@" >/dev/null
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < RUNS; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v n="$RUNS" 'BEGIN { printf "%.1f", ns / n / 1e6 }'
}
export WINEPREFIX=$prefix WINEDEBUG=-all
/usr/lib/wine/wineserver -p60 2>/dev/null || true
printf 'radeff-report, worked case, one run: Linux %s ms, Windows under Wine %s ms (%d runs each)\n' \
  "$(per_run "$linux" "${worked[@]}")" "$(per_run /usr/lib/wine/wine64 "$exe" "${worked[@]}")" "$RUNS"
