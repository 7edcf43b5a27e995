#!/usr/bin/env bash
# Sets up, builds and starts RADEFF.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display: starting RADEFF on a virtual X display (Xvfb)." >&2
  exec xvfb-run -a build/app/radeff "$@"
fi
exec build/app/radeff "$@"
