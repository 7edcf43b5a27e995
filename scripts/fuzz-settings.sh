#!/usr/bin/env bash
# Builds the libFuzzer target of the settings file (fuzz/settings_fuzz.cpp)
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs it for
# a fixed number of executions. Not part of the normal test run.
#   scripts/fuzz-settings.sh [executions]     (default 1000000)
# Needs clang and its fuzzer runtime (Debian: clang libclang-rt-dev). New
# inputs that widen the coverage are kept in build-fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS="${1:-1000000}"
OUT=build-fuzz
if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: apt-get install clang libclang-rt-dev" >&2
  exit 1
fi
mkdir -p "$OUT/corpus"
clang++ -std=c++20 -O1 -g -Wall -Wextra -Wpedantic -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
  -I. fuzz/settings_fuzz.cpp settings/profile.cpp settings/platform_posix.cpp settings/settings.cpp \
  core/convert.cpp core/state.cpp -o "$OUT/settings_fuzz"
"$OUT/settings_fuzz" -runs="$RUNS" -seed=1 -max_len=4096 -print_final_stats=1 \
  -dict=fuzz/settings.dict "$OUT/corpus" fuzz/corpus
