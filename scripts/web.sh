#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page: the report tool's engine as WebAssembly (emscripten, with
# emcmake into build-web/) and the TypeScript, into the static site folder
# build-web/site, which any web server can serve. Installs what is missing
# (Debian's emscripten and chromium, node and npm where there are none, the
# npm packages of web/package-lock.json).
#   scripts/web.sh            builds the site
#   scripts/web.sh --test     builds the site and the native tool (build/),
#                             then runs the page's tests (node's test runner)
#   scripts/web.sh --bench    builds, then measures the page in Chromium
set -euo pipefail
cd "$(dirname "$0")/.."

mode=build
case "${1:-}" in
  --test | --bench) mode=${1#--} ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--test | --bench]" >&2; exit 2 ;;
esac

packages=(emscripten chromium)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
scripts/install-packages.sh "${packages[@]}"

# The packages exactly as locked; a second run with them in place is quick.
stamp=web/node_modules/.radeff-lock
if ! cmp -s web/package-lock.json "$stamp" 2>/dev/null; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error)
  cp web/package-lock.json "$stamp"
fi

# em++ runs JavaScript tools that need acorn, which Debian keeps in its
# shared node folder, where node does not look by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Debian's emscripten comes with its system libraries built and its cache
# frozen: the build keeps to the variants it holds (no LTO, no threads).
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DRADEFF_TESTS=OFF -DRADEFF_WERROR=ON >/dev/null
cmake --build build-web --target radeff_web

site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp web/site/* "$site/"
cp build-web/web/radeff.js build-web/web/radeff.wasm "$site/"
cp data/icons/hicolor/scalable/apps/radeff.svg "$site/radeff.svg"
cp data/icons/hicolor/256x256/apps/radeff.png "$site/radeff-256.png"
web/node_modules/.bin/tsc -p web/tsconfig.json
web/node_modules/.bin/tsc -p web/tsconfig.sw.json
# The cache of the service worker is named after the site's content.
version=$(cat "$site"/*.html "$site"/*.css "$site"/boot.js "$site"/app.js "$site"/engine.js "$site"/graph.js "$site"/radeff.js \
  "$site"/radeff.wasm "$site"/manifest.webmanifest | sha256sum | cut -c1-16)
sed -i "s/__SITE_VERSION__/$version/" "$site/sw.js"
echo "The site: $site (serve it, e.g. cd $site && python3 -m http.server --bind 127.0.0.1 8000)"

case $mode in
  test)
    # The native tool the module is compared with.
    if [[ ! -x build/cli/radeff-report || ! -x build/cli/radeff-report-graph ]]; then
      scripts/setup.sh --program build
    fi
    # Bounded: a hung browser cannot hold the test command.
    timeout 900 node --test --test-concurrency=1 web/test/module.test.mjs web/test/page.test.mjs
    ;;
  bench)
    node web/bench.mjs
    ;;
esac
