#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts RADEFF. Installs and builds only what the
# program and radeff-report need; the test suite comes with scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --program build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display: starting RADEFF on a virtual X display (Xvfb)." >&2
  exec xvfb-run -a build/app/radeff "$@"
fi
exec build/app/radeff "$@"
