#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# RADEFF for 64-bit Windows, built on Debian 12 and tested under Wine.
#   scripts/windows.sh            cross tools, static Qt (cached), RADEFF in
#                                 build-windows/, its tests under Wine, packages
#   scripts/windows.sh --qt       only the cross tools and the static Qt
#   scripts/windows.sh --test     the test command's part: the Qt-free suites
#                                 under Wine always; the Qt ones only when the
#                                 static Qt is already in the cache
# The static Qt is built once from Debian's own qt6-base source into
# ${XDG_CACHE_HOME:-~/.cache}/radeff/, in a folder named by a key of the
# source's checksum, the recipe in windows/ and the compiler's version.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

mode=all
case "${1:-}" in
  --qt | --test) mode=${1#--}; shift ;;
  "") ;;
  *) echo "usage: scripts/windows.sh [--qt | --test]" >&2; exit 2 ;;
esac

say() { printf '== windows: %s\n' "$*"; }
SUDO=""
[[ $(id -u) -ne 0 ]] && SUDO="sudo"
APT=(-o DPkg::Lock::Timeout=600)

# The cross compiler (POSIX threads), Wine with its 64-bit loader, NSIS,
# and the fonts a new Wine prefix lacks (Tahoma, and Liberation for Arial
# and Courier New). The Linux Qt is the static Qt's host Qt (moc, rcc, uic).
# The Qt-free part needs only the compiler, Wine and GoogleTest's source.
QT_FREE_TOOLS=(g++-mingw-w64-x86-64-posix wine wine64 googletest cmake ninja-build ccache g++)
TOOLS=(
  "${QT_FREE_TOOLS[@]}" mingw-w64-tools nsis fonts-wine fonts-liberation xvfb xauth dpkg-dev
  zip unzip qt6-base-dev qt6-base-dev-tools imagemagick
)
install_tools() { scripts/install-packages.sh --no-recommends "$@"; }

# apt-get source needs a deb-src entry: one that mirrors the machine's own
# Debian entry (same mirror, suites and components) is added when none is there.
add_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  local entry
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    # The first stanza of the deb822 file, its type changed.
    entry=$(awk 'BEGIN{RS=""} NR==1' /etc/apt/sources.list.d/debian.sources |
      sed -e 's/^Types:.*/Types: deb-src/' -e '/^#/d')
    say "adding a deb-src entry beside debian.sources"
    printf '%s\n' "$entry" | $SUDO tee /etc/apt/sources.list.d/radeff-debian-src.sources >/dev/null
  else
    entry=$(grep -m1 -E '^deb .*debian' /etc/apt/sources.list)
    say "adding a deb-src entry beside sources.list"
    printf '%s\n' "${entry/#deb /deb-src }" | $SUDO tee /etc/apt/sources.list.d/radeff-debian-src.list >/dev/null
  fi
  $SUDO apt-get "${APT[@]}" update -qq
}

CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/radeff"
JOBS=$(nproc)

