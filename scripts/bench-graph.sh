#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wall time of the efficiency graph: the core's whole day of graph work
# (Google Benchmark), the two buttons on an X display (Xvfb), and
# radeff-report --graph as a whole process (hyperfine). Targets on an idle
# two-core machine: core 2.5 ms, graph on screen 60 ms, best direction
# 10 ms, the picture command with the best direction 25 ms. On a loaded
# machine compare CPU times, or instruction counts under
# valgrind --tool=callgrind, with those of the version before.
#   scripts/bench-graph.sh [build-dir]     (configured with RADEFF_BENCHMARKS=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
cmake --build "$BUILD_DIR" --target radeff_bench_core radeff_bench_graph radeff-report >/dev/null

"$BUILD_DIR/bench/radeff_bench_core" | grep -E '_(median|stddev) '

xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$BUILD_DIR/bench/radeff_bench_graph" 21

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
REPORT="$BUILD_DIR/cli/radeff-report --home JN58KH --dx JN41IW --date 1986-12-14 --shower 14 --ra 07:36 --dec 32.2"
hyperfine -N --warmup 3 --runs 30 --export-json "$OUT/times.json" \
  "$REPORT --graph $OUT/graph.png --best-direction" \
  "$REPORT --graph $OUT/graph.png" \
  "$REPORT"
python3 - "$OUT/times.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(f"median {r['median'] * 1000:7.1f} ms  {r['command']}")
PY
