#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer target of the settings file (fuzz/settings_fuzz.cpp,
# CMake option RADEFF_FUZZ) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a fixed number of executions.
# Not part of the normal test run.
#   scripts/fuzz-settings.sh [executions]     (default 1000000)
# New inputs that widen the coverage are kept in build-fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS="${1:-1000000}"
OUT=build-fuzz
scripts/setup.sh --fuzz "$OUT"
cmake --build "$OUT" --target settings_fuzz
mkdir -p "$OUT/corpus"
"$OUT/fuzz/settings_fuzz" -runs="$RUNS" -seed=1 -max_len=4096 -print_final_stats=1 \
  -dict=fuzz/settings.dict "$OUT/corpus" fuzz/corpus