# The static Qt's folder: its name holds a key of everything that shapes it.
qt_dir() {
  local dsc key
  dsc=$(apt-get source --print-uris qt6-base 2>/dev/null | awk '/\.dsc/ {print $4 ":" $3}' | head -1)
  [[ -n $dsc ]] || { echo "no qt6-base source known to apt" >&2; return 1; }
  key=$( {
    echo "$dsc"
    cat windows/mingw-w64.cmake windows/qt/*
    x86_64-w64-mingw32-g++-posix --version | head -1
    dpkg-query -W -f='${Version}\n' qt6-base-dev
  } | sha256sum | cut -c1-16)
  echo "$CACHE/qt-6.4.2-win64-$key"
}

# Builds the static Qt into $QT (once: a finished one is reused).
build_qt() {
  if [[ -f $QT/complete ]]; then
    say "static Qt from the cache: $QT"
    return 0
  fi
  mkdir -p "$CACHE"
  # Two runs at once: the second waits for the first's Qt.
  exec 9>"$CACHE/qt.lock"
  flock 9
  if [[ -f $QT/complete ]]; then flock -u 9; return 0; fi
  say "building the static Qt into $QT (about an hour of CPU time)"
  rm -rf "$QT" "$QT.build"
  mkdir -p "$QT" "$QT.build/source"
  cp windows/mingw-w64.cmake "$QT/"
  (cd "$QT.build/source" && apt-get source -qq qt6-base) >"$QT/source.log" 2>&1
  local src
  src=$(find "$QT.build/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
  for p in windows/qt/*.patch; do
    (cd "$src" && patch -s -p1) <"$p"
  done
  {
    echo "Qt 6.4.2 (qtbase), built static for 64-bit Windows from Debian's source package:"
    (cd "$QT.build/source" && ls -1 ./*.dsc ./*.tar.* | sed 's|^\./|  |' && sha256sum ./*.dsc ./*.tar.* | sed 's|  \./|  |')
    echo "Debian's source is Qt's release without SQLite, IAccessible2 and Wintab."
    echo "Changed by RADEFF's recipe (windows/qt/ in its source):"
    for p in windows/qt/*.patch; do sed -n '2,/^---/p' "$p" | sed -e '$d' -e 's/^# /  /'; done
    echo "Configured with:"
    sed -n '/^exec /,/^ *-- /p' windows/qt/configure.sh | sed 's/^/  /'
  } >"$QT/SOURCE.txt"
  cp "$src/LICENSES/LGPL-3.0-only.txt" "$QT/LICENSE.LGPL3.txt" 2>/dev/null || true
  cp "$src/LICENSES/GPL-3.0-only.txt" "$QT/LICENSE.GPL3.txt" 2>/dev/null || true
  mkdir -p "$QT.build/build"
  (cd "$QT.build/build" && nice -n 10 "$ROOT/windows/qt/configure.sh" "$src" "$QT/prefix" "$QT/mingw-w64.cmake") \
    >"$QT/build.log" 2>&1 || { echo "Qt's configure failed: $QT/build.log" >&2; return 1; }
  say "Qt configured; building (progress every 50 steps)"
  if ! nice -n 10 cmake --build "$QT.build/build" --parallel "$JOBS" 2>&1 | tee -a "$QT/build.log" |
    awk -F'[][/]' '/^\[[0-9]+\/[0-9]+\]/ { if ($2 % 50 == 0) { printf "   Qt %s/%s\n", $2, $3; fflush() } }'; then
    echo "Qt's build failed: $QT/build.log" >&2
    return 1
  fi
  nice -n 10 cmake --install "$QT.build/build" >>"$QT/build.log" 2>&1
  rm -rf "$QT.build"
  touch "$QT/complete"
  flock -u 9
  say "static Qt ready: $(du -sh "$QT/prefix" | cut -f1)"
}

# Objects cached by content, not by folder: another clone reuses them.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
OUT=build-windows

# The Qt-free part (core, report, catalogue, the settings file's reader and
# writer, the report tool's text path) with its tests: needs no Qt for Windows.
build_qt_free() {
  say "building the Qt-free part for Windows in $OUT/qt-free"
  cmake -S . -B "$OUT/qt-free" -G Ninja -DCMAKE_TOOLCHAIN_FILE=windows/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DRADEFF_QT=OFF -DRADEFF_WERROR=ON >"$OUT/qt-free.log" 2>&1 ||
    { cat "$OUT/qt-free.log" >&2; return 1; }
  # Test discovery runs each test program under Wine; the prefix is made
  # first (about 15 s, longer on a busy machine), not inside a listing's time.
  windows/wine-run.sh "$ROOT/$OUT/qt-free/wine" wineboot >/dev/null 2>&1 || true
  nice -n 10 cmake --build "$OUT/qt-free" --parallel "$JOBS" >>"$OUT/qt-free.log" 2>&1 ||
    { tail -40 "$OUT/qt-free.log" >&2; return 1; }
}

test_qt_free() {
  say "running the Qt-free suites under Wine"
  ctest --test-dir "$OUT/qt-free" --output-on-failure -j "$JOBS" --timeout 300
}

# The report tool for Linux, without Qt: what the Windows tool's output is
# held against.
build_linux_tool() {
  say "building the Linux report tool in $OUT/linux-tool"
  cmake -S . -B "$OUT/linux-tool" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRADEFF_QT=OFF -DRADEFF_TESTS=OFF \
    -DRADEFF_WERROR=ON >"$OUT/linux-tool.log" 2>&1 || { cat "$OUT/linux-tool.log" >&2; return 1; }
  nice -n 10 cmake --build "$OUT/linux-tool" --target radeff-report >>"$OUT/linux-tool.log" 2>&1 ||
    { tail -40 "$OUT/linux-tool.log" >&2; return 1; }
}

# radeff-report.exe under Wine against radeff-report on Linux, case by case:
# the same bytes on standard output and error and the same exit status. Only
# the line ends differ, by design: a Windows program writes CR LF to a text
# stream, as Windows's own tools do. A shower file in a folder named
# "Jürgen" tests the wide-character path from the command line to the file.
compare_tool() {
  say "comparing radeff-report.exe under Wine with the Linux tool"
  local work=$OUT/compare linux=$ROOT/$OUT/linux-tool/cli/radeff-report
  local exe=$ROOT/$OUT/qt-free/cli/radeff-report.exe prefix=$ROOT/$OUT/qt-free/wine
  rm -rf "$work"
  mkdir -p "$work/Jürgen"
  cp data/showers.csv "$work/Jürgen/showers.csv"
  local path=(--home JN58KH --dx JN41IW)
  local worked=("${path[@]}" --date 1986-12-14 --shower 14 --ra 07:36 --dec 32.2)
  local cases=(
    "worked case|${worked[*]}"
    "worked case, HTML|${worked[*]} --format html"
    "worked case, CSV|${worked[*]} --format csv"
    "worked case, JSON|${worked[*]} --format json"
    "worked case, colour|${worked[*]} --color always"
    "best directions|${worked[*]} --best-direction-table 30"
    "Geminids by code|${path[*]} --shower GEM --date 2026-12-14"
    "Quadrantids by name, JSON|${path[*]} --shower quadrantids --date 2027-01-04 --format json"
    "plan of twenty days|${path[*]} --shower GEM --from 2026-12-01 --to 2026-12-20"
    "plan, CSV|${path[*]} --shower PER --from 2026-08-01 --to 2026-08-15 --format csv"
    "peaks of a year|--peaks --year 2026"
    "peaks with the path|${path[*]} --peaks --year 2026 --format csv"
    "shower file in a folder Jürgen|${path[*]} --showers Jürgen/showers.csv --shower GEM --date 2026-12-14"
    "bad locator|--home XX99 --dx JN41IW --date 2026-12-14 --shower 1"
    "bad option|--shower 15 --date 2026-12-14"
    "a picture without Qt|${worked[*]} --graph g.png"
  )
  # The command line reaches Wine in UTF-8, the decimal point is the point.
  export LC_ALL=C.UTF-8
  local failed=0 entry name args
  for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -r -a args <<<"${entry#*|}"
    (cd "$work" && timeout 60 "$linux" "${args[@]}" >linux.out 2>linux.err; echo $? >linux.status)
    (cd "$work" && timeout 120 "$ROOT/windows/wine-run.sh" "$prefix" "$exe" "${args[@]}" >win.out 2>win.err
      echo $? >win.status)
    sed -i 's/\r$//' "$work/win.out" "$work/win.err"
    if cmp -s "$work/linux.out" "$work/win.out" && cmp -s "$work/linux.err" "$work/win.err" &&
      cmp -s "$work/linux.status" "$work/win.status"; then
      printf '   same: %s\n' "$name"
    else
      printf '   DIFFERENT: %s\n' "$name" >&2
      diff "$work/linux.out" "$work/win.out" | head -5 >&2 || true
      diff "$work/linux.err" "$work/win.err" | head -5 >&2 || true
      failed=1
    fi
  done
  return $failed
}

mkdir -p "$OUT"
if [[ $mode == test ]]; then
  install_tools "${QT_FREE_TOOLS[@]}"
  build_qt_free
  build_linux_tool
  status=0
  test_qt_free || status=1
  compare_tool || status=1
  # The Qt-dependent programs and suites for Windows are not built by this
  # script yet: the test command runs none of them, cached Qt or not.
  echo "Windows: the Qt-free suites ran under Wine; the Qt-dependent ones are not part of the Windows build yet"
  exit $status
fi
install_tools "${TOOLS[@]}"
add_deb_src
QT=$(qt_dir)
if [[ $mode == qt ]]; then
  build_qt
  exit 0
fi
build_qt_free
build_linux_tool
test_qt_free
compare_tool
build_qt
say "done: the Qt-free suites passed under Wine; static Qt in $QT/prefix"
